#!/usr/bin/env bash
# Configures and builds into build/ with every core. Arguments go to the
# configure step (e.g. -DVELTO_WERROR=ON). With --programma first, only the
# program and the help it places in the working folder are built, as the
# start command needs; without it, everything, the tests included.
#   bash scripts/compila.sh [--programma] [configure arguments...]
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
bersagli=()
if [ "${1:-}" = --programma ]; then
  shift
  bersagli=(--target veltoprog velto_aiuto)
fi
cmake -S "$radice" -B "$radice/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$radice/build" -j "$(nproc)" "${bersagli[@]}"
