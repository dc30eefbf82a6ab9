# The code of a shared precompiled header, compiled once.
#
# A test program reusing a precompiled header still compiles, in every one of its files, the inline
# functions and template instances of the header that the file calls (Qt's and the standard
# library's): about an eighth of each program test file's processor time. With clang the header can
# hold that code itself (-fpch-codegen): the files reading it then only call it, and the code is
# compiled once, from the header, into a shared library that the programs link.
#
# Only for headers of shared libraries' code: a static library's functions (GoogleTest's, say) would
# then be in the programs twice, each copy with globals of its own.
#
# kettara_header_code(<target> [LIBRARIES <libraries>...])
#   <target> makes the precompiled header (target_precompile_headers(<target> PRIVATE ...));
#   <target>_code is a shared library with the header's code (linked with <libraries>, whose
#   functions the code calls), or, with another compiler or KETTARA_HEADER_CODE off, an empty
#   interface library.
# kettara_reuse_header_code(<program> <target>)
#   <program> reuses <target>'s precompiled header and links <target>_code.
option(KETTARA_HEADER_CODE "Compile the code of the program tests' precompiled headers once (clang)" ON)

function(kettara_header_code target)
  set(library ${target}_code)
  cmake_parse_arguments(arg "" "" "LIBRARIES" ${ARGN})
  if(NOT KETTARA_HEADER_CODE OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR NOT CMAKE_GENERATOR MATCHES "Ninja")
    add_library(${library} INTERFACE)
    return()
  endif()
  target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-fpch-codegen>)
  # The header as CMake compiles it for a target (Ninja's layout), and the object made from it with
  # the folder's compile options (the sanitizers', the debug information's), as every file is.
  set(header ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.pch)
  set(object ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${library}.dir/header-code.o)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
  get_property(options DIRECTORY PROPERTY COMPILE_OPTIONS)
  list(FILTER options EXCLUDE REGEX "\\$<")
  add_custom_command(OUTPUT ${object}
    COMMAND ${CMAKE_CXX_COMPILER} ${flags} ${options} -std=c++${CMAKE_CXX_STANDARD} -fPIC -c ${header} -o ${object}
    DEPENDS ${header}
    COMMENT "Compiling the code of ${target}'s precompiled header"
    COMMAND_EXPAND_LISTS VERBATIM)
  set_source_files_properties(${object} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
  add_library(${library} SHARED ${object})
  set_target_properties(${library} PROPERTIES LINKER_LANGUAGE CXX)
  target_link_libraries(${library} PRIVATE ${arg_LIBRARIES})
  # The header's code holds every inline function of the headers, called or not, and a few of those
  # that no program calls call functions that their own libraries do not export (Qt Core's and the
  # standard library's internals): the programs are linked without checking the library's
  # undefined symbols, which the loader binds only when they are called.
  target_link_options(${library} INTERFACE LINKER:--allow-shlib-undefined)
endfunction()

function(kettara_reuse_header_code program target)
  target_precompile_headers(${program} REUSE_FROM ${target})
  target_link_libraries(${program} PRIVATE ${target}_code)
endfunction()
