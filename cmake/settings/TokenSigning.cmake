# The key with which the maker's backend signs token records (contract, ticker, decimals). The
# library accepts a token record only when its signature verifies against this key. The default
# is the development key the tests sign with; a build for the real backend sets the backend's key.
set(KETTARA_TOKEN_SIGNING_KEY "03a7a551a8660390c4d53213aa8a422d99d95108c7e876cdb2ba47457bc3003a7d"
    CACHE STRING "Compressed secp256k1 public key (66 hex digits) of the backend's token-record signatures")

if(NOT KETTARA_TOKEN_SIGNING_KEY MATCHES "^0[23][0-9a-fA-F]+$")
  message(FATAL_ERROR "KETTARA_TOKEN_SIGNING_KEY must be a compressed secp256k1 key in hex (02 or 03 and 64 digits)")
endif()
string(LENGTH "${KETTARA_TOKEN_SIGNING_KEY}" kettara_token_key_length)
if(NOT kettara_token_key_length EQUAL 66)
  message(FATAL_ERROR "KETTARA_TOKEN_SIGNING_KEY must have 66 hex digits")
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/settings/TokenSigningSettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/TokenSigningSettings.h @ONLY)
