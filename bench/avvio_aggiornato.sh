#!/usr/bin/env bash
# The start command on a tree already built: the time from `bash
# scripts/avvia.sh` until the program's first window (the splash) is mapped,
# on a private X server, GIRI rounds, and the median. The install check, the
# build with nothing to do and the placing of the help are all inside it, as
# the user waits for them.
#
#   bash bench/avvio_aggiornato.sh [GIRI]   from the project root (5 unless given)
#
# The tree is brought up to date first (one start, not measured). Needs Xvfb
# and xdotool (scripts/installa.sh). Run by hand, not in CI: on a shared
# machine timings are noisy.
set -euo pipefail
progetto=$(pwd)
giri=${1:-5}
[ -f "$progetto/scripts/avvia.sh" ] || { echo "avvio_aggiornato.sh: run it from the project root" >&2; exit 1; }

lavoro=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$lavoro"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$lavoro/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$lavoro/display" ] && break; sleep 0.1; done
[ -s "$lavoro/display" ] || { echo "avvio_aggiornato.sh: Xvfb does not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$lavoro/display")"
export VELTOPROG_LAVORO=$lavoro/cartella

# misura: one start, its milliseconds up to the first window of the program.
misura() {
    local t0 t1 p n=0
    t0=$(date +%s%N)
    setsid bash "$progetto/scripts/avvia.sh" >"$lavoro/uscita" 2>&1 &
    p=$!
    until xdotool search --onlyvisible --classname veltoprog >/dev/null 2>&1; do
        sleep 0.005
        n=$((n + 1))
        if [ "$n" -ge 60000 ]; then
            echo "avvio_aggiornato.sh: no window; the start said:" >&2
            cat "$lavoro/uscita" >&2
            kill -- -"$p" 2>/dev/null
            exit 1
        fi
    done
    t1=$(date +%s%N)
    kill -- -"$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
    echo $(((t1 - t0) / 1000000))
}

misura >/dev/null  # brings the tree up to date and fills the page cache
for _ in $(seq "$giri"); do
    misura
done | tee "$lavoro/misure" | sed 's/$/ ms/'
sort -n "$lavoro/misure" | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "median: %d ms from the start command to the first window\n", m }'
