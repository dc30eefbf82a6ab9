# The key with which the maker signs the program's installers: a raw Ed25519 public key in hex.
# A downloaded installer starts only when its detached signature (64 bytes at the installer's
# address plus ".sig") verifies against it. There is no default: a build without a key tells the
# user about new releases but refuses to install them. The test key's private half is
# tests/fixtures/update/UpdateSigningDevelopment.key.
set(KETTARA_UPDATE_SIGNING_KEY "" CACHE STRING "Ed25519 public key (64 hex digits) of the program's installer signatures (none by default)")
kettara_trusted_key(KETTARA_UPDATE_SIGNING_KEY "155fb292a05ee65d6831a4522e5ed798bbce089130d37965de0bf8519d0f7e5b"
  "^[0-9a-fA-F]+$" 64 "program installers"
  "installing program updates is refused")

configure_file(${CMAKE_SOURCE_DIR}/cmake/settings/UpdateSigningSettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/UpdateSigningSettings.h @ONLY)
