# What the programs find beside themselves: data/packages, data/audio and data/site.
set(DATA_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/data)

include(${CMAKE_CURRENT_LIST_DIR}/bake.cmake)

# Each folder of art/ is a package, but for common/, which only holds what sheets import.
add_custom_target(art ALL)
bake_package(art-main ${PROJECT_SOURCE_DIR}/art/main ${DATA_DIR}/packages/main.pack)
add_dependencies(art art-main)
file(GLOB packages CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/art ${PROJECT_SOURCE_DIR}/art/*)
list(REMOVE_ITEM packages common main)
foreach(package IN LISTS packages)
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/art/${package})
    bake_package(art-${package} ${PROJECT_SOURCE_DIR}/art/${package} ${DATA_DIR}/packages/${package}.pack BESIDE art-main)
    add_dependencies(art art-${package})
  endif()
endforeach()

file(MAKE_DIRECTORY ${DATA_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/audio ${DATA_DIR}/audio SYMBOLIC)

# The site is copied, so that baked files can join it: a folder site/X.pack/ of sheets is served as the package X.pack.
file(GLOB_RECURSE site_entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/site/*)
set(site_files)
set(site_packages)
foreach(entry IN LISTS site_entries)
  if(entry MATCHES "\\.pack$" AND IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${entry})
    string(MAKE_C_IDENTIFIER ${entry} target)
    bake_package(${target} ${PROJECT_SOURCE_DIR}/${entry} ${DATA_DIR}/${entry} BESIDE art-main)
    list(APPEND site_packages ${target})
  elseif(NOT entry MATCHES "\\.pack/" AND NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${entry})
    add_custom_command(OUTPUT ${DATA_DIR}/${entry}
      COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${entry} ${DATA_DIR}/${entry}
      DEPENDS ${PROJECT_SOURCE_DIR}/${entry}
      COMMENT "Copying ${entry}"
      VERBATIM)
    list(APPEND site_files ${DATA_DIR}/${entry})
  endif()
endforeach()

add_custom_target(data ALL DEPENDS ${site_files})
add_dependencies(data art ${site_packages})
