#!/bin/bash
# rebuild.sh BAKER BAKE_CMAKE: builds a tiny project of two sheets, and checks what each change bakes again.
set -euo pipefail
project=$(mktemp -d)
trap 'rm -rf "$project"' EXIT
cd "$project"
export XDG_CACHE_HOME=$project/cache

cat > CMakeLists.txt <<END
cmake_minimum_required(VERSION 3.25)
project(Rebuild NONE)
add_executable(frolvane-bake IMPORTED)
set_target_properties(frolvane-bake PROPERTIES IMPORTED_LOCATION "$1")
include("$2")
bake_package(art art \${PROJECT_BINARY_DIR}/art.pack)
END
mkdir art
echo '<svg><circle id="dot" r="5"/></svg>' > doodles.svg
echo '<svg><use data-symbol="A" href="../doodles.svg#dot"/></svg>' > art/a.svg
echo '<svg><circle data-symbol="B" r="7"/></svg>' > art/b.svg
cmake -G Ninja -B build > /dev/null

# bakes SHEETS: builds, and fails unless just these sheets were baked.
bakes() {
    local baked
    baked=$(ninja -C build art | sed -n 's|.*Baking art/||p' | sort | xargs)
    [ "$baked" = "$1" ] || { echo "line ${BASH_LINENO[0]}: baked '$baked', not '$1'"; exit 1; }
}

# change FILE EDIT: also makes sure that the file is newer than the build, however coarse the clock.
change() {
    sed -i "$2" "$1"
    until [ "$1" -nt build/art.pack ]; do touch "$1"; done
}

bakes "a.svg b.svg"
bakes ""
change art/b.svg s/7/8/
bakes "b.svg"
cp build/art.pack before.pack
change doodles.svg s/5/6/
bakes "a.svg"
if cmp -s before.pack build/art.pack; then echo "the cache hid a change to an imported sheet"; exit 1; fi
