# Plays walkthrough scripts as runs of the game one after another on one data
# folder (a fresh one unless SAVE is given), checks what the player's save
# kept, and then that the device remembers the walkthrough as played (or,
# with -DPLAYED=0, that it does not yet). Same arguments as the road's runner.
include(${CMAKE_CURRENT_LIST_DIR}/../road/Run.cmake)
if(NOT DEFINED PLAYED)
  set(PLAYED 1)
endif()
file(READ ${WORK}/save/preferences.json prefs)
string(JSON played ERROR_VARIABLE none GET "${prefs}" Tutplayed)
if(none)
  set(played 0)
endif()
if(NOT played EQUAL PLAYED)
  message(FATAL_ERROR "the device keeps Tutplayed = ${played}, not ${PLAYED}")
endif()
