# Values the library is built with. Each is a cache variable, so a build for the real device or
# another deployment sets its own with -D on the cmake command line. The public keys the build trusts
# have no default (cmake/TrustedKey.cmake): only KETTARA_TRUST_TEST_KEYS gives the test keys.
#
# Each area keeps its settings in cmake/settings/AREA.cmake, which declares its cache variables
# and generates its header with configure_file into ${KETTARA_GENERATED_DIR}/tamberlib/, read as
# <tamberlib/AREASettings.h>.
set(KETTARA_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)

configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildSettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/BuildSettings.h @ONLY)

include(${CMAKE_SOURCE_DIR}/cmake/TrustedKey.cmake)

file(GLOB kettara_setting_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/settings/*.cmake)
foreach(f ${kettara_setting_files})
  include(${f})
endforeach()
