#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build (which builds only the test programs).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check_layers.sh
jobs=$(nproc)
# Builds so that generated sources come out the same in every clone of a commit and the compiler
# cache can answer for them: a fixed hash seed for the QML compiler's tables, and the commit's time
# as the resource files' modification date. The tests themselves run with Qt's usual random seed.
epoch=$(git log -1 --format=%ct 2>/dev/null || echo 0)
build() { QT_HASH_SEED=0 SOURCE_DATE_EPOCH="$epoch" bash scripts/build.sh "$@"; }
ccache -z >/dev/null 2>&1 || true

build build
# The desktop entry and the AppStream data the install step puts on the system.
desktop-file-validate packaging/org.orvanti.Orvanti.desktop packaging/org.orvanti.Orvanti.krunner.desktop
appstreamcli validate --no-net build/packaging/org.orvanti.Orvanti.metainfo.xml
(cd build && ctest --output-on-failure -j "$jobs")
# Kills a writer at random moments over fresh, growing and upgrading files, for a bounded time.
bash scripts/crash_test.sh build --seconds 20
# Every screen of the screenshot tools in the pseudo locale: a text that shows without its marks is a
# literal that never went through qsTr()/tr().
bash scripts/pseudo_locale_check.sh build

ORVANTI_TARGETS="orvanti_tests orvanti_qml_tests" \
  build build-asan -DORVANTI_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
echo "ccache statistics of this run's builds:"
ccache -s 2>/dev/null || true
(cd build-asan && ctest --output-on-failure -j "$jobs")
