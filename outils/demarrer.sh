#!/usr/bin/env bash
# Installs what is missing, builds the application and starts it.
# Run it as your normal user: sudo is asked for the Debian packages only.
set -euo pipefail
cd "$(dirname "$0")/.."
bash outils/installer.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Aucun écran n'est disponible (ni DISPLAY ni WAYLAND_DISPLAY) : l'application est construite" >&2
  echo "mais ne peut pas s'ouvrir ici. Pour la lancer dans un écran virtuel :" >&2
  echo "  xvfb-run -a ./build/Oravelis" >&2
  exit 1
fi
exec ./build/Oravelis
