# Plays a chests script from a copy of a prepared save, optionally on a
# scene of its own. Called as
#   cmake -DDEV=... -DSAVE=dir -DSCRIPT=file -DWORK=dir [-DSCENE=name] -P Run.cmake
file(REMOVE_RECURSE ${WORK}/save)
file(COPY ${SAVE}/ DESTINATION ${WORK}/save)
set(scene_args)
if(SCENE)
  set(scene_args --scene ${SCENE})
endif()
execute_process(COMMAND ${DEV} --data-dir ${WORK}/save --seed 1 --size 1920x1080 ${scene_args} play ${SCRIPT}
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exited ${status}:\n${out}${err}")
endif()
