#!/usr/bin/env bash
# Runs a widget test program on an X display of its own, as the user's
# desktop shows its windows: a new Xvfb of 1024 x 768, with no window
# manager, or with openbox (--openbox), which frames the windows and
# maximises and restores them as a desktop does; the program on Qt's X
# platform (xcb). The exit status is the program's.
# Needs Xvfb, and openbox for --openbox (scripts/installa.sh).
#   su_xvfb.sh [--openbox] <program> [arguments...]
set -u
gestore=0
if [ "${1:-}" = "--openbox" ]; then
    gestore=1
    shift
fi
tmp=$(mktemp -d)
pid_g=""
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
pid_x=$!
trap '[ -n "$pid_g" ] && kill "$pid_g" 2>/dev/null; kill "$pid_x" 2>/dev/null; wait 2>/dev/null; rm -rf "$tmp"' EXIT
for (( i = 0; i < 100; i++ )); do
    [ -s "$tmp/display" ] && break
    sleep 0.2
done
if [ ! -s "$tmp/display" ]; then
    echo "Xvfb non parte" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$tmp/display")"
if [ "$gestore" -eq 1 ]; then
    # openbox runs its start-up command once it manages the display.
    openbox --startup "touch $tmp/gestore" >/dev/null 2>&1 &
    pid_g=$!
    for (( i = 0; i < 100; i++ )); do
        [ -e "$tmp/gestore" ] && break
        sleep 0.2
    done
    if [ ! -e "$tmp/gestore" ]; then
        echo "openbox non parte" >&2
        exit 1
    fi
fi
QT_QPA_PLATFORM=xcb "$@"
esito=$?
exit "$esito"
