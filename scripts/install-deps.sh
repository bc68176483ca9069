#!/usr/bin/env bash
# Installs the Debian packages Velmora needs to build, run and test, when they are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-svg-dev libqt6svg6 libxcb1-dev
  libfluidsynth-dev timgm6mb-soundfont libsndfile1-dev libpulse-dev libasound2-dev
  libgtest-dev libbenchmark-dev libssl-dev nlohmann-json3-dev
  xvfb xauth x11-utils xdotool imagemagick
  dbus dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools qt6-translations-l10n
  pulseaudio pulseaudio-utils
  desktop-file-utils appstream dpkg-dev lintian
  clang-14 libclang-rt-14-dev clang-format-14
)
# Only the asset generators need these; `--tools` adds them.
if [[ "${1:-}" == "--tools" ]]; then
  packages+=(abcmidi sox)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing missing Debian packages: ${missing[*]}"
  if [[ $(id -u) -ne 0 ]]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
