#!/usr/bin/env bash
# Runs a PulseAudio sound server of the tests' own in the foreground, until
# it is ended (SIGTERM): one null sink, "zub_null", which plays in real time
# into nothing and whose monitor can be recorded; clients reach it at
# unix:FOLDER/runtime/native. Everything it keeps lies in FOLDER, so it
# needs no user session, no session bus and no login, and runs as root.
#
# Usage: tools/sound-server.sh FOLDER
set -euo pipefail
folder=${1:?usage: sound-server.sh FOLDER}
mkdir -p "$folder/runtime" "$folder/home"
chmod 700 "$folder/runtime" "$folder/home"
exec env -u DISPLAY -u WAYLAND_DISPLAY -u PULSE_SERVER \
  HOME="$folder/home" XDG_RUNTIME_DIR="$folder/runtime" XDG_CONFIG_HOME="$folder/home/.config" \
  DBUS_SESSION_BUS_ADDRESS=disabled: DBUS_SYSTEM_BUS_ADDRESS=disabled: \
  pulseaudio --daemonize=no --system=no --use-pid-file=no --exit-idle-time=-1 \
    --realtime=no --high-priority=no --disallow-exit -n --log-target=stderr --log-level=error \
    --load="module-null-sink sink_name=zub_null" \
    --load="module-native-protocol-unix socket=$folder/runtime/native auth-anonymous=1"
