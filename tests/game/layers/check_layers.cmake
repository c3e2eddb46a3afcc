# Checks that every include between the folders of game/ points down the
# layers, and that no screen includes another screen. Run as
#   cmake -DGAME_DIR=<source>/game -P check_layers.cmake
# A wrong include is named with its file and line, and the script fails.

# The folders from the bottom up: a file may include its own folder and the
# folders before it, never one after it.
set(layers layout particles play input saved media world screens flow app)

if(NOT GAME_DIR)
  message(FATAL_ERROR "GAME_DIR is not set")
endif()

set(faults "")
set(checked 0)
foreach(folder IN LISTS layers)
  list(FIND layers ${folder} rank)
  file(GLOB_RECURSE sources RELATIVE ${GAME_DIR} ${GAME_DIR}/${folder}/*.h ${GAME_DIR}/${folder}/*.cpp)
  if(NOT sources)
    list(APPEND faults "game/${folder}: no sources found")
  endif()
  foreach(source IN LISTS sources)
    math(EXPR checked "${checked} + 1")
    file(STRINGS ${GAME_DIR}/${source} lines REGEX "^#include \"game/")
    get_filename_component(stem ${source} NAME_WE)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^#include \"game/([a-z_]+)/([^\"]+)\".*$" "\\1;\\2" target "${line}")
      list(GET target 0 included)
      list(GET target 1 header)
      list(FIND layers ${included} includedRank)
      if(includedRank EQUAL -1)
        list(APPEND faults "game/${source}: ${line} names no layer")
      elseif(includedRank GREATER rank)
        list(APPEND faults "game/${source}: ${line} points up, from ${folder} to ${included}")
      elseif(folder STREQUAL "screens" AND included STREQUAL "screens")
        get_filename_component(headerStem ${header} NAME_WE)
        if(NOT headerStem STREQUAL stem)
          list(APPEND faults "game/${source}: ${line} is another screen")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

# Every folder of game/ must have its place in the list.
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${GAME_DIR} ${GAME_DIR}/*)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${GAME_DIR}/${entry})
    list(FIND layers ${entry} known)
    if(known EQUAL -1)
      list(APPEND faults "game/${entry}: a folder with no place in the layers")
    endif()
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
message(STATUS "${checked} files of game/ include down the layers only")
