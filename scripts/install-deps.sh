#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run, test and benchmark.
# Safe to run again: only what is missing is installed.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config git
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # Qt 6 widgets and multimedia (real windows and sound)
  qt6-base-dev qt6-multimedia-dev libqt6multimedia6 libgl-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # password digests (PBKDF2-HMAC-SHA-256) and the salt
  libssl-dev
  # fonts the forms ask for: Arial, Times New Roman, MS Sans Serif stand-ins
  fonts-liberation fonts-dejavu-core
  # the about boxes' display face: Z003
  fonts-urw-base35
  # Qt's own translations: the standard dialogs in Danish and German
  qt6-translations-l10n
  # the dictionaries the shipped word lists are built from
  wdanish wngerman wamerican wbritish
  # looking at the games as a player would: a virtual display, clicks, screenshots
  xvfb xauth xdotool x11-utils imagemagick openbox xclip
  # the start-up watcher (tools/startup_watch.c): Xlib and its shared-memory images
  libx11-dev libxext-dev
  # python3 runs the data tools
  python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
