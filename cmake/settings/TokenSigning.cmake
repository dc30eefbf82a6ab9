# The key with which the maker's backend signs token records (contract, ticker, decimals): a
# compressed secp256k1 public key in hex. The library accepts a token record only when its
# signature verifies against this key; a build given none shows no signed token as known.
set(KETTARA_TOKEN_SIGNING_KEY "" CACHE STRING
    "Compressed secp256k1 public key (66 hex digits) of the backend's token-record signatures (none by default)")
# The test key's private half is in tests/codec/SignedTokenTesting.h.
set(kettara_test_token_key "03a7a551a8660390c4d53213aa8a422d99d95108c7e876cdb2ba47457bc3003a7d")
kettara_trusted_key(KETTARA_TOKEN_SIGNING_KEY "${kettara_test_token_key}"
  "^0[23][0-9a-fA-F]+$" 66 "token records"
  "signed token records are refused: no token's contract, ticker or decimals is taken from one")

configure_file(${CMAKE_SOURCE_DIR}/cmake/settings/TokenSigningSettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/TokenSigningSettings.h @ONLY)

# The key with which the maker's backend signs its lists (events, banners, endpoint overrides), in
# the same form. Not given, the backend signs them with its token-record key, and the build trusts
# whatever it trusts for token records (the generated setting stays empty).
set(KETTARA_BACKEND_SIGNING_KEY "" CACHE STRING
    "Compressed secp256k1 public key (66 hex digits) of the backend's signed lists; empty: KETTARA_TOKEN_SIGNING_KEY")
if(NOT KETTARA_BACKEND_SIGNING_KEY STREQUAL "")
  kettara_trusted_key(KETTARA_BACKEND_SIGNING_KEY "${kettara_test_token_key}" "^0[23][0-9a-fA-F]+$" 66 "backend lists" "")
elseif(NOT kettara_token_signing_key STREQUAL "")
  message(STATUS "Trusted key KETTARA_BACKEND_SIGNING_KEY (backend lists): the token-record key")
  set(kettara_backend_signing_key "")
else()
  message(NOTICE "Trusted key KETTARA_BACKEND_SIGNING_KEY (backend lists): absent, as is the token-record key; "
    "signed events, banners and endpoint overrides are refused")
  set(kettara_backend_signing_key "")
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/settings/BackendSigningSettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/BackendSigningSettings.h @ONLY)
