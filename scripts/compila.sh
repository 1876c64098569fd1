#!/usr/bin/env bash
# Configures and builds into build/ with Ninja. Arguments go to the configure
# step (e.g. -DVELTO_WERROR=ON). With --programma first, only the program and
# the help it places in the working folder are built, as the start command
# needs; without it, everything, the tests included.
#   bash scripts/compila.sh [--programma] [configure arguments...]
# The jobs are as many as the cores, or CMAKE_BUILD_PARALLEL_LEVEL when set.
#
# A tree already configured and built does no work here: with no configure
# arguments the configure step is left to Ninja, which runs it again only
# when a CMakeLists.txt has changed or a folder's list of sources has, so an
# up-to-date tree is checked in a fraction of a second. A build folder that an
# earlier generator made (make) is taken over by Ninja: its cache, which names
# that generator, is dropped and the folder configured anew, its objects
# rebuilt once.
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
costruzione=$radice/build
bersagli=()
if [ "${1:-}" = --programma ]; then
  shift
  bersagli=(veltoprog velto_aiuto)
fi
cache=$costruzione/CMakeCache.txt
if [ -f "$cache" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
  rm -rf -- "$cache" "$costruzione/CMakeFiles"
fi
if [ $# -gt 0 ] || [ ! -f "$costruzione/build.ninja" ]; then
  cmake -S "$radice" -B "$costruzione" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
fi
# Ninja itself, not through cmake --build, which would double the time of
# a build with nothing to do.
cd "$costruzione"
ninja -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${bersagli[@]}"
