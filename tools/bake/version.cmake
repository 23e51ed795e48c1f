# Writes the header OUT, which holds a hash of the files SOURCES.
foreach(source IN LISTS SOURCES)
  file(SHA256 ${source} hash)
  string(SHA256 version "${version}${hash}")
endforeach()
file(WRITE ${OUT} "#pragma once\n\nconstexpr const char* BAKER_VERSION = \"${version}\";\n")
