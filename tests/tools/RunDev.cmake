# Runs the developer tool once and judges the run: its exit status must be
# zero (FAIL unset) or not zero (FAIL set), and each pattern in EXPECT must
# occur in what it printed. Called as
#   cmake -DDEV=... -DARGS="a;b" [-DFAIL=1] [-DEXPECT="re1;re2"] -DWORK=dir -P RunDev.cmake
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${DEV} ${ARGS} WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(FAIL AND status EQUAL 0)
  message(FATAL_ERROR "expected a failure, but it exited 0:\n${all}")
elseif(NOT FAIL AND NOT status EQUAL 0)
  message(FATAL_ERROR "exited ${status}:\n${all}")
endif()
foreach(pattern IN LISTS EXPECT)
  if(NOT all MATCHES "${pattern}")
    message(FATAL_ERROR "the output lacks '${pattern}':\n${all}")
  endif()
endforeach()
