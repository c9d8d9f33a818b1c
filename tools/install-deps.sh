#!/usr/bin/env bash
# Installs, on Debian bookworm, whatever the build, the viewer and the tests
# need and is not there yet.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git clang-14
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6multimedia6 libgl-dev
  libsndfile1-dev libgif-dev libfontconfig-dev
  libgtest-dev libbenchmark-dev
  imagemagick poppler-utils xvfb xauth xdotool xclip libx11-dev libxcb-damage0-dev
  pulseaudio pulseaudio-utils
  fonts-dejavu-core fonts-liberation2
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
