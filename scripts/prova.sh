#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Arguments go to the
# configure step (e.g. -DVELTO_WERROR=ON).
# With --sanitizzatori first, the check before a change to the window kit
# (tests/support/): every test built with the address and undefined-behaviour
# sanitizers, by GCC into build-asan/ and by Clang into build-asan-clang/,
# and each run three times over, in a new order every time; the first error
# stops it.
#   bash scripts/prova.sh [--sanitizzatori] [configure arguments...]
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
bash "$radice/scripts/installa.sh"
if [ "${1:-}" = --sanitizzatori ]; then
  shift
  # No leak check: the shared window instances live, never freed, to the end.
  export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  sanitizzatori=-fsanitize=address,undefined
  prova_in() {  # the build folder, then the configure arguments
    local costruzione=$radice/$1
    shift
    cmake -S "$radice" -B "$costruzione" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      "-DCMAKE_CXX_FLAGS=$sanitizzatori -fno-omit-frame-pointer" "-DCMAKE_EXE_LINKER_FLAGS=$sanitizzatori" \
      "-DCMAKE_SHARED_LINKER_FLAGS=$sanitizzatori" "$@" >/dev/null
    ninja -C "$costruzione" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
    (cd "$costruzione" && ctest --output-on-failure -j "$(nproc)" --repeat until-fail:3)
  }
  prova_in build-asan "$@"
  prova_in build-asan-clang -DCMAKE_CXX_COMPILER=clang++ "$@"
  exit 0
fi
bash "$radice/scripts/compila.sh" "$@"
cd "$radice/build"
ctest --output-on-failure -j "$(nproc)"
