#!/usr/bin/env bash
# Installs what a fresh Debian 12 or 13 machine lacks to build, test and package the
# application: Debian packages through apt (sudo is asked for them only when not root),
# a Node.js recent enough for the interface's build, and the npm dependencies.
# Run it as your normal user, not as root: the build and the application's data belong
# to the user who runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=node.sh
source outils/node.sh

PAQUETS=(
  build-essential cmake pkg-config dpkg-dev file
  libgtk-3-dev libwebkit2gtk-4.1-dev libbrotli-dev nlohmann-json3-dev libgtest-dev
  nodejs npm
  xvfb xauth dbus dbus-x11 webkit2gtk-driver chromium xdotool x11-utils
  unzip zip libarchive-tools python3 poppler-utils desktop-file-utils librsvg2-common
  # Fonts for every script of the language table: Latin, Greek and Cyrillic (DejaVu),
  # Arabic, Devanagari and Tamil (Noto), Chinese (Noto CJK), and the colour emoji.
  fonts-dejavu-core fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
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
  echo "Installation de ${#a_installer[@]} paquets Debian manquants et de leurs dépendances"
  echo "(sur une machine neuve : environ 1 200 paquets, 3 à 5 minutes) : ${a_installer[*]}"
  # A busy dpkg lock (another apt, the automatic updates) is waited for, not a failure.
  ATTENTE=(-o DPkg::Lock::Timeout=600)
  $SUDO apt-get "${ATTENTE[@]}" update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get "${ATTENTE[@]}" install -y -q "${a_installer[@]}"
fi

assurer_node

if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  echo "Installation des dépendances npm de l'interface…"
  npm ci --no-audit --no-fund
fi
