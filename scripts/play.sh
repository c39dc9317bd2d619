#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tablora. Settings and the club files are kept in
# the working directory the program is started from (here: ./play). An installed copy started
# from the desktop keeps them in ~/.local/share/tablora instead.
set -euo pipefail
cd "$(dirname "$0")/.."
export BUILD_DIR=${BUILD_DIR:-build}
bash scripts/build.sh
program=$(realpath "$BUILD_DIR/tablora")
mkdir -p play
cd play
exec "$program" "$@"
