#!/usr/bin/env bash
# Places in the working folder LAVORO, created when missing, the files the
# program reads there but does not make, from the repository and from
# BUILD/aiuto (BUILD is build/ unless given):
# - the example tariff configuration files of config/, only when the folder
#   has no file of that name (not even a dangling link): they become the
#   user's own tables, never overwritten;
# - the help pages and technical notes of the build, the program's own
#   documents: placed when missing and replaced when the build's copy
#   differs, so that they always describe the program that starts. A page is
#   replaced whole: copied to a temporary name in the folder, then renamed
#   over the old one (a link in its place is replaced, never written
#   through).
# Nothing else in the folder (cases, statements, settings) is touched.
# A folder already up to date costs one program run: the pages of the build
# and of the folder are compared in one pass by their SHA-256 digests.
#   bash scripts/colloca.sh LAVORO [BUILD]
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
lavoro=$1
costruzione=${2:-$radice/build}
[ -d "$lavoro" ] || mkdir -p "$lavoro"
for file in "$radice"/config/*.CFG; do
  [ -f "$file" ] || continue
  destinazione=$lavoro/${file##*/}
  [ -e "$destinazione" ] || [ -L "$destinazione" ] || cp -- "$file" "$destinazione"
done
# The build's pages, and those of the folder that are plain files (a link
# or a missing page is placed anew without a look).
pagine=()
presenti=()
for file in "$costruzione"/aiuto/*; do
  [ -f "$file" ] || continue
  destinazione=$lavoro/${file##*/}
  if [ -d "$destinazione" ] && [ ! -L "$destinazione" ]; then
    echo "colloca.sh: $destinazione è una cartella, la guida ${file##*/} non è aggiornata" >&2
    continue
  fi
  pagine+=("$file")
  [ ! -f "$destinazione" ] || [ -L "$destinazione" ] || presenti+=("$destinazione")
done
[ ${#pagine[@]} -gt 0 ] || exit 0
# Each file named with its digest; one that cannot be read has none, and is
# not taken as equal to anything.
declare -A impronte=()
while IFS= read -r -d '' riga; do
  impronte[${riga:66}]=${riga:0:64}
done < <(sha256sum --zero -- "${pagine[@]}" "${presenti[@]}" 2>/dev/null)
temporaneo=""
trap '[ -z "$temporaneo" ] || rm -f -- "$temporaneo"' EXIT
for file in "${pagine[@]}"; do
  nome=${file##*/}
  destinazione=$lavoro/$nome
  impronta=${impronte[$file]:-}
  [ -n "$impronta" ] && [ "${impronte[$destinazione]:-}" = "$impronta" ] && continue
  temporaneo=$lavoro/.$nome.colloca.$$
  rm -f -- "$temporaneo"
  # A folder that takes no file keeps the old page; the program then says why.
  if ! { cp -- "$file" "$temporaneo" && mv -f -T -- "$temporaneo" "$destinazione"; }; then
    rm -f -- "$temporaneo"
    echo "colloca.sh: la guida $nome non è aggiornata in $lavoro" >&2
  fi
  temporaneo=""
done
