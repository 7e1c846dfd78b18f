# Plays the looks scripts, joined into one run of the game, on a copy of a
# save at one window size; the pictures land in the work folder. Called as
#   cmake -DDEV=... -DSAVE=dir -DSIZE=WxH -DSCRIPTS="a.play|b.play" -DWORK=dir -P Run.cmake
string(REPLACE "|" ";" SCRIPTS "${SCRIPTS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${SAVE}/ DESTINATION ${WORK}/save)
set(joined "")
foreach(script IN LISTS SCRIPTS)
  file(READ ${script} steps)
  string(APPEND joined "${steps}")
endforeach()
file(WRITE ${WORK}/looks.play "${joined}")
execute_process(COMMAND ${DEV} --data-dir ${WORK}/save --seed 1 --size ${SIZE} play ${WORK}/looks.play
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPTS} at ${SIZE} exited ${status}:\n${out}${err}")
endif()
