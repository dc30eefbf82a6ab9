# The maker's update server: the host that release checks and alert requests go to. A deployment
# sets its own with -D; at run time the environment variable KETTARA_UPDATE_HOST (host, optionally
# with ":port") replaces it, which is how the tests point the library at their local server.
set(KETTARA_UPDATE_HOST "update.halvern.com" CACHE STRING "Host (and optional :port) of the maker's update server, no scheme")

if(NOT KETTARA_UPDATE_HOST MATCHES "^[A-Za-z0-9.-]+(:[0-9]+)?$")
  message(FATAL_ERROR "KETTARA_UPDATE_HOST must be a host name with an optional :port")
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/settings/UpdateSettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/UpdateSettings.h @ONLY)

# The maker's update certificate (PEM), compiled into the program as ":/UpdateCert.crt" and trusted
# for requests to KETTARA_UPDATE_HOST only. There is none by default: the update host is then
# verified against the system's authorities alone. KETTARA_UPDATE_DEVELOPMENT_KEYS (the test build)
# takes the development certificate whose key lives in tests/fixtures/update/.
set(kettara_development_update_cert "${CMAKE_SOURCE_DIR}/tests/fixtures/update/UpdateCertDevelopment.crt")
set(KETTARA_UPDATE_CERT "" CACHE FILEPATH "PEM certificate trusted for the update host only (none by default)")
set(kettara_update_cert "${KETTARA_UPDATE_CERT}")
if(NOT kettara_update_cert STREQUAL "" AND NOT KETTARA_UPDATE_DEVELOPMENT_KEYS)
  file(REAL_PATH "${kettara_update_cert}" kettara_update_cert_real)
  file(REAL_PATH "${kettara_development_update_cert}" kettara_development_update_cert_real)
  if(kettara_update_cert_real STREQUAL kettara_development_update_cert_real)
    # Build folders configured before there was no default still name the development certificate.
    message(WARNING "KETTARA_UPDATE_CERT is the committed development certificate; it is ignored "
      "(set KETTARA_UPDATE_DEVELOPMENT_KEYS=ON for a test build)")
    set(KETTARA_UPDATE_CERT "" CACHE FILEPATH "PEM certificate trusted for the update host only (none by default)" FORCE)
    set(kettara_update_cert "")
  endif()
endif()
if(kettara_update_cert STREQUAL "" AND KETTARA_UPDATE_DEVELOPMENT_KEYS)
  set(kettara_update_cert "${kettara_development_update_cert}")
endif()
if(NOT kettara_update_cert STREQUAL "" AND NOT EXISTS "${kettara_update_cert}")
  message(FATAL_ERROR "KETTARA_UPDATE_CERT names no file: ${kettara_update_cert}")
endif()
if(kettara_update_cert STREQUAL "")
  message(NOTICE "Update host: no update certificate; ${KETTARA_UPDATE_HOST} is verified against the system's authorities")
elseif(kettara_update_cert STREQUAL kettara_development_update_cert)
  message(WARNING "Update host: this build trusts the committed DEVELOPMENT update certificate for "
    "${KETTARA_UPDATE_HOST} (KETTARA_UPDATE_DEVELOPMENT_KEYS); its key is public. For tests only.")
else()
  message(STATUS "Update host: ${KETTARA_UPDATE_HOST} also trusts ${kettara_update_cert}")
endif()
