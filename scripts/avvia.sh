#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in its working
# folder (VELTOPROG_LAVORO, by default ~/veltoprog), created when missing.
# The example tariff configuration files are copied there only when missing,
# so the user's own figures are never overwritten.
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
bash "$radice/scripts/installa.sh"
bash "$radice/scripts/compila.sh"
lavoro=${VELTOPROG_LAVORO:-$HOME/veltoprog}
mkdir -p "$lavoro"
for cfg in "$radice"/config/*.CFG; do
  [ -e "$cfg" ] || continue
  [ -e "$lavoro/$(basename "$cfg")" ] || cp "$cfg" "$lavoro/"
done
cd "$lavoro"
exec "$radice/build/bin/veltoprog"
