# Plays a script in a scene of its own from a copy of a prepared save, and
# then checks what the save must have kept. Called as
#   cmake -DDEV=... -DSAVE=dir -DSCENE=name -DSCRIPT=file -DWORK=dir
#         [-DKEPT="Record/Field=Value|..."] -P Run.cmake
string(REPLACE "|" ";" KEPT "${KEPT}")
file(REMOVE_RECURSE ${WORK}/save)
file(COPY ${SAVE}/ DESTINATION ${WORK}/save)
execute_process(COMMAND ${DEV} --data-dir ${WORK}/save --seed 1 play ${SCRIPT} --scene ${SCENE}
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exited ${status}:\n${out}${err}")
endif()
if(KEPT)
  file(READ ${WORK}/save/preferences.json prefs)
  string(JSON player GET "${prefs}" DefaultPlayer)
  foreach(check IN LISTS KEPT)
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${check}")
    set(where "${CMAKE_MATCH_1}")
    set(expected "${CMAKE_MATCH_2}")
    string(REPLACE "/" ";" path "${where}")
    string(JSON value ERROR_VARIABLE missing GET "${player}" ${path})
    if(missing)
      message(FATAL_ERROR "the save keeps no ${where}: ${missing}")
    endif()
    if(NOT value STREQUAL expected)
      message(FATAL_ERROR "the save keeps ${where} = '${value}', not '${expected}'")
    endif()
  endforeach()
endif()
