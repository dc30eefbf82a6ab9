# kettara_program_layer_of(<source> <out-var>): for a benchmark or fuzz target of the program, the
# library of the highest program layer its source includes ("types/KtValue.h" -> kettara_types);
# empty for a target of the library alone. The layers are KETTARA_APP_LAYERS, bottom first; with
# the program not built (KETTARA_BUILD_APP off) every layer's library is missing, and the caller
# leaves such a target out.
function(kettara_program_layer_of source out)
  file(READ ${source} text)
  set(found "")
  foreach(layer ${KETTARA_APP_LAYERS})
    if(text MATCHES "#include \"${layer}/")
      set(found kettara_${layer})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
