#!/usr/bin/env bash
# Runs a widget test program on an X display of its own, as the user's
# desktop shows its windows: a new Xvfb of 1024 x 768 with no window manager,
# the program on Qt's X platform (xcb). The exit status is the program's.
# Needs Xvfb (scripts/installa.sh).
#   su_xvfb.sh <program> [arguments...]
set -u
tmp=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
pid_x=$!
trap 'kill "$pid_x" 2>/dev/null; wait "$pid_x" 2>/dev/null; rm -rf "$tmp"' EXIT
for (( i = 0; i < 100; i++ )); do
    [ -s "$tmp/display" ] && break
    sleep 0.2
done
if [ ! -s "$tmp/display" ]; then
    echo "Xvfb non parte" >&2
    exit 1
fi
DISPLAY=":$(head -n 1 "$tmp/display")" QT_QPA_PLATFORM=xcb "$@"
esito=$?
exit "$esito"
