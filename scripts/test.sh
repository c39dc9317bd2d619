#!/usr/bin/env bash
# Installs what is missing, builds everything (benchmarks included, warnings as errors) and runs
# every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
TABLORA_WERROR=ON bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"
