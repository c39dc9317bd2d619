#!/usr/bin/env bash
# Installs what is missing, then configures and builds Tablora into ./build (or $BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
WERROR=OFF
if [ -n "${CI:-}" ]; then WERROR=ON; fi
cmake -S . -B "$BUILD_DIR" -G Ninja -DTABLORA_WERROR=${TABLORA_WERROR:-$WERROR} "$@"
cmake --build "$BUILD_DIR" -j "$(nproc)"
