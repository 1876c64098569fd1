#!/usr/bin/env bash
# Places in the working folder LAVORO, created when missing, the files the
# program reads there but does not make: the example tariff configuration
# files of config/ and the help pages and technical notes that the build
# leaves in BUILD/aiuto (BUILD is build/ unless given). A name already in the
# folder, even a dangling link, is never written: the user's own tables and
# pages stay as they are.
#   bash scripts/colloca.sh LAVORO [BUILD]
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
lavoro=$1
costruzione=${2:-$radice/build}
mkdir -p "$lavoro"
for file in "$radice"/config/*.CFG "$costruzione"/aiuto/*; do
  [ -f "$file" ] || continue
  destinazione=$lavoro/$(basename "$file")
  [ -e "$destinazione" ] || [ -L "$destinazione" ] || cp -- "$file" "$destinazione"
done
