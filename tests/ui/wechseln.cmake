# The field change dialog, driven by scripted rounds and by its real exec().
zerlavik_ui_test(test_u_GFwechseln ${CMAKE_CURRENT_LIST_DIR}/test_u_GFwechseln.cpp)
