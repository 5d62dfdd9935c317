#!/usr/bin/env bash
# Builds the app and makes the Debian package in ./build: scripts/package.sh
# Install it with: sudo apt install ./build/orvanti_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
if ! dpkg-query -W -f='${Status}' dpkg-dev 2>/dev/null | grep -q "install ok installed"; then
  SUDO=""; if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends dpkg-dev
fi
ORVANTI_TARGETS="orvanti" bash scripts/build.sh build
(cd build && cpack -G DEB)
