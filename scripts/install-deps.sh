#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Only packages
# that are missing are installed, so a second run costs a dpkg query.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config mold
  qtbase5-dev qtbase5-dev-tools libqt5svg5-dev qttools5-dev-tools
  libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libeigen3-dev libfftw3-dev libnlopt-cxx-dev
  libvtk9-dev libvtk9-qt-dev
  xvfb xauth libx11-dev xdotool python3 clang-format
  adwaita-icon-theme fonts-dejavu-core fonts-dejavu-extra
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "error: packages are missing and this script is not running as root" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
