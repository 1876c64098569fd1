#!/usr/bin/env bash
# The layout check of CI: every tracked C++ file as clang-format 14 lays it
# out with the root .clang-format. Names the files that differ and fails.
# --applica formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
formato=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$formato" ]; then
  echo "formato.sh: clang-format is missing (bash scripts/installa.sh installs it)" >&2
  exit 2
fi
if ! "$formato" --version | grep -q 'version 14\.'; then
  echo "formato.sh: $("$formato" --version) lays some lines out differently from version 14, which CI uses" >&2
fi
mapfile -d '' file < <(git ls-files -z '*.cpp' '*.h')
if [ "${1:-}" = "--applica" ]; then
  "$formato" -i --style=file "${file[@]}"
  exit 0
fi
if ! "$formato" --dry-run --Werror --style=file "${file[@]}" 2>/dev/null; then
  # Only the names: the full report of each line is one --dry-run away.
  for f in "${file[@]}"; do
    "$formato" --dry-run --Werror --style=file "$f" >/dev/null 2>&1 || echo "not formatted: $f"
  done
  echo "formato.sh: run 'bash scripts/formato.sh --applica' and commit the layout on its own" >&2
  exit 1
fi
