# Runs "cmake --install" of BAUVERZEICHNIS into the scratch DESTDIR ZIEL under
# the prefix /usr and checks that each path of ERWARTET ("|"-separated,
# relative to the prefix) exists there as a non-empty file.
file(REMOVE_RECURSE ${ZIEL})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${ZIEL} ${CMAKE_COMMAND} --install ${BAUVERZEICHNIS} --prefix /usr
  RESULT_VARIABLE ergebnis
  OUTPUT_VARIABLE ausgabe
  ERROR_VARIABLE ausgabe)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "cmake --install schlug fehl (${ergebnis}):\n${ausgabe}")
endif()

string(REPLACE "|" ";" pfade "${ERWARTET}")
set(fehlend "")
foreach(pfad IN LISTS pfade)
  if(pfad STREQUAL "")
    continue()
  endif()
  set(datei ${ZIEL}/usr/${pfad})
  if(NOT EXISTS ${datei} OR IS_DIRECTORY ${datei})
    list(APPEND fehlend ${pfad})
    continue()
  endif()
  file(SIZE ${datei} groesse)
  if(groesse EQUAL 0)
    list(APPEND fehlend ${pfad})
  endif()
endforeach()
if(fehlend)
  message(FATAL_ERROR "Nicht installiert: ${fehlend}\n${ausgabe}")
endif()
message(STATUS "Installiert: ${ERWARTET}")
