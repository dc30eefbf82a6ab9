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
# verified against the system's authorities alone. The test certificate's key lives in
# tests/fixtures/update/.
set(kettara_test_update_cert "${CMAKE_SOURCE_DIR}/tests/fixtures/update/UpdateCertDevelopment.crt")
set(KETTARA_UPDATE_CERT "" CACHE FILEPATH "PEM certificate trusted for the update host only (none by default)")
if(NOT KETTARA_UPDATE_CERT STREQUAL "" AND NOT KETTARA_TRUST_TEST_KEYS)
  file(REAL_PATH "${KETTARA_UPDATE_CERT}" kettara_update_cert_real)
  file(REAL_PATH "${kettara_test_update_cert}" kettara_test_update_cert_real)
  if(kettara_update_cert_real STREQUAL kettara_test_update_cert_real)
    # Build folders configured before there was no default still name the test certificate.
    message(NOTICE "KETTARA_UPDATE_CERT is the committed test certificate, whose key anyone can read: it is "
      "dropped (KETTARA_TRUST_TEST_KEYS=ON trusts it, for tests only)")
    set(KETTARA_UPDATE_CERT "" CACHE FILEPATH "PEM certificate trusted for the update host only (none by default)" FORCE)
  endif()
endif()
if(NOT KETTARA_UPDATE_CERT STREQUAL "" AND NOT EXISTS "${KETTARA_UPDATE_CERT}")
  message(FATAL_ERROR "KETTARA_UPDATE_CERT names no file: ${KETTARA_UPDATE_CERT}")
endif()
kettara_trust_line(KETTARA_UPDATE_CERT "${KETTARA_UPDATE_CERT}" "${kettara_test_update_cert}"
  "update host ${KETTARA_UPDATE_HOST}"
  "${KETTARA_UPDATE_HOST} is verified against the system's authorities alone"
  kettara_update_cert)
