#!/usr/bin/env bash
# Remakes the program's media in resources/: builds make_pictures and draws
# the 22 pictures, then runs tools/make_sounds.sh for the sounds when present.
#
#   tools/make_media.sh [BUILD_DIR]
#
# Without BUILD_DIR the tool is built in a temporary folder that is removed
# afterwards; a given BUILD_DIR is configured only if it is not yet.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [[ $# -ge 1 ]]; then
    build=$1
else
    build=$(mktemp -d)
    trap 'rm -rf "$build"' EXIT
fi

if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$build" -DZUB_BUILD_TESTS=OFF -DZUB_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target make_pictures -j"$(nproc)"
QT_QPA_PLATFORM=offscreen "$build/tools/make_pictures" "$root/resources"
echo "make_media: pictures written to $root/resources"

if [[ -f "$root/tools/make_sounds.sh" ]]; then
    bash "$root/tools/make_sounds.sh"
fi
