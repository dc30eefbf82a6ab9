# Exchange partners whose signed offers the signing step accepts. The defaults are development
# keys whose private halves the tests hold; a release build sets each partner's real key.
set(KETTARA_EXCHANGE_KEY_0 "0304764cadae8ab23d667df6c340a61613bc55fa4759d81ab53e14ca20cfacf8f9"
    CACHE STRING "Partner kind 0: compressed secp256k1 public key, 66 hexadecimal digits")
set(KETTARA_EXCHANGE_KEY_1 "02ffb2c177bbf50edd4c491c039af6640dc4c92303fd520fc5157c23e56df74d7a"
    CACHE STRING "Partner kind 1: compressed secp256k1 public key, 66 hexadecimal digits")
set(KETTARA_EXCHANGE_KEY_2 "f1281b1fa36b714a8593df22c961bfa7b070859753e008bf0bd420f9c55b5d82"
    CACHE STRING "Partner kind 2: Ed25519 public key, 64 hexadecimal digits")
set(KETTARA_EXCHANGE_NAME_0 "Changelly" CACHE STRING "Partner kind 0: name shown to the user")
set(KETTARA_EXCHANGE_NAME_1 "ChangeNOW" CACHE STRING "Partner kind 1: name shown to the user")
set(KETTARA_EXCHANGE_NAME_2 "ChangeHero" CACHE STRING "Partner kind 2: name shown to the user")
configure_file(${CMAKE_SOURCE_DIR}/cmake/settings/ExchangeSettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/ExchangeSettings.h @ONLY)
