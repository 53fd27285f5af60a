#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build and test the application.
set -euo pipefail
cd "$(dirname "$0")/.."

PAQUETS=(
  build-essential cmake pkg-config
  libgtk-3-dev libwebkit2gtk-4.1-dev libbrotli-dev nlohmann-json3-dev libgtest-dev
  nodejs npm
  xvfb xauth dbus dbus-x11 webkit2gtk-driver chromium xdotool x11-utils
  unzip zip libarchive-tools python3 fonts-dejavu-core fonts-noto-color-emoji
)
manquants=()
for p in "${PAQUETS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
# node may come from elsewhere than Debian's package
if command -v node >/dev/null && command -v npm >/dev/null; then
  manquants=("${manquants[@]/nodejs}"); manquants=("${manquants[@]/npm}")
fi
a_installer=()
for p in "${manquants[@]}"; do [ -n "$p" ] && a_installer+=("$p"); done
if [ ${#a_installer[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${a_installer[@]}"
fi

# Vite 8 wants Node.js 20.19 or later (Debian 12's own package is 18).
if ! node -e 'const [a, b] = process.versions.node.split(".").map(Number); process.exit(a > 20 || (a === 20 && b >= 19) ? 0 : 1)'; then
  echo "Node.js $(node -v) est trop ancien : il faut la version 20.19 ou plus récente." >&2
  exit 1
fi

if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund
fi
