# The hardware device's secure-channel constants: the device's public key and the two handshake
# texts. They belong to the device firmware, and a build for the real device sets the maker's values
# with -D (all three or none). A build given none opens no device: the device cannot prove its key.
# The test values are those of the device emulator in tests/emulator (its private key lives in the
# test tree only).
set(KETTARA_DEVICE_PUBLIC_KEY "" CACHE STRING
    "Device public key: 33-byte compressed secp256k1 point as 66 hex digits (none by default)")
set(KETTARA_DEVICE_CHECK_TEXT "" CACHE STRING
    "Check text (16 ASCII characters) sent encrypted in the channel handshake (none by default)")
set(KETTARA_DEVICE_CONFIRMATION_TEXT "" CACHE STRING
    "Confirmation text (16 ASCII characters) the device answers the handshake with (none by default)")

# Folders configured before the values had no default still hold the emulator's texts: they go with
# its key.
if(KETTARA_DEVICE_CHECK_TEXT STREQUAL "Kettara-check-01"
   AND KETTARA_DEVICE_CONFIRMATION_TEXT STREQUAL "Kettara-confirm1"
   AND KETTARA_DEVICE_PUBLIC_KEY MATCHES "^(02f029d323e0d869ea1dbd24120038733589bcb044ea386ec479320b15de43cf77)?$")
  foreach(var KETTARA_DEVICE_CHECK_TEXT KETTARA_DEVICE_CONFIRMATION_TEXT)
    get_property(help CACHE ${var} PROPERTY HELPSTRING)
    set(${var} "" CACHE STRING "${help}" FORCE)
  endforeach()
endif()
kettara_trusted_key(KETTARA_DEVICE_PUBLIC_KEY "02f029d323e0d869ea1dbd24120038733589bcb044ea386ec479320b15de43cf77"
  "^0[23][0-9a-fA-F]+$" 66 "device channel, with its handshake texts"
  "no device is opened: a device cannot prove its key to this build")

if(KETTARA_DEVICE_PUBLIC_KEY STREQUAL "")
  if(NOT KETTARA_DEVICE_CHECK_TEXT STREQUAL "" OR NOT KETTARA_DEVICE_CONFIRMATION_TEXT STREQUAL "")
    message(FATAL_ERROR "KETTARA_DEVICE_CHECK_TEXT and KETTARA_DEVICE_CONFIRMATION_TEXT go with KETTARA_DEVICE_PUBLIC_KEY: give all three or none")
  endif()
  if(kettara_device_public_key STREQUAL "")
    set(kettara_device_check_text "")
    set(kettara_device_confirmation_text "")
  else()
    set(kettara_device_check_text "Kettara-check-01")
    set(kettara_device_confirmation_text "Kettara-confirm1")
  endif()
else()
  foreach(var KETTARA_DEVICE_CHECK_TEXT KETTARA_DEVICE_CONFIRMATION_TEXT)
    string(LENGTH "${${var}}" len)
    if(NOT len EQUAL 16 OR NOT "${${var}}" MATCHES "^[ -~]+$" OR "${${var}}" MATCHES "[\"\\\\]")
      message(FATAL_ERROR "${var} must be 16 printable ASCII characters without quotes or backslashes "
        "(given with KETTARA_DEVICE_PUBLIC_KEY)")
    endif()
  endforeach()
  set(kettara_device_check_text "${KETTARA_DEVICE_CHECK_TEXT}")
  set(kettara_device_confirmation_text "${KETTARA_DEVICE_CONFIRMATION_TEXT}")
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/settings/DeviceSettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/DeviceSettings.h @ONLY)
