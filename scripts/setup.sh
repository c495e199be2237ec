#!/usr/bin/env bash
# Installs what building, running and testing Tesseram needs on Debian 12. Quiet and quick
# when everything is already there.
set -euo pipefail

packages=(
  cmake ninja-build pkg-config g++ clang libclang-rt-14-dev
  qt6-base-dev libgl-dev liblcms2-dev qt6-image-formats-plugins libuchardet-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-liberation2 fonts-konatu fonts-motoya-l-maruberi qt6-translations-l10n
  xvfb xauth xdotool x11-utils imagemagick xclip openbox
  desktop-file-utils appstream lintian dpkg-dev fakeroot file
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
