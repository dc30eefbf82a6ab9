# Fails when a source of the library or the program parses JSON with rapidjson other than through
# the one reader of codec/JsonRead.h (iterative, at most kJsonDepthLimit levels deep): rapidjson's
# default parse recurses once per level, and text from outside can nest deeper than any stack.
#   cmake -DROOT=<source tree> -DFOLDERS=<folders under it> -P CheckJsonReads.cmake
#
cmake_minimum_required(VERSION 3.25)

# Files allowed to parse on their own, each with its reason:
set(allowed
  # The reader itself.
  tamberlib/codec/JsonRead.h
  tamberlib/codec/JsonRead.cpp
  # A theme file is read iteratively already, and its converter stops at the theme's own depth
  # (MaxDepth) and names the member there (THE_WrongMemberType); refused by the reader, such a
  # file would report a syntax error (THE_ParseError) instead, which keeps the theme selected.
  app/quick/ThemeFile.cpp
)
# A document's or a reader's parse, or a reader made by hand.
set(pattern "(\\.|->)(Parse|ParseInsitu|ParseStream|Populate)[ \t]*[<(]|GenericReader|rapidjson::Reader")

set(errors "")
set(count 0)
foreach(folder ${FOLDERS})
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(file ${files})
    file(RELATIVE_PATH shown ${ROOT} ${file})
    math(EXPR count "${count} + 1")
    if(shown IN_LIST allowed)
      continue()
    endif()
    file(STRINGS ${file} lines REGEX "${pattern}")
    foreach(line ${lines})
      string(STRIP "${line}" line)
      string(APPEND errors "  ${shown}: ${line}\n")
    endforeach()
  endforeach()
endforeach()
if(errors)
  message(FATAL_ERROR "JSON parsed outside codec/JsonRead.h (use ReadJson or ReadJsonEvents):\n${errors}")
endif()
message(STATUS "Every JSON parse of ${count} files goes through codec/JsonRead.h")
