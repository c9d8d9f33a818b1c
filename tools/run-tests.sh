#!/usr/bin/env bash
# Installs what is missing, builds with GCC and with Clang, and runs every
# test against both builds.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/install-deps.sh"
"$here/tools/build.sh"
"$here/tools/build.sh" clang
for dir in build build-clang; do
  echo "== tests of $dir"
  (cd "$here/$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 600)
done
