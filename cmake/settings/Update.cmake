# The maker's update server: the host that release checks and alert requests go to. A deployment
# sets its own with -D; at run time the environment variable KETTARA_UPDATE_HOST (host, optionally
# with ":port") replaces it, which is how the tests point the library at their local server.
set(KETTARA_UPDATE_HOST "update.halvern.com" CACHE STRING "Host (and optional :port) of the maker's update server, no scheme")

if(NOT KETTARA_UPDATE_HOST MATCHES "^[A-Za-z0-9.-]+(:[0-9]+)?$")
  message(FATAL_ERROR "KETTARA_UPDATE_HOST must be a host name with an optional :port")
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/settings/UpdateSettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/UpdateSettings.h @ONLY)

# The maker's update certificate (PEM), compiled into the program as ":/UpdateCert.crt" and trusted
# for requests to KETTARA_UPDATE_HOST only. The default is the development certificate whose key
# lives in tests/fixtures/update/, so a build for the maker's server must set its own.
set(KETTARA_UPDATE_CERT "${CMAKE_SOURCE_DIR}/tests/fixtures/update/UpdateCertDevelopment.crt"
  CACHE FILEPATH "PEM certificate trusted for the update host only")
if(NOT EXISTS "${KETTARA_UPDATE_CERT}")
  message(FATAL_ERROR "KETTARA_UPDATE_CERT names no file: ${KETTARA_UPDATE_CERT}")
endif()
