#!/usr/bin/env bash
# Installs what is missing, builds with GCC and with Clang, and runs every
# test against both builds, with a sound server of their own running (a
# PulseAudio null sink) as a user's desktop has one.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/install-deps.sh"
"$here/tools/build.sh"
"$here/tools/build.sh" clang

sound=$(mktemp -d)
server=""
stop_server() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$sound"
}
trap stop_server EXIT
"$here/tools/sound-server.sh" "$sound" &
server=$!
for _ in $(seq 100); do
  PULSE_SERVER="unix:$sound/runtime/native" pactl info >/dev/null 2>&1 && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
PULSE_SERVER="unix:$sound/runtime/native" pactl info >/dev/null \
  || { echo "the sound server did not start" >&2; exit 1; }
# The tests that play through a sound server use this one, and fail rather
# than skip when there is none.
export ZUB_TEST_PULSE_SERVER="unix:$sound/runtime/native"
export ZUB_REQUIRE_SOUND_SERVER=1

for dir in build build-clang; do
  echo "== tests of $dir"
  (cd "$here/$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 600)
done
