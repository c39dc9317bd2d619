#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tablora. Settings and the club files are kept in
# the working directory the program is started from (here: ./play).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
mkdir -p play
cd play
exec ../build/tablora "$@"
