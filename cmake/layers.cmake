# glob_sources(OUT FOLDER): every .cpp below FOLDER.
function(glob_sources out folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# add_layer(FOLDER [ON target...] [USES library...]): the folder's sources, but for a main.cpp, as one library that
# is named like the folder. ON names what it is built on, USES what only its own sources see.
function(add_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ON;USES")
  cmake_path(GET folder FILENAME name)
  glob_sources(sources ${folder})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_ON} PRIVATE ${arg_USES})
endfunction()
