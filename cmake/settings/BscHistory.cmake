# The BSC history provider: a JSON-RPC service answering "nr_getTransactionByAddress" at
# HOST/v1/KEY. The key is 32 lower-case hex digits; the default is a placeholder that the provider
# refuses, so a build for users sets its own key with -D.
set(KETTARA_BSC_HISTORY_HOST "https://bsc-mainnet.nodereal.io"
    CACHE STRING "Base URL of the BSC history provider (scheme and host, no trailing /)")
set(KETTARA_BSC_HISTORY_KEY "00000000000000000000000000000000"
    CACHE STRING "API key of the BSC history provider (32 lower-case hex digits)")
set(KETTARA_BSC_HISTORY_SITE "nodereal.io"
    CACHE STRING "Site text of the BSC history provider, handed back as source information")

if(NOT KETTARA_BSC_HISTORY_KEY MATCHES "^[0-9a-f]+$")
  message(FATAL_ERROR "KETTARA_BSC_HISTORY_KEY must be lower-case hex digits")
endif()
string(LENGTH "${KETTARA_BSC_HISTORY_KEY}" kettara_bsc_history_key_length)
if(NOT kettara_bsc_history_key_length EQUAL 32)
  message(FATAL_ERROR "KETTARA_BSC_HISTORY_KEY must have 32 hex digits")
endif()
if(NOT KETTARA_BSC_HISTORY_HOST MATCHES "^https?://[^/]+$")
  message(FATAL_ERROR "KETTARA_BSC_HISTORY_HOST must be a scheme and a host without a path")
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/settings/BscHistorySettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/BscHistorySettings.h @ONLY)
