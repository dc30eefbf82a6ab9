# The maker's sites the interface links to: the web site, the support (help) site, the service
# status page and the asset host that serves the exchange partners' logos. https:// addresses
# without a trailing "/"; the interface adds the paths.
set(KETTARA_WEB_HOST "https://halvern.com"
    CACHE STRING "The maker's web site (https://, no trailing /)")
set(KETTARA_SUPPORT_HOST "https://support.halvern.com"
    CACHE STRING "The maker's support and help site (https://, no trailing /)")
set(KETTARA_STATUS_HOST "https://status.halvern.com"
    CACHE STRING "The maker's service status page (https://, no trailing /)")
set(KETTARA_ASSET_HOST "https://assets.halvern.com"
    CACHE STRING "The maker's asset host (https://, no trailing /)")

# The maker's support e-mail address, printed on the QR backup pages.
set(KETTARA_SUPPORT_EMAIL "support@halvern.com"
    CACHE STRING "The maker's support e-mail address")
if(NOT KETTARA_SUPPORT_EMAIL MATCHES "^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]+$")
  message(FATAL_ERROR "KETTARA_SUPPORT_EMAIL must be a plain e-mail address")
endif()

foreach(var KETTARA_WEB_HOST KETTARA_SUPPORT_HOST KETTARA_STATUS_HOST KETTARA_ASSET_HOST)
  if(NOT "${${var}}" MATCHES "^https://[^/\"\\\\<>' ]+(/[^\"\\\\<>' ]*[^/\"\\\\<>' ])?$")
    message(FATAL_ERROR "${var} must be an https:// address without a trailing / or quotes")
  endif()
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/cmake/settings/MakerSitesSettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/MakerSitesSettings.h @ONLY)

# The market-data provider named in the credit line of the currency details screen: a domain name,
# by default the maker's backend host (which serves the market data) without its port.
string(REGEX REPLACE ":[0-9]+$" "" kettara_backend_domain "${KETTARA_BACKEND_HOST}")
set(KETTARA_MARKET_DATA_PROVIDER "${kettara_backend_domain}"
    CACHE STRING "Domain name of the market-data provider named in the interface's credit line")
if(NOT KETTARA_MARKET_DATA_PROVIDER MATCHES "^[A-Za-z0-9.-]+$")
  message(FATAL_ERROR "KETTARA_MARKET_DATA_PROVIDER must be a domain name")
endif()
configure_file(${CMAKE_SOURCE_DIR}/cmake/settings/MarketDataSettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/MarketDataSettings.h @ONLY)
