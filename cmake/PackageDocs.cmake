# What Debian asks of every package in /usr/share/doc/<package>/, for both packages: the
# machine-readable copyright file, made from resources/linux/copyright.in with the licence texts of
# resources/Licenses/ in its stand-alone licence paragraphs, and the changelog
# (resources/linux/changelog), compressed as "gzip -9n" does (no name, no time stamp: the same
# bytes on every build). The changelog's newest entry is the package's version.

# The text of a licence file as the body of a licence paragraph: every line indented by one space,
# an empty line written as " .", no trailing blanks.
function(kettara_dep5_licence_body variable file)
  file(READ ${file} text)
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
  string(STRIP "${text}" text)
  string(REPLACE "\n" "\n " text " ${text}")
  # Each pass mends every other one of a run of empty lines.
  foreach(_pass 1 2)
    string(REPLACE "\n \n" "\n .\n" text "${text}")
  endforeach()
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

set(_kettara_linux ${PROJECT_SOURCE_DIR}/resources/linux)
kettara_dep5_licence_body(KETTARA_DEP5_OFL ${PROJECT_SOURCE_DIR}/resources/Licenses/OFL-1.1.txt)
kettara_dep5_licence_body(KETTARA_DEP5_MIT ${PROJECT_SOURCE_DIR}/resources/Licenses/MIT.txt)
configure_file(${_kettara_linux}/copyright.in ${CMAKE_BINARY_DIR}/package-docs/copyright @ONLY)

file(STRINGS ${_kettara_linux}/changelog _kettara_changelog_head LIMIT_COUNT 1)
if(NOT _kettara_changelog_head MATCHES "^kettara \\(([^)]+)\\) "
    OR NOT CMAKE_MATCH_1 STREQUAL CPACK_PACKAGE_VERSION)
  message(FATAL_ERROR "resources/linux/changelog: the newest entry (${_kettara_changelog_head}) "
    "is not the package's version ${CPACK_PACKAGE_VERSION}")
endif()
find_program(KETTARA_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/package-docs/changelog.gz
  COMMAND ${KETTARA_GZIP} -9n -c ${_kettara_linux}/changelog > ${CMAKE_BINARY_DIR}/package-docs/changelog.gz
  DEPENDS ${_kettara_linux}/changelog VERBATIM)
add_custom_target(kettara_package_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/package-docs/changelog.gz)

foreach(_kettara_package_component kettara:runtime libtamberlib-dev:development)
  string(REPLACE ":" ";" _kettara_package_component ${_kettara_package_component})
  list(GET _kettara_package_component 0 _kettara_package)
  list(GET _kettara_package_component 1 _kettara_component)
  install(FILES ${CMAKE_BINARY_DIR}/package-docs/copyright ${CMAKE_BINARY_DIR}/package-docs/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${_kettara_package} COMPONENT ${_kettara_component})
endforeach()
