#!/usr/bin/env bash
# Configures the project as a subdirectory of another CMake project and checks that the compiler
# launcher and the compiler cache's base folder come from this project's folder, not the outer one.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/outer"
cat > "$work/outer/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(outer LANGUAGES CXX)
add_subdirectory("$source_dir" orvanti)
CMAKE
cmake -S "$work/outer" -B "$work/build" -G Ninja -DORVANTI_BUILD_TESTS=OFF >"$work/configure.log" 2>&1 || {
    cat "$work/configure.log"
    echo "FAIL: the project does not configure as a subdirectory"
    exit 1
}
rules="$work/build/CMakeFiles/rules.ninja"
if ! command -v ccache >/dev/null; then
    echo "SKIP: no ccache, so no compiler launcher to check"
    exit 0
fi
status=0
grep -q "sh $source_dir/cmake/compiler_launcher.sh" "$rules" ||
    { echo "FAIL: the compiler launcher is not this project's cmake/compiler_launcher.sh"; status=1; }
grep -q "CCACHE_BASEDIR=$source_dir " "$rules" ||
    { echo "FAIL: the compiler cache's base folder is not this project's folder"; status=1; }
if grep -q "$work/outer/cmake/compiler_launcher.sh" "$rules"; then
    echo "FAIL: the launcher is looked for in the outer project"
    status=1
fi
[ -d "$work/build/orvanti/qml/Orvanti" ] ||
    { echo "FAIL: the QML module is not written below this project's build folder"; status=1; }
[ "$status" -eq 0 ] && echo "subdirectory build configured with this project's launcher"
exit "$status"
