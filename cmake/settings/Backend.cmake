# The maker's backend: the host every backend request goes to. A deployment sets its own with -D;
# at run time the environment variable KETTARA_BACKEND_HOST (host, optionally with ":port")
# replaces it, which is how the tests point the library at their local backend.
set(KETTARA_BACKEND_HOST "api.halvern.com" CACHE STRING "Host (and optional :port) of the maker's backend, no scheme")

if(NOT KETTARA_BACKEND_HOST MATCHES "^[A-Za-z0-9.-]+(:[0-9]+)?$")
  message(FATAL_ERROR "KETTARA_BACKEND_HOST must be a host name with an optional :port")
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/settings/BackendSettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/BackendSettings.h @ONLY)

# The key with which the maker's backend signs its lists (events, banners, endpoint overrides):
# a compressed secp256k1 public key in hex. Empty (the default) means the token-record key
# KETTARA_TOKEN_SIGNING_KEY, with which the backend signs as well and whose default is the
# development key the tests sign with. A build for the real backend sets the backend's key.
set(KETTARA_BACKEND_SIGNING_KEY "" CACHE STRING
    "Compressed secp256k1 public key (66 hex digits) of the backend's signed lists; empty: KETTARA_TOKEN_SIGNING_KEY")

if(NOT KETTARA_BACKEND_SIGNING_KEY STREQUAL "")
  string(LENGTH "${KETTARA_BACKEND_SIGNING_KEY}" kettara_backend_key_length)
  if(NOT KETTARA_BACKEND_SIGNING_KEY MATCHES "^0[23][0-9a-fA-F]+$" OR NOT kettara_backend_key_length EQUAL 66)
    message(FATAL_ERROR "KETTARA_BACKEND_SIGNING_KEY must be empty or a compressed secp256k1 key in hex (02 or 03 and 64 digits)")
  endif()
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/settings/BackendSigningSettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/BackendSigningSettings.h @ONLY)
