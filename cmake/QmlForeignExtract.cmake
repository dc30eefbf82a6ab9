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

# A marked class that is itself a foreign registration (QML_FOREIGN(QQuickSwitch) with a QML name) is
# registered as the type it names: its wrapper names that type, not the marked struct, and derives
# from the marked struct.
if(EXISTS ${BASE}.h)
  file(READ ${METATYPES} json)
  string(JSON files LENGTH "${json}")
  set(replacements)
  if(files GREATER 0)
    math(EXPR last_file "${files} - 1")
    foreach(f RANGE ${last_file})
      string(JSON classes ERROR_VARIABLE no_classes LENGTH "${json}" ${f} classes)
      if(no_classes OR classes EQUAL 0)
        continue()
      endif()
      math(EXPR last_class "${classes} - 1")
      foreach(c RANGE ${last_class})
        string(JSON class_name GET "${json}" ${f} classes ${c} className)
        string(JSON infos ERROR_VARIABLE no_infos LENGTH "${json}" ${f} classes ${c} classInfos)
        if(no_infos OR infos EQUAL 0)
          continue()
        endif()
        math(EXPR last_info "${infos} - 1")
        foreach(i RANGE ${last_info})
          string(JSON info_name GET "${json}" ${f} classes ${c} classInfos ${i} name)
          if(info_name STREQUAL "QML.Foreign")
            string(JSON foreign GET "${json}" ${f} classes ${c} classInfos ${i} value)
            list(APPEND replacements "${class_name}=${foreign}")
          endif()
        endforeach()
      endforeach()
    endforeach()
  endif()
  if(replacements)
    file(READ ${BASE}.h header)
    foreach(pair ${replacements})
      string(REPLACE "=" ";" pair "${pair}")
      list(GET pair 0 marked)
      list(GET pair 1 foreign)
      string(REPLACE "QML_FOREIGN(${marked})" "QML_FOREIGN(${foreign})" header "${header}")
      # The wrapper takes the marked class's own functions, a singleton's create() among them.
      string(REPLACE "struct ${marked}Foreign{" "struct ${marked}Foreign : ${marked} {" header "${header}")
    endforeach()
    file(WRITE ${BASE}.h "${header}")
  endif()
endif()
