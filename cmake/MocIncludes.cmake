# Qt's moc without the compiler's own header folders.
#
# CMake hands moc every include folder of a target, the compiler's built-in ones (the C++ standard
# library's, the C library's) among them, and moc reads every header it can find, to know the macros
# in force: a test file that includes Qt Test had moc read some 800 headers, about 1.3 s a file, most
# of it the standard library under Qt's headers. Nothing in those headers declares a class, a
# namespace or a macro that moc reads (Q_OBJECT, Q_GADGET, Q_NAMESPACE, their signals, slots,
# properties and enums all come from Qt's headers and ours, which moc still reads, and the compiler's
# predefined macros reach moc through moc_predefs.h): its output is the same without them, in a
# tenth of the time. moc skips the includes it cannot find.
#
# kettara_moc_without_system_includes(<directory>)
#   Every target below <directory> that runs AUTOMOC runs moc through a wrapper that drops the
#   compiler's implicit include folders (CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES) from moc's command
#   line. KETTARA_MOC_SYSTEM_INCLUDES=ON keeps them (moc as CMake calls it).
option(KETTARA_MOC_SYSTEM_INCLUDES "Let moc read the compiler's own header folders too" OFF)

function(kettara_moc_without_system_includes directory)
  if(KETTARA_MOC_SYSTEM_INCLUDES OR NOT TARGET Qt6::moc OR NOT CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    return()
  endif()
  set(patterns "")
  foreach(folder IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    # Only plain folder names go into the wrapper's shell pattern; any other stays on moc's line.
    if(NOT folder MATCHES "[^-A-Za-z0-9_./+]")
      string(APPEND patterns "|-I${folder}")
    endif()
  endforeach()
  if(patterns STREQUAL "")
    return()
  endif()
  string(SUBSTRING "${patterns}" 1 -1 patterns)
  get_target_property(moc Qt6::moc LOCATION)
  set(wrapper ${CMAKE_BINARY_DIR}/moc-without-system-includes)
  # Written through configure_file, which leaves an unchanged wrapper untouched: every target's moc
  # step depends on it.
  file(WRITE ${wrapper}.in
"#!/bin/sh
# Written by CMake (cmake/MocIncludes.cmake): moc without the compiler's own include folders.
for argument do
  shift
  case \$argument in
    ${patterns}) ;;
    *) set -- \"\$@\" \"\$argument\" ;;
  esac
done
exec '${moc}' \"\$@\"
")
  configure_file(${wrapper}.in ${wrapper} COPYONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE
    OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  _kettara_moc_wrapper_in(${directory} ${wrapper})
endfunction()

function(_kettara_moc_wrapper_in directory wrapper)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(automoc ${target} AUTOMOC)
    get_target_property(executable ${target} AUTOMOC_EXECUTABLE)
    if(automoc AND NOT executable)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${wrapper})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    _kettara_moc_wrapper_in(${subdirectory} ${wrapper})
  endforeach()
endfunction()
