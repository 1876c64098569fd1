#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Arguments go to the
# configure step (e.g. -DVELTO_WERROR=ON).
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
bash "$radice/scripts/installa.sh"
bash "$radice/scripts/compila.sh" "$@"
cd "$radice/build"
ctest --output-on-failure -j "$(nproc)"
