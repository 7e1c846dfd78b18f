# Kills the game while it saves: the automatic player fights, upgrades and
# researches on one data folder, saving after each change, and is killed
# (SIGKILL, the timeout's way) at a random moment, KILLS times over. After
# each kill the save must read as a whole: preferences.json one JSON object,
# its player record JSON too, and nothing set aside as damaged. Every few
# kills the game itself starts on the save and must load it without a
# fault. Called as
#   cmake -DDEV=... -DKILLS=n -DSEED=s -DLOAD=script.play -DWORK=dir -P Run.cmake
# Relative paths are taken from where it is called; the game runs in WORK.
foreach(path LOAD WORK)
  get_filename_component(${path} "${${path}}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
endforeach()
if(DEV MATCHES "/")
  get_filename_component(DEV "${DEV}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
endif()
set(data ${WORK}/save)
file(REMOVE_RECURSE ${data})
file(MAKE_DIRECTORY ${data})
string(RANDOM LENGTH 1 RANDOM_SEED ${SEED} _)
set(killed 0)
foreach(round RANGE 1 ${KILLS})
  # 0.3 s to 6 s: from the game's start-up to well into its battles.
  string(RANDOM LENGTH 3 ALPHABET 0123456789 wait)
  math(EXPR wait "300 + (1${wait} - 1000) * 57 / 10")
  math(EXPR whole "${wait} / 1000")
  math(EXPR part "${wait} % 1000")
  string(LENGTH "${part}" digits)
  if(digits EQUAL 1)
    set(part "00${part}")
  elseif(digits EQUAL 2)
    set(part "0${part}")
  endif()
  execute_process(COMMAND ${DEV} --data-dir ${data} --seed ${round} campaign-run
    TIMEOUT ${whole}.${part} WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
  if(status MATCHES "timeout")
    math(EXPR killed "${killed} + 1")
  endif()
  file(GLOB aside ${data}/*.bad-*)
  if(aside)
    message(FATAL_ERROR "kill ${round} after ${whole}.${part} s left a damaged save (set aside: ${aside})")
  endif()
  if(EXISTS ${data}/preferences.json)
    file(READ ${data}/preferences.json prefs)
    string(JSON kind ERROR_VARIABLE bad TYPE "${prefs}")
    if(bad OR NOT kind STREQUAL "OBJECT")
      message(FATAL_ERROR "kill ${round} after ${whole}.${part} s left preferences.json unreadable: ${bad}")
    endif()
    string(JSON player ERROR_VARIABLE none GET "${prefs}" DefaultPlayer)
    if(NOT none)
      string(JSON kind ERROR_VARIABLE bad TYPE "${player}")
      if(bad OR NOT kind STREQUAL "OBJECT")
        message(FATAL_ERROR "kill ${round} after ${whole}.${part} s left the player's record unreadable: ${bad}")
      endif()
    endif()
  endif()
  math(EXPR every "${round} % 5")
  if(every EQUAL 0)
    execute_process(COMMAND ${DEV} --data-dir ${data} --seed 1 play ${LOAD}
      WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "after kill ${round} the game did not load its save:\n${out}${err}")
    endif()
  endif()
endforeach()
message(STATUS "${killed} of ${KILLS} runs killed at random moments; every save read whole")
