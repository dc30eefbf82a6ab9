# Exchange partners whose signed offers the signing step accepts: each partner's public key, given
# at configure time. A build given no key for a partner refuses every exchange through it. The test
# keys' private halves are in tests/fixtures/ExchangePartners.h.
set(KETTARA_EXCHANGE_KEY_0 "" CACHE STRING "Partner kind 0: compressed secp256k1 public key, 66 hexadecimal digits (none by default)")
set(KETTARA_EXCHANGE_KEY_1 "" CACHE STRING "Partner kind 1: compressed secp256k1 public key, 66 hexadecimal digits (none by default)")
set(KETTARA_EXCHANGE_KEY_2 "" CACHE STRING "Partner kind 2: Ed25519 public key, 64 hexadecimal digits (none by default)")
set(KETTARA_EXCHANGE_NAME_0 "Changelly" CACHE STRING "Partner kind 0: name shown to the user")
set(KETTARA_EXCHANGE_NAME_1 "ChangeNOW" CACHE STRING "Partner kind 1: name shown to the user")
set(KETTARA_EXCHANGE_NAME_2 "ChangeHero" CACHE STRING "Partner kind 2: name shown to the user")
kettara_trusted_key(KETTARA_EXCHANGE_KEY_0 "0304764cadae8ab23d667df6c340a61613bc55fa4759d81ab53e14ca20cfacf8f9"
  "^0[23][0-9a-fA-F]+$" 66 "exchange partner ${KETTARA_EXCHANGE_NAME_0}"
  "exchanges through ${KETTARA_EXCHANGE_NAME_0} are refused")
kettara_trusted_key(KETTARA_EXCHANGE_KEY_1 "02ffb2c177bbf50edd4c491c039af6640dc4c92303fd520fc5157c23e56df74d7a"
  "^0[23][0-9a-fA-F]+$" 66 "exchange partner ${KETTARA_EXCHANGE_NAME_1}"
  "exchanges through ${KETTARA_EXCHANGE_NAME_1} are refused")
kettara_trusted_key(KETTARA_EXCHANGE_KEY_2 "f1281b1fa36b714a8593df22c961bfa7b070859753e008bf0bd420f9c55b5d82"
  "^[0-9a-fA-F]+$" 64 "exchange partner ${KETTARA_EXCHANGE_NAME_2}"
  "exchanges through ${KETTARA_EXCHANGE_NAME_2} are refused")
configure_file(${CMAKE_SOURCE_DIR}/cmake/settings/ExchangeSettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/ExchangeSettings.h @ONLY)
