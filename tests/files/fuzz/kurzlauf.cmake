# Configures and builds the fuzz target with clang in its own build folder,
# then fuzzes the reader for SEKUNDEN seconds, starting from the corpus.
# Fails on any crash, leak, sanitizer report or exception other than Fehler.
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${QUELLE} -B ${BAU} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
    -DZERLAVIK_UI=OFF -DZERLAVIK_BENCH=OFF -DZERLAVIK_TESTS=ON -DZERLAVIK_FUZZ=ON
  RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "Configuring the fuzz build failed.")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BAU} --target fuzz_datei --parallel 2
  RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "Building the fuzz target failed.")
endif()
file(REMOVE_RECURSE ${BAU}/korpus-neu)
file(MAKE_DIRECTORY ${BAU}/korpus-neu)
execute_process(
  COMMAND ${BAU}/tests/files/fuzz/fuzz_datei -max_total_time=${SEKUNDEN} -rss_limit_mb=3072 -timeout=30
    -max_len=8192 -print_final_stats=1 ${BAU}/korpus-neu ${KORPUS}
  WORKING_DIRECTORY ${BAU}
  RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "The fuzzer found a fault (exit ${ergebnis}); the input is in ${BAU}.")
endif()
