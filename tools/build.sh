#!/usr/bin/env bash
# Configures (once) and builds with Ninja: with GCC into build/ (the bundle
# and the sample archive land in build/app/), or with `tools/build.sh clang`
# into build-clang/ (`tools/build.sh gcc` names the first). Further
# arguments name the targets to build; none builds everything.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dir="$here/build"
compilers=()
case "${1:-}" in
  clang)
    shift
    dir="$here/build-clang"
    compilers=(-DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14)
    ;;
  gcc) shift ;;
esac
# A folder configured for another generator cannot be reused by Ninja.
if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt"; then
  rm -rf "$dir"
fi
# Once configured, the build itself reconfigures when a CMakeLists.txt changes.
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${compilers[@]}"
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
