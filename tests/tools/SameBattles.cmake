# Fights the same seeded random battles twice with the developer tool; both
# runs must succeed and print the same results. Called as
#   cmake -DDEV=... -DARGS="a;b" -DWORK=dir -P SameBattles.cmake
file(MAKE_DIRECTORY ${WORK})
foreach(run 1 2)
  execute_process(COMMAND ${DEV} ${ARGS} WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE status OUTPUT_VARIABLE out${run} ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run} exited ${status}:\n${out${run}}${err}")
  endif()
endforeach()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "the same seed gave different results:\n${out1}\n---\n${out2}")
endif()
if(NOT out1 MATCHES "\"result\": \"(Win|Lose)\"")
  message(FATAL_ERROR "no result was printed:\n${out1}")
endif()
