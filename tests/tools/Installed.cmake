# Installs the built game into a fresh prefix (one with a space in it, as a
# home folder may have) and checks that it stands on its own there: the
# files are in place, the menu entry names the installed program and an
# icon of each size, the installed developer tool loads the installed
# content and plays a script on it, and the installed window program starts
# and keeps its save in the player's data folder. Called as
#   cmake -DBUILD=dir -DWORK=dir -DSCRIPT=file [-DVALIDATE=desktop-file-validate] -P Installed.cmake
set(prefix "${WORK}/installed game")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run what)
  cmake_parse_arguments(R "" "TIMEOUT;RESULT;OUTPUT" "COMMAND;ENV" ${ARGN})
  set(timeout)
  if(R_TIMEOUT)
    set(timeout TIMEOUT ${R_TIMEOUT})
  endif()
  # The build tree's content must not be found through the environment.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=VELLMARK_CONTENT ${R_ENV} ${R_COMMAND}
    WORKING_DIRECTORY ${WORK} ${timeout} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(R_RESULT)
    set(${R_RESULT} "${status}" PARENT_SCOPE)
  elseif(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}${err}")
  endif()
  if(R_OUTPUT)
    set(${R_OUTPUT} "${out}${err}" PARENT_SCOPE)
  endif()
endfunction()

# A file the content build no longer makes, left in the build folder as an
# earlier build would leave it: it is not part of the game and must not ship.
set(leftover ${BUILD}/content/art/left-over-from-an-earlier-build.png)
file(WRITE ${leftover} "")
run("cmake --install" COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} RESULT installed OUTPUT said)
file(REMOVE ${leftover})
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${installed}):\n${said}")
endif()

set(bin ${prefix}/bin)
set(share ${prefix}/share)
# The installed content is the index and the files it lists, no more.
file(STRINGS ${BUILD}/content/content.index listed)
file(GLOB_RECURSE shipped RELATIVE ${share}/vellmark ${share}/vellmark/*)
list(REMOVE_ITEM shipped content.index)
list(SORT listed)
list(SORT shipped)
if(NOT shipped STREQUAL listed)
  set(extra ${shipped})
  list(REMOVE_ITEM extra ${listed})
  set(missing ${listed})
  list(REMOVE_ITEM missing ${shipped})
  message(FATAL_ERROR "the installed content is not what its index lists: not listed [${extra}], missing [${missing}]")
endif()
foreach(f bin/vellmark bin/vellmark-dev share/vellmark/content.index share/applications/vellmark.desktop
          share/icons/hicolor/scalable/apps/vellmark.svg)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "the install lacks ${f}")
  endif()
endforeach()
foreach(size 16 32 48 64 128 256)
  set(icon ${share}/icons/hicolor/${size}x${size}/apps/vellmark.png)
  if(NOT EXISTS ${icon})
    message(FATAL_ERROR "the install lacks the ${size}px icon")
  endif()
  # A PNG's width and height sit at bytes 16 to 23 of its header.
  file(READ ${icon} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 8 width)
  math(EXPR width "0x${width}")
  if(NOT width EQUAL size)
    message(FATAL_ERROR "the ${size}px icon is ${width} px wide")
  endif()
endforeach()

# The menu entry starts the installed game, quoted for the space.
set(desktop ${share}/applications/vellmark.desktop)
file(STRINGS ${desktop} exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=\"${bin}/vellmark\"")
  message(FATAL_ERROR "the menu entry starts '${exec}', not the installed game ${bin}/vellmark")
endif()
file(STRINGS ${desktop} icon REGEX "^Icon=")
if(NOT icon STREQUAL "Icon=vellmark")
  message(FATAL_ERROR "the menu entry shows '${icon}', not the installed icon")
endif()
if(VALIDATE)
  run("desktop-file-validate" COMMAND ${VALIDATE} ${desktop} OUTPUT said)
  if(said MATCHES "error")
    message(FATAL_ERROR "desktop-file-validate found errors:\n${said}")
  endif()
endif()

# The installed tools find the installed content, from beside themselves.
run("the installed content check" COMMAND ${bin}/vellmark-dev check)
run("a play script on the installed game"
  COMMAND ${bin}/vellmark-dev --data-dir ${WORK}/played --seed 1 play ${SCRIPT})
if(NOT EXISTS ${WORK}/played/preferences.json)
  message(FATAL_ERROR "the installed game kept no save in ${WORK}/played")
endif()
run("the installed game's --version" COMMAND ${bin}/vellmark --version OUTPUT said)
if(NOT said MATCHES "^Vellmark [0-9]")
  message(FATAL_ERROR "the installed game's --version said: ${said}")
endif()

# The window program, where there is a display: it must still be running
# after a few seconds (a game that cannot find its content stops at once),
# and it keeps its files in the player's data folder.
if(DEFINED ENV{DISPLAY})
  run("the installed game" COMMAND ${bin}/vellmark TIMEOUT 4 RESULT status OUTPUT said
    ENV HOME=${WORK}/home XDG_DATA_HOME=${WORK}/home/data SDL_AUDIODRIVER=dummy)
  if(status MATCHES "^[0-9]+$")
    message(FATAL_ERROR "the installed game stopped by itself (${status}):\n${said}")
  endif()
  if(NOT IS_DIRECTORY ${WORK}/home/data/vellmark)
    message(FATAL_ERROR "the installed game made no data folder in ${WORK}/home/data/vellmark:\n${said}")
  endif()
endif()
