# The library's build version, A.B.C.D, the same as the deliverable's file version. A view-only
# device reports it as its firmware version.
set(KETTARA_LIBRARY_VERSION "3.303.2026.0714"
    CACHE STRING "Library build version: four decimal numbers A.B.C.D")
if(NOT KETTARA_LIBRARY_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "KETTARA_LIBRARY_VERSION must be four decimal numbers A.B.C.D")
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/settings/LibraryVersionSettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/LibraryVersionSettings.h @ONLY)
