# Plays road scripts one after another on one data folder, as runs of the
# game one after another, then reads the save they left and checks what it
# must have kept. Called as
#   cmake -DDEV=... [-DSAVE=dir] -DSCRIPTS="a.play|b.play" -DWORK=dir
#         [-DKEPT="Record/Field=Value|..."] -P Run.cmake
string(REPLACE "|" ";" SCRIPTS "${SCRIPTS}")
string(REPLACE "|" ";" KEPT "${KEPT}")
file(REMOVE_RECURSE ${WORK}/save)
if(SAVE)
  file(COPY ${SAVE}/ DESTINATION ${WORK}/save)
else()
  file(MAKE_DIRECTORY ${WORK}/save)
endif()
foreach(script IN LISTS SCRIPTS)
  execute_process(COMMAND ${DEV} --data-dir ${WORK}/save --seed 1 play ${script}
    WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${script} exited ${status}:\n${out}${err}")
  endif()
endforeach()
if(KEPT)
  file(READ ${WORK}/save/preferences.json prefs)
  string(JSON player GET "${prefs}" DefaultPlayer)
  foreach(check IN LISTS KEPT)
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${check}")
    set(where "${CMAKE_MATCH_1}")
    set(expected "${CMAKE_MATCH_2}")
    string(REPLACE "/" ";" path "${where}")
    string(JSON value ERROR_VARIABLE missing GET "${player}" ${path})
    if(missing OR NOT value STREQUAL expected)
      message(FATAL_ERROR "the save keeps ${where} = '${value}', not '${expected}' ${missing}")
    endif()
  endforeach()
endif()
