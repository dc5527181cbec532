# MODUS bauen: configures the fuzz targets with clang in their own build
# folder BAU and builds them. MODUS laufen: fuzzes ZIEL for SEKUNDEN seconds,
# starting from the seeds in KORPUS, inputs up to LAENGE bytes. Fails on any crash, leak, sanitizer
# report, broken invariant or exception other than Fehler.
if(MODUS STREQUAL "bauen")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${QUELLE} -B ${BAU} -G ${GENERATOR}
      -DCMAKE_CXX_COMPILER=${CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
      -DZERLAVIK_UI=OFF -DZERLAVIK_BENCH=OFF -DZERLAVIK_TESTS=ON -DZERLAVIK_FUZZ=ON
    RESULT_VARIABLE ergebnis)
  if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "Configuring the fuzz build failed.")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BAU} --target fuzz_alle --parallel 2
    RESULT_VARIABLE ergebnis)
  if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "Building the fuzz targets failed.")
  endif()
  return()
endif()

set(programm ${BAU}/tests/fuzz/${ZIEL})
if(NOT EXISTS ${programm})
  message(FATAL_ERROR "${programm} is missing: the test fuzz_bauen builds it.")
endif()
# New inputs go to a folder of the build; the seeds stay as they are.
set(arbeit ${BAU}/lauf-${ZIEL})
file(REMOVE_RECURSE ${arbeit})
file(MAKE_DIRECTORY ${arbeit}/korpus)
execute_process(
  COMMAND ${programm} -max_total_time=${SEKUNDEN} -rss_limit_mb=3072 -timeout=30 -max_len=${LAENGE}
    -print_final_stats=1 ${arbeit}/korpus ${KORPUS}
  WORKING_DIRECTORY ${arbeit}
  RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "The fuzzer found a fault in ${ZIEL} (exit ${ergebnis}); the input is in ${arbeit}.")
endif()
