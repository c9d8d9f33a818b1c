#!/usr/bin/env bash
# Configures and builds: with GCC into build/ (the bundle and the sample
# archive land in build/app/), or with `tools/build.sh clang` into build-clang/.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dir="$here/build"
compilers=()
if [ "${1:-}" = clang ]; then
  dir="$here/build-clang"
  compilers=(-DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14)
fi
cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${compilers[@]}"
cmake --build "$dir" -j "$(nproc)"
