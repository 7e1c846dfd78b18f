# Plays one script twice with the same seed, each run in a folder of its
# own, and requires the two pictures it writes to be the same bytes.
#   cmake -DDEV=... -DSCRIPT=... -DPICTURE=name.png -DWORK=dir -P SamePictures.cmake
file(REMOVE_RECURSE ${WORK})
foreach(run a b)
  file(MAKE_DIRECTORY ${WORK}/${run})
  execute_process(COMMAND ${DEV} --scene Showcase --seed 1 play ${SCRIPT} WORKING_DIRECTORY ${WORK}/${run}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT EXISTS ${WORK}/${run}/${PICTURE})
    message(FATAL_ERROR "run ${run} exited ${status} without ${PICTURE}:\n${out}${err}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/a/${PICTURE} ${WORK}/b/${PICTURE} RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "the same seed drew different pictures: ${WORK}/a/${PICTURE} and ${WORK}/b/${PICTURE}")
endif()
