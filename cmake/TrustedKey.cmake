# kettara_trusted_key(<setting> <test key> <form> <digits> <what> <refused>)
#
# A public key the library or the program trusts. The cache setting <setting> is the maker's key,
# empty unless given at configure time. The key the build trusts is left in kettara_<setting> (lower
# case): the setting; or, in a build with KETTARA_TRUST_TEST_KEYS and no setting, <test key>, the
# committed test key whose private half lives in the test tree; or empty, and then what the key
# would verify is refused. A setting that is the test key is dropped from the cache (folders
# configured before the keys had no default still hold it: a notice says so in a build without the
# test keys). <form> is a regular expression the key must match and <digits> its length; <what>
# names what the key verifies and <refused> what the build refuses without it. Configure prints one
# line for the key.
function(kettara_trusted_key setting test_key form digits what refused)
  string(TOLOWER "${setting}" trusted)
  set(given "${${setting}}")
  string(TOLOWER "${given}" given_lower)
  string(TOLOWER "${test_key}" test_lower)
  if(NOT given STREQUAL "" AND given_lower STREQUAL test_lower)
    if(NOT KETTARA_TRUST_TEST_KEYS)
      message(NOTICE "${setting} is the committed test key, whose private half anyone can read: it is "
        "dropped (KETTARA_TRUST_TEST_KEYS=ON trusts it, for tests only)")
    endif()
    get_property(help CACHE ${setting} PROPERTY HELPSTRING)
    set(${setting} "" CACHE STRING "${help}" FORCE)
    set(given "")
  endif()
  string(LENGTH "${given}" length)
  if(NOT given STREQUAL "" AND (NOT given MATCHES "${form}" OR NOT length EQUAL digits))
    message(FATAL_ERROR "${setting} must be empty or ${digits} hex digits matching ${form}")
  endif()
  kettara_trust_line(${setting} "${given}" "${test_key}" "${what}" "${refused}" value)
  set(${trusted} "${value}" PARENT_SCOPE)
endfunction()

# kettara_trust_line(<setting> <given> <test value> <what> <refused> <out>): the configure line of a
# trusted value and, in <out>, the value the build trusts.
function(kettara_trust_line setting given test_value what refused out)
  if(NOT given STREQUAL "")
    message(STATUS "Trusted key ${setting} (${what}): given, ${given}")
    set(${out} "${given}" PARENT_SCOPE)
  elseif(KETTARA_TRUST_TEST_KEYS)
    message(NOTICE "Trusted key ${setting} (${what}): the committed TEST key (KETTARA_TRUST_TEST_KEYS); "
      "anyone can sign with it. For tests only.")
    set(${out} "${test_value}" PARENT_SCOPE)
  else()
    message(NOTICE "Trusted key ${setting} (${what}): absent; ${refused}")
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()
