# The maker's backend: the host every backend request goes to. A deployment sets its own with -D;
# at run time the environment variable KETTARA_BACKEND_HOST (host, optionally with ":port")
# replaces it, which is how the tests point the library at their local backend.
set(KETTARA_BACKEND_HOST "api.halvern.com" CACHE STRING "Host (and optional :port) of the maker's backend, no scheme")

if(NOT KETTARA_BACKEND_HOST MATCHES "^[A-Za-z0-9.-]+(:[0-9]+)?$")
  message(FATAL_ERROR "KETTARA_BACKEND_HOST must be a host name with an optional :port")
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/settings/BackendSettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/BackendSettings.h @ONLY)

# The key of the backend's signed lists is set beside the token-record key
# (cmake/settings/TokenSigning.cmake), which it falls back to.
