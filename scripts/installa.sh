#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, when missing
# (Clang too: CI builds everything with it as well as with GCC; clang-format
# for the layout check; Qt's Italian translation, which the program loads;
# openbox, the window manager some window tests run under; Ninja, which
# builds).
set -euo pipefail
pacchetti=(cmake ninja-build g++ clang clang-format make qt6-base-dev qt6-translations-l10n libgl-dev libgtest-dev
           libgmock-dev libbenchmark-dev fonts-dejavu-core xdg-utils xvfb xauth xdotool openbox locales)
# One question to the package manager for all of them (a query per package
# costs more than the rest of the start): a package it does not know, or
# knows but not installed, is missing.
declare -A installati=()
while read -r nome stato; do
  if [ "$stato" = 'install ok installed' ]; then installati[$nome]=1; fi
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${pacchetti[@]}" 2>/dev/null)
mancanti=()
for p in "${pacchetti[@]}"; do
  [ -n "${installati[$p]:-}" ] || mancanti+=("$p")
done
sudo=""
[ "$EUID" -eq 0 ] || sudo="sudo"
if [ ${#mancanti[@]} -gt 0 ]; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
fi
# The tests run under an Italian locale, to prove that no number text depends on it.
locali=$(locale -a 2>/dev/null || true)
if [[ $'\n'${locali,,}$'\n' != *$'\nit_it.utf8\n'* ]]; then
  $sudo sed -i 's/^# *it_IT.UTF-8 UTF-8/it_IT.UTF-8 UTF-8/' /etc/locale.gen
  $sudo locale-gen >/dev/null
fi
