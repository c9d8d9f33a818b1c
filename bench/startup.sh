#!/usr/bin/env bash
# Start-up as a user sees it: the time from the process start to the first
# drawing into its window (an X Damage event), for the built program and for
# a bare Qt program showing a QMainWindow of 600 x 469, both under one Xvfb,
# in 15 interleaved pairs. Prints each median and the ratio (goal: 1.3).
# The program starts as a first run does: no preferences file (sounds on).
#
# Usage: bench/startup.sh [BUILD_DIR]   (default: build beside this folder)
# Needs: xvfb, g++, pkg-config, Qt 6 Widgets and libxcb-damage0-dev.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
app="$build/app/TapvaneQuorl/bin/tapvane-quorl"
pairs=15
[ -x "$app" ] || { echo "no program at $app: build it first" >&2; exit 1; }

work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

g++ -O2 -fPIC "$here/startup/bare_window.cpp" -o "$work/bare_window" $(pkg-config --cflags --libs Qt6Widgets)
gcc -O2 "$here/startup/first_paint.c" -o "$work/first_paint" $(pkg-config --cflags --libs xcb xcb-damage)

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb
unset SESSION_MANAGER

once() { # program -> milliseconds to its first paint, from a fresh config folder
  rm -rf "$work/config" && mkdir -p "$work/config"
  XDG_CONFIG_HOME="$work/config" "$work/first_paint" "$1"
}

# One start of each first, not counted: the disk cache and fonts settle.
once "$work/bare_window" >/dev/null
once "$app" >/dev/null

: >"$work/bare.txt"
: >"$work/main.txt"
for i in $(seq "$pairs"); do
  if ((i % 2)); then
    once "$work/bare_window" >>"$work/bare.txt"
    once "$app" >>"$work/main.txt"
  else
    once "$app" >>"$work/main.txt"
    once "$work/bare_window" >>"$work/bare.txt"
  fi
done

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
bare=$(median "$work/bare.txt")
main=$(median "$work/main.txt")
echo "bare window first paint: median $bare ms over $pairs starts ($(sort -n "$work/bare.txt" | tr '\n' ' '))"
echo "main window first paint: median $main ms over $pairs starts ($(sort -n "$work/main.txt" | tr '\n' ' '))"
awk -v m="$main" -v b="$bare" 'BEGIN { printf "ratio (main / bare): %.2f (goal 1.30)\n", m / b }'
