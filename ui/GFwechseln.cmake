# The field change dialog, part of the user-interface library.
target_sources(zerlavik_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/u_GFwechseln.h
  ${CMAKE_CURRENT_LIST_DIR}/u_GFwechseln.cpp
)
