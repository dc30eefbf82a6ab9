# The flagged (bounty) addresses: three Bitcoin addresses, legacy (P2PKH), script-hash (P2SH) and
# bech32, in this order, each as ADDRESS|SHORT where SHORT is the form its warning text shows. The
# totals leave these wallets out, they get no history, and the interface warns before their
# address is copied or shown. The defaults are the three forms of one development key
# (tests/emulator/FlaggedKey.h), so tests can hold the first on the emulated device; a build for
# real hardware sets the maker's own.
set(KETTARA_FLAGGED_ADDRESSES
    "15S9WeCNYrataiQ2J4PB1ZArQQNRv41wev|15S9WeCN...Rv41wev;38FwEyrhV6J6z46qgRWw6r9B4asg5Psbcq|38FwEyrh...g5Psbcq;bc1qxz3qrsgkreh2zva2alw5z2ppejkjfacd0v9mhg|bc1qxz3q...d0v9mhg"
    CACHE STRING "The flagged Bitcoin addresses, ADDRESS|SHORT;ADDRESS|SHORT;ADDRESS|SHORT")

list(LENGTH KETTARA_FLAGGED_ADDRESSES kettara_flagged_count)
if(NOT kettara_flagged_count EQUAL 3)
  message(FATAL_ERROR "KETTARA_FLAGGED_ADDRESSES must hold three ADDRESS|SHORT entries")
endif()
set(kettara_flagged_entries "")
foreach(entry IN LISTS KETTARA_FLAGGED_ADDRESSES)
  if(NOT entry MATCHES "^([A-Za-z0-9]+)\\|([A-Za-z0-9.]+)$")
    message(FATAL_ERROR "KETTARA_FLAGGED_ADDRESSES: \"${entry}\" is not ADDRESS|SHORT")
  endif()
  string(APPEND kettara_flagged_entries "    {\"${CMAKE_MATCH_1}\", \"${CMAKE_MATCH_2}\"},\n")
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/cmake/settings/FlaggedAddressesSettings.h.in
               ${KETTARA_GENERATED_DIR}/tamberlib/FlaggedAddressesSettings.h @ONLY)
