# The hardware device's secure-channel constants. They belong to the device firmware: a build for
# real hardware sets the maker's values with -D. The defaults are those of the development device
# emulator in tests/emulator (its private key lives in the test tree only).
set(KETTARA_DEVICE_PUBLIC_KEY "02f029d323e0d869ea1dbd24120038733589bcb044ea386ec479320b15de43cf77"
    CACHE STRING "Device public key: 33-byte compressed secp256k1 point as 66 hex digits")
set(KETTARA_DEVICE_CHECK_TEXT "Kettara-check-01"
    CACHE STRING "Check text (16 ASCII characters) sent encrypted in the channel handshake")
set(KETTARA_DEVICE_CONFIRMATION_TEXT "Kettara-confirm1"
    CACHE STRING "Confirmation text (16 ASCII characters) the device answers the handshake with")

foreach(var KETTARA_DEVICE_CHECK_TEXT KETTARA_DEVICE_CONFIRMATION_TEXT)
  string(LENGTH "${${var}}" len)
  if(NOT len EQUAL 16 OR NOT "${${var}}" MATCHES "^[ -~]+$" OR "${${var}}" MATCHES "[\"\\\\]")
    message(FATAL_ERROR "${var} must be 16 printable ASCII characters without quotes or backslashes")
  endif()
endforeach()
if(NOT KETTARA_DEVICE_PUBLIC_KEY MATCHES "^0[23][0-9a-fA-F]+$")
  message(FATAL_ERROR "KETTARA_DEVICE_PUBLIC_KEY must be a compressed point in hex")
endif()
string(LENGTH "${KETTARA_DEVICE_PUBLIC_KEY}" len)
if(NOT len EQUAL 66)
  message(FATAL_ERROR "KETTARA_DEVICE_PUBLIC_KEY must be 66 hex digits")
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/settings/DeviceSettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/DeviceSettings.h @ONLY)
