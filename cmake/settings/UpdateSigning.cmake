# The key with which the maker signs the program's installers: a raw Ed25519 public key in hex.
# A downloaded installer starts only when its detached signature (64 bytes at the installer's
# address plus ".sig") verifies against it. The default is the development key whose private half
# is tests/fixtures/update/UpdateSigningDevelopment.key; a release build sets the maker's key.
set(KETTARA_UPDATE_SIGNING_KEY "155fb292a05ee65d6831a4522e5ed798bbce089130d37965de0bf8519d0f7e5b"
    CACHE STRING "Ed25519 public key (64 hex digits) of the program's installer signatures")

string(LENGTH "${KETTARA_UPDATE_SIGNING_KEY}" kettara_update_signing_key_length)
if(NOT KETTARA_UPDATE_SIGNING_KEY MATCHES "^[0-9a-fA-F]+$" OR NOT kettara_update_signing_key_length EQUAL 64)
  message(FATAL_ERROR "KETTARA_UPDATE_SIGNING_KEY must be an Ed25519 public key of 64 hex digits")
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/settings/UpdateSigningSettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/UpdateSigningSettings.h @ONLY)
