#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in its working
# folder (VELTOPROG_LAVORO, by default ~/veltoprog), created when missing.
# The example tariff configuration files, the help pages and the technical
# notes are placed there only when missing (scripts/colloca.sh), so the
# user's own files are never overwritten.
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
bash "$radice/scripts/installa.sh"
bash "$radice/scripts/compila.sh"
lavoro=${VELTOPROG_LAVORO:-$HOME/veltoprog}
bash "$radice/scripts/colloca.sh" "$lavoro"
cd "$lavoro"
exec "$radice/build/bin/veltoprog"
