# Plays a campaign-map script on the built content with the small test
# campaign in place of the shipped one, from a copy of a prepared save.
# Called as
#   cmake -DDEV=... -DSRC=build/content -DOVERLAY=dir -DSAVE=dir -DSCRIPT=file -DWORK=dir -P Run.cmake
set(OUT ${WORK}/content)
include(${CMAKE_CURRENT_LIST_DIR}/../../modes/campaign/OverlayContent.cmake)
file(REMOVE_RECURSE ${WORK}/save)
file(COPY ${SAVE}/ DESTINATION ${WORK}/save)
execute_process(COMMAND ${DEV} --content ${OUT} --data-dir ${WORK}/save --seed 1 play ${SCRIPT}
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exited ${status}:\n${out}${err}")
endif()
