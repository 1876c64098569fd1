#!/usr/bin/env bash
# Installs what is missing, builds the program and its help (not the tests:
# scripts/prova.sh builds those), and starts the program in its working
# folder (VELTOPROG_LAVORO, by default ~/veltoprog), created when missing.
# The example tariff configuration files are placed there only when missing,
# so the user's own tables are never overwritten; the help pages and the
# technical notes, the program's own documents, follow the build
# (scripts/colloca.sh).
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
bash "$radice/scripts/installa.sh"
bash "$radice/scripts/compila.sh" --programma
lavoro=${VELTOPROG_LAVORO:-$HOME/veltoprog}
bash "$radice/scripts/colloca.sh" "$lavoro"
cd "$lavoro"
# The program itself enters the folder VELTOPROG_LAVORO names: named from
# here on, a relative name would lead it one folder further down.
VELTOPROG_LAVORO=$(pwd) exec "$radice/build/bin/veltoprog"
