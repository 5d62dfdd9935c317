#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test the app, skipping those already present.
set -euo pipefail
PKGS=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtqml-workerscript qml6-module-qtquick-layouts qml6-module-qtquick-window
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel qml6-module-qtquick-shapes
  qml6-module-qttest qml6-module-qtqml qml6-module-qtqml-models qt6-qpa-plugins qml6-module-qt-labs-qmlmodels tzdata ccache
  libsqlite3-dev sqlite3 nlohmann-json3-dev libmd4c-dev libmd4c-html0
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-material-design-icons-iconfont fonts-dejavu-core fonts-noto-color-emoji
  xvfb xauth libgl1-mesa-dri imagemagick dbus dbus-daemon x11-utils libglib2.0-bin
  desktop-file-utils appstream
  libical-dev todoman taskwarrior
  qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools python3
  radicale xandikos vdirsyncer qtkeychain-qt6-dev
)
missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
