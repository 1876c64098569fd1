#!/usr/bin/env bash
# Start-up time and memory of the program against a bare Qt window
# (bench/avvio/nuda.cpp), on one private X server, the programs launched in
# turn, round after round: the time from launch until the main window is
# mapped across the whole screen (a bare window: until it is mapped), and
# the resident memory one second later. Two bare windows: as Qt leaves it
# (without a window manager, at its natural size) and across the whole
# screen, as the program places its own, with as many pixels to paint and
# keep as the program's.
#
#   bash bench/avvio.sh [GIRI]        from the project root, after a build:
#                                     GIRI rounds (10 unless given)
#   bash bench/avvio.sh --istruzioni  instead, the instructions each one runs
#                                     up to its first frame (valgrind), which
#                                     a busy machine does not change
#
# VELTOPROG names another build of the program. Needs Xvfb and xdotool
# (scripts/installa.sh) and, for --istruzioni, valgrind. Run by hand, not in
# CI: on a shared machine timings are noisy; compare figures of one run.
set -euo pipefail
progetto=$(pwd)
qui=$(cd "$(dirname "$0")" && pwd)
programma="${VELTOPROG:-$progetto/build/bin/veltoprog}"
[ -x "$programma" ] || { echo "avvio.sh: no $programma: build the program first" >&2; exit 1; }

# The bare window, built once beside the program's build.
costruzione="$progetto/build/bench-avvio"
cmake -S "$qui/avvio" -B "$costruzione" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$costruzione" -j 2 >/dev/null
nuda="$costruzione/nuda"

lavoro=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$lavoro"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$lavoro/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$lavoro/display" ] && break; sleep 0.1; done
[ -s "$lavoro/display" ] || { echo "avvio.sh: Xvfb does not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$lavoro/display")"
larghezza=1280

# The program works in a folder of its own with the example configuration.
mkdir "$lavoro/cartella"
cp "$progetto"/config/* "$lavoro/cartella/"
cd "$lavoro/cartella"

if [ "${1:-}" = "--istruzioni" ]; then
    command -v valgrind >/dev/null || { echo "avvio.sh: valgrind is missing" >&2; exit 1; }
    istruzioni() {
        VELTO_TRACCIA_AVVIO=esci valgrind --tool=callgrind --callgrind-out-file=/dev/null \
            --log-file="$lavoro/valgrind.%p" "$@" >/dev/null 2>&1 &
        local p=$!
        wait "$p" || true
        # The program's own process: a child it forks reports apart.
        awk '/I +refs:/ { gsub(",", "", $NF); print $NF }' "$lavoro/valgrind.$p"
    }
    "$programma" >/dev/null 2>&1 & p=$!; sleep 3; kill "$p"; wait "$p" 2>/dev/null || true  # first start
    ip=$(istruzioni "$programma")
    in=$(istruzioni "$nuda")
    is=$(istruzioni "$nuda" --schermo-intero)
    awk -v p="$ip" -v n="$in" -v s="$is" 'BEGIN {
        printf "instructions to the first frame: program %d, bare %d (%.2fx), bare across the screen %d (%.2fx)\n",
               p, n, p / n, s, p / s }'
    exit 0
fi

giri=${1:-10}

# visibile <title> <geometry pattern>: a window of that title is mapped with
# that geometry.
visibile() {
    local w
    for w in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        xdotool getwindowgeometry "$w"
    done | grep -q "$2"
}

# misura <name> <title> <geometry pattern> <command...>: one launch, one line.
misura() {
    local t0 t1 p n=0
    t0=$(date +%s%N)
    "${@:4}" >/dev/null 2>&1 &
    p=$!
    until visibile "$2" "$3"; do
        sleep 0.005
        n=$((n + 1))
        [ "$n" -lt 4000 ] || { echo "avvio.sh: $1 shows no window" >&2; kill "$p"; exit 1; }
    done
    t1=$(date +%s%N)
    sleep 1
    echo "$1 $(((t1 - t0) / 1000000)) ms $(awk '/^VmRSS/ { print $2 }' "/proc/$p/status") KiB"
    kill "$p"
    wait "$p" 2>/dev/null || true
}

# A first start of each, not measured: the program writes its data files,
# and every library comes into the page cache.
misura avvio "^VELTO 2002" "Geometry: ${larghezza}x" "$programma" >/dev/null
misura avvio "^NUDA$" "Geometry: " "$nuda" >/dev/null

for _ in $(seq "$giri"); do
    misura nuda "^NUDA$" "Geometry: " "$nuda"
    misura nuda-schermo "^NUDA$" "Geometry: ${larghezza}x" "$nuda" --schermo-intero
    misura programma "^VELTO 2002" "Geometry: ${larghezza}x" "$programma"
done | tee "$lavoro/misure"

awk '
    { tempi[$1] = tempi[$1] " " $2; memorie[$1] = memorie[$1] " " $4 }
    function mediana(valori,   v, n, i, j, x) {
        n = split(valori, v, " ")
        for (i = 2; i <= n; i++) {
            x = v[i] + 0
            for (j = i - 1; j >= 1 && v[j] + 0 > x; j--) v[j + 1] = v[j]
            v[j + 1] = x
        }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    END {
        tp = mediana(tempi["programma"]); mp = mediana(memorie["programma"])
        printf "medians: program %d ms, %d KiB\n", tp, mp
        split("nuda nuda-schermo", nude, " ")
        for (i = 1; i <= 2; i++) {
            tn = mediana(tempi[nude[i]]); mn = mediana(memorie[nude[i]])
            printf "  against %-12s %4d ms, %6d KiB: start-up %.2fx, memory %.2fx\n", nude[i], tn, mn, tp / tn, mp / mn
        }
    }' "$lavoro/misure"
