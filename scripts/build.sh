#!/usr/bin/env bash
# Configures and builds one build directory: scripts/build.sh <dir> [extra cmake args...]
# Set ORVANTI_TARGETS to build only those targets (space-separated).
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1"; shift
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
targets=()
for t in ${ORVANTI_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
