# Values the library is built with. Each is a cache variable so a build for the real device or
# another deployment sets its own with -D on the cmake command line; the defaults are the
# development values that the emulator and the test fixtures use.
#
# Add a setting here, then read it through the generated header <tamberlib/BuildSettings.h>.

configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildSettings.h.in
               ${CMAKE_BINARY_DIR}/generated/tamberlib/BuildSettings.h @ONLY)
