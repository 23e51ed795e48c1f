set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers leave out what keeps its default. g++ 12 sees overlaps in plain string sums that are not there.
add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual -Werror -Wno-missing-field-initializers -Wno-restrict)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

if(CMAKE_CXX_FLAGS_DEBUG MATCHES "-fsanitize=address")
  add_library(leak_checks OBJECT ${CMAKE_CURRENT_LIST_DIR}/leak_checks.cpp)
  target_compile_options(leak_checks PRIVATE -fno-sanitize=all)  # the baker links no sanitizer
  link_libraries(leak_checks)
endif()
