# Plays the looks scripts one after another on one copy of a save, at one
# window size, as runs of the game one after another; the pictures land in
# the work folder. Called as
#   cmake -DDEV=... -DSAVE=dir -DSIZE=WxH -DSCRIPTS="a.play|b.play" -DWORK=dir -P Run.cmake
string(REPLACE "|" ";" SCRIPTS "${SCRIPTS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${SAVE}/ DESTINATION ${WORK}/save)
foreach(script IN LISTS SCRIPTS)
  execute_process(COMMAND ${DEV} --data-dir ${WORK}/save --seed 1 --size ${SIZE} play ${script}
    WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${script} at ${SIZE} exited ${status}:\n${out}${err}")
  endif()
endforeach()
