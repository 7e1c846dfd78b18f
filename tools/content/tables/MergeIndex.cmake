# Writes content.index from the files the content build copies or draws
# (STATIC, known when CMake runs) and those the table expander made
# (TABLES, known once it has run), and the unit graphics the rig expander
# made (RIGS, optional). Two sources of one path fail the build.
# The index is rewritten only when it changes.
file(STRINGS ${STATIC} static_names)
file(STRINGS ${TABLES} table_names)
set(rig_names)
if(DEFINED RIGS)
  file(STRINGS ${RIGS} rig_names)
endif()
set(names ${static_names} ${table_names} ${rig_names})
list(LENGTH names all)
list(REMOVE_DUPLICATES names)
list(LENGTH names distinct)
if(NOT all EQUAL distinct)
  message(FATAL_ERROR "a file made by the data tables or the rigs is also shipped from content/")
endif()
list(SORT names)
list(JOIN names "\n" text)
set(text "${text}\n")
set(old "")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
