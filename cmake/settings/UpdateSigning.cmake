# The key with which the maker signs the program's installers: a raw Ed25519 public key in hex.
# A downloaded installer starts only when its detached signature (64 bytes at the installer's
# address plus ".sig") verifies against it. There is no default: a build without a key tells the
# user about new releases but refuses to install them. KETTARA_UPDATE_DEVELOPMENT_KEYS (the test
# build) takes the development key whose private half is tests/fixtures/update/UpdateSigningDevelopment.key.
set(kettara_development_signing_key "155fb292a05ee65d6831a4522e5ed798bbce089130d37965de0bf8519d0f7e5b")
set(KETTARA_UPDATE_SIGNING_KEY "" CACHE STRING "Ed25519 public key (64 hex digits) of the program's installer signatures")

set(kettara_update_signing_key "${KETTARA_UPDATE_SIGNING_KEY}")
string(TOLOWER "${kettara_update_signing_key}" kettara_update_signing_key_lower)
if(kettara_update_signing_key_lower STREQUAL kettara_development_signing_key AND NOT KETTARA_UPDATE_DEVELOPMENT_KEYS)
  # Build folders configured before there was no default still hold the development key.
  message(WARNING "KETTARA_UPDATE_SIGNING_KEY is the committed development key; it is ignored "
    "(set KETTARA_UPDATE_DEVELOPMENT_KEYS=ON for a test build)")
  set(KETTARA_UPDATE_SIGNING_KEY "" CACHE STRING "Ed25519 public key (64 hex digits) of the program's installer signatures" FORCE)
  set(kettara_update_signing_key "")
endif()
if(kettara_update_signing_key STREQUAL "" AND KETTARA_UPDATE_DEVELOPMENT_KEYS)
  set(kettara_update_signing_key "${kettara_development_signing_key}")
endif()

if(NOT kettara_update_signing_key STREQUAL "")
  string(LENGTH "${kettara_update_signing_key}" kettara_update_signing_key_length)
  if(NOT kettara_update_signing_key MATCHES "^[0-9a-fA-F]+$" OR NOT kettara_update_signing_key_length EQUAL 64)
    message(FATAL_ERROR "KETTARA_UPDATE_SIGNING_KEY must be an Ed25519 public key of 64 hex digits")
  endif()
endif()

if(kettara_update_signing_key STREQUAL "")
  message(NOTICE "Update signing: this build carries no update key; installing program updates is refused")
elseif(kettara_update_signing_key STREQUAL kettara_development_signing_key)
  message(WARNING "Update signing: this build trusts the committed DEVELOPMENT installer key "
    "(KETTARA_UPDATE_DEVELOPMENT_KEYS); anyone can sign installers it accepts. For tests only.")
else()
  message(STATUS "Update signing: installer key ${kettara_update_signing_key}")
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/settings/UpdateSigningSettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/UpdateSigningSettings.h @ONLY)
