# Plays a script in a scene of its own from a copy of a prepared save.
# Called as
#   cmake -DDEV=... -DSAVE=dir -DSCENE=name -DSCRIPT=file -DWORK=dir -P Run.cmake
file(REMOVE_RECURSE ${WORK}/save)
file(COPY ${SAVE}/ DESTINATION ${WORK}/save)
execute_process(COMMAND ${DEV} --data-dir ${WORK}/save --seed 1 play ${SCRIPT} --scene ${SCENE}
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exited ${status}:\n${out}${err}")
endif()
