# bake_package(TARGET FOLDER OUT [BESIDE package...]): the target bakes each sheet below FOLDER by itself, and links
# them into the package file OUT. Its symbols may use those of the packages that the targets BESIDE make.
function(bake_package target folder out)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "BESIDE")
  cmake_path(ABSOLUTE_PATH folder)
  file(GLOB_RECURSE sheets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.svg)
  set(inputs)
  foreach(sheet IN LISTS sheets)
    set(baked ${PROJECT_BINARY_DIR}/baked/${sheet}.baked)
    add_custom_command(OUTPUT ${baked}
      COMMAND frolvane-bake sheet ${baked} ${sheet}
      DEPENDS frolvane-bake ${PROJECT_SOURCE_DIR}/${sheet}
      DEPFILE ${baked}.d
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      COMMENT "Baking ${sheet}"
      VERBATIM)
    list(APPEND inputs ${baked})
  endforeach()
  foreach(other IN LISTS arg_BESIDE)
    get_target_property(file ${other} PACKAGE_FILE)
    list(APPEND inputs ${file})
  endforeach()

  cmake_path(GET out FILENAME name)
  add_custom_command(OUTPUT ${out}
    COMMAND frolvane-bake link ${out} ${inputs}
    DEPENDS frolvane-bake ${inputs} ${arg_BESIDE}
    COMMENT "Linking ${name}"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${out})
  set_target_properties(${target} PROPERTIES PACKAGE_FILE ${out})
endfunction()
