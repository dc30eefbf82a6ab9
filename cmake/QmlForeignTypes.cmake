# kettara_foreign_qml_types(<source target> <qml module target>): the QML-marked classes of a plain
# library registered in a QML module through generated QML_FOREIGN wrappers. A library with no marked
# class yet gives empty wrapper files.

set(KETTARA_QML_FOREIGN_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/QmlForeignExtract.cmake)

function(kettara_foreign_qml_types source_target qml_target)
  qt6_extract_metatypes(${source_target})
  get_target_property(metatypes ${source_target} INTERFACE_QT_META_TYPES_BUILD_FILE)
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${source_target}_${qml_target})
  add_custom_command(
    OUTPUT ${base}.cpp ${base}.h
    DEPENDS ${source_target} ${metatypes} Qt6::qmltyperegistrar ${KETTARA_QML_FOREIGN_SCRIPT}
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:Qt6::qmltyperegistrar> -DMETATYPES=${metatypes}
            -DBASE=${base} -P ${KETTARA_QML_FOREIGN_SCRIPT}
    COMMENT "QML foreign types of ${source_target}"
    VERBATIM)
  # The module's AUTOMOC reads the generated header.
  target_sources(${qml_target} PRIVATE ${base}.cpp ${base}.h)
  # The wrappers include the marked headers by their bare names.
  get_target_property(sources ${source_target} SOURCES)
  set(dirs)
  foreach(source ${sources})
    if(source MATCHES "\\.h$")
      get_filename_component(dir ${source} DIRECTORY)
      list(APPEND dirs ${dir})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  target_include_directories(${qml_target} PRIVATE ${dirs} ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
