# Runs qmltyperegistrar --extract on one library's metatypes; "no types" gives empty files.
# The output's name also gives the header's include guard: it is passed without its folder.
get_filename_component(dir ${BASE} DIRECTORY)
get_filename_component(name ${BASE} NAME)
execute_process(
  COMMAND ${TOOL} --extract -o ${name} ${METATYPES}
  WORKING_DIRECTORY ${dir}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  if(output MATCHES "No types to register")
    file(WRITE ${BASE}.h "#pragma once\n// This library marks no class for QML yet.\n")
    file(WRITE ${BASE}.cpp "// This library marks no class for QML yet.\n")
  else()
    message(FATAL_ERROR "qmltyperegistrar failed: ${output}")
  endif()
endif()
