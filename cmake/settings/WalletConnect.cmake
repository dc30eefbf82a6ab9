# WalletConnect: the relay the version 2 engine logs in to, the project identifier it presents,
# the verify service that confirms a web application's origin, and the web-site and icon
# addresses the wallet sends as its own metadata. These are the defaults of the settings group
# "programSettings.walletConnect", which an imported settings file never carries.
set(KETTARA_WC_RELAY_URL "wss://relay.walletconnect.org"
    CACHE STRING "WalletConnect relay address (wss://)")
set(KETTARA_WC_PROJECT_ID "5c81d2e07ab94f6d3e2c0b97a8d14e63"
    CACHE STRING "WalletConnect project identifier (32 lower-case hex digits)")
set(KETTARA_WC_VERIFY_URL "https://verify.walletconnect.org"
    CACHE STRING "Base address of the WalletConnect verify service (https://)")
set(KETTARA_WC_SITE_URL "https://halvern.com"
    CACHE STRING "The maker's web-site address sent as the wallet's WalletConnect metadata")
set(KETTARA_WC_ICON_URL "https://halvern.com/images/kettara.png"
    CACHE STRING "The product's icon address sent as the wallet's WalletConnect metadata")

if(NOT KETTARA_WC_RELAY_URL MATCHES "^wss://[^/]")
  message(FATAL_ERROR "KETTARA_WC_RELAY_URL must be a wss:// address")
endif()
if(NOT KETTARA_WC_PROJECT_ID MATCHES "^[0-9a-f]+$")
  message(FATAL_ERROR "KETTARA_WC_PROJECT_ID must be lower-case hex digits")
endif()
string(LENGTH "${KETTARA_WC_PROJECT_ID}" kettara_wc_project_id_length)
if(NOT kettara_wc_project_id_length EQUAL 32)
  message(FATAL_ERROR "KETTARA_WC_PROJECT_ID must be 32 hex digits")
endif()
foreach(var KETTARA_WC_VERIFY_URL KETTARA_WC_SITE_URL KETTARA_WC_ICON_URL)
  if(NOT "${${var}}" MATCHES "^https://[^/]" OR "${${var}}" MATCHES "[\"\\\\]")
    message(FATAL_ERROR "${var} must be an https:// address")
  endif()
endforeach()
if(KETTARA_WC_RELAY_URL MATCHES "[\"\\\\]")
  message(FATAL_ERROR "KETTARA_WC_RELAY_URL must not hold quotation marks or backslashes")
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/settings/WalletConnectSettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/WalletConnectSettings.h @ONLY)
