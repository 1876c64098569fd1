#!/usr/bin/env bash
# Configures and builds into build/ with every core. Arguments go to the
# configure step (e.g. -DVELTO_WERROR=ON).
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$radice" -B "$radice/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$radice/build" -j "$(nproc)"
