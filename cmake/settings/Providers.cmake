# The built-in endpoints of the provider table: base URLs and site texts of the block explorers and
# chain nodes, and the explorers' API keys. Each is a setting: a deployment sets its own values with
# -D; the user's custom endpoints and the backend's endpoint list replace them at run time. The key
# defaults are development values of the stated form, not working keys.

# kettara_endpoint(NAME URL SITE): KETTARA_<NAME>_URL and KETTARA_<NAME>_SITE.
macro(kettara_endpoint name url site)
  set(KETTARA_${name}_URL "${url}" CACHE STRING "Base URL (https, no trailing /) of ${name}")
  set(KETTARA_${name}_SITE "${site}" CACHE STRING "Site text of ${name}")
  list(APPEND kettara_provider_texts KETTARA_${name}_URL KETTARA_${name}_SITE)
  list(APPEND kettara_provider_urls KETTARA_${name}_URL)
endmacro()

# Explorer side.
kettara_endpoint(EXPLORER_BTC "https://api.blockcypher.com/v1/btc/main" "blockcypher.com")
kettara_endpoint(EXPLORER_LTC "https://api.blockcypher.com/v1/ltc/main" "blockcypher.com")
kettara_endpoint(EXPLORER_DOGE "https://api.blockcypher.com/v1/doge/main" "blockcypher.com")
kettara_endpoint(EXPLORER_XRP "https://s1.ripple.com:51234" "ripple.com")
kettara_endpoint(EXPLORER_XLM "https://horizon.stellar.org" "stellar.org")
kettara_endpoint(EXPLORER_BNB "https://dex.binance.org/api/v1" "binance.org")
kettara_endpoint(EXPLORER_GRS "https://blockbook.groestlcoin.org/api" "groestlcoin.org")
kettara_endpoint(EXPLORER_TRX "https://api.trongrid.io" "trongrid.io")
kettara_endpoint(EXPLORER_ETH "https://api.etherscan.io/v2/api" "etherscan.io")
kettara_endpoint(EXPLORER_POLYGON "https://api.etherscan.io/v2/api" "etherscan.io")
kettara_endpoint(EXPLORER_BSC "https://api.etherscan.io/v2/api" "etherscan.io")
kettara_endpoint(EXPLORER_HECO "https://api.hecoinfo.com/api" "hecoinfo.com")
kettara_endpoint(EXPLORER_FANTOM "https://api.ftmscan.com/api" "ftmscan.com")
kettara_endpoint(EXPLORER_CRONOS "https://explorer-api.cronos.org/mainnet/api/v2" "explorer-api.cronos.org")
kettara_endpoint(EXPLORER_AVALANCHE "https://api.routescan.io/v2/network/mainnet/evm/43114/etherscan/api" "snowtrace.io")
kettara_endpoint(EXPLORER_SOL "https://public-api.solscan.io" "solscan.io")
kettara_endpoint(EXPLORER_DOT "https://assethub-polkadot.api.subscan.io" "subscan.io")
kettara_endpoint(EXPLORER_KSM "https://assethub-kusama.api.subscan.io" "subscan.io")

# Node side.
kettara_endpoint(NODE_XRP "https://s1.ripple.com:51234" "ripple.com")
kettara_endpoint(NODE_ETH "https://ethereum-rpc.publicnode.com" "publicnode.com")
kettara_endpoint(NODE_POLYGON "https://polygon-rpc.com" "polygon-rpc.com")
kettara_endpoint(NODE_BSC "https://bsc-dataseed.binance.org/" "binance.org")
kettara_endpoint(NODE_HECO "https://http-mainnet.hecochain.com" "hecochain.com")
kettara_endpoint(NODE_FANTOM "https://rpcapi.fantom.network" "fantom.network")
kettara_endpoint(NODE_AVALANCHE "https://api.avax.network/ext/bc/C/rpc" "avax.network")
kettara_endpoint(NODE_SOL "https://api.mainnet-beta.solana.com" "solana.com")

# Explorer API keys: A to E and G are 34 upper-case letters and digits, F (Cronos) 32 letters of
# both cases and digits.
set(KETTARA_EXPLORER_KEY_ETH "DEVKEYA0000000000000000000000000A1" CACHE STRING "Explorer API key of Ethereum (34 A-Z0-9)")
set(KETTARA_EXPLORER_KEY_POLYGON "DEVKEYB0000000000000000000000000B2" CACHE STRING "Explorer API key of Polygon (34 A-Z0-9)")
set(KETTARA_EXPLORER_KEY_BSC "DEVKEYC0000000000000000000000000C3" CACHE STRING "Explorer API key of BNB Smart Chain (34 A-Z0-9)")
set(KETTARA_EXPLORER_KEY_HECO "DEVKEYD0000000000000000000000000D4" CACHE STRING "Explorer API key of HECO (34 A-Z0-9)")
set(KETTARA_EXPLORER_KEY_FANTOM "DEVKEYE0000000000000000000000000E5" CACHE STRING "Explorer API key of Fantom (34 A-Z0-9)")
set(KETTARA_EXPLORER_KEY_CRONOS "DevKeyF000000000000000000000000f" CACHE STRING "Explorer API key of Cronos (32 A-Za-z0-9)")
set(KETTARA_EXPLORER_KEY_AVALANCHE "DEVKEYG0000000000000000000000000G7" CACHE STRING "Explorer API key of Avalanche (34 A-Z0-9)")

foreach(var ${kettara_provider_texts})
  if("${${var}}" MATCHES "[\"\\\\]" OR NOT "${${var}}" MATCHES "^[ -~]*$")
    message(FATAL_ERROR "${var} must be printable ASCII without quotes or backslashes")
  endif()
endforeach()
foreach(var ${kettara_provider_urls})
  if(NOT "${${var}}" MATCHES "^https://[^/]")
    message(FATAL_ERROR "${var} must be an https URL")
  endif()
endforeach()
foreach(var ETH POLYGON BSC HECO FANTOM AVALANCHE)
  if(NOT KETTARA_EXPLORER_KEY_${var} MATCHES "^[A-Z0-9]+$")
    message(FATAL_ERROR "KETTARA_EXPLORER_KEY_${var} must be upper-case letters and digits")
  endif()
  string(LENGTH "${KETTARA_EXPLORER_KEY_${var}}" len)
  if(NOT len EQUAL 34)
    message(FATAL_ERROR "KETTARA_EXPLORER_KEY_${var} must have 34 characters")
  endif()
endforeach()
string(LENGTH "${KETTARA_EXPLORER_KEY_CRONOS}" len)
if(NOT KETTARA_EXPLORER_KEY_CRONOS MATCHES "^[A-Za-z0-9]+$" OR NOT len EQUAL 32)
  message(FATAL_ERROR "KETTARA_EXPLORER_KEY_CRONOS must be 32 letters and digits")
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/settings/ProvidersSettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/ProvidersSettings.h @ONLY)
