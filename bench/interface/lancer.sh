#!/usr/bin/env bash
# Interface benches (figures, not tests):
#   bash bench/interface/lancer.sh ouverture            sizes and first frame of the opening (Chromium)
#   bash bench/interface/lancer.sh pastille [n] [Mo]    keystroke → save pill "saved", 4 MB store (Chromium)
#   bash bench/interface/lancer.sh accueil [binaire] [n] desktop cold start to the home with 50 dossiers (Xvfb)
#   bash bench/interface/lancer.sh pastille-bureau [binaire] [n] [Mo]   the pill measure in the desktop window (Xvfb)
#   bash bench/interface/lancer.sh sobriete [binaire] [n]   rest, sober rendering and start in the desktop window (Xvfb)
#   bash bench/interface/lancer.sh demarrage [binaire] [n]  cold start to the home, from process start and through the driver (Xvfb)
#   bash bench/interface/lancer.sh ouverture-bureau [binaire ...] [n]  click on the ten-year dossier → its dashboard drawn (Xvfb)
# The Chromium benches build the interface into ORAVELIS_DIST (default /tmp/dist-banc) first;
# the desktop one needs a test build (-DORAVELIS_AUTOMATION=ON), build/Oravelis by default.
set -euo pipefail
cd "$(dirname "$0")/../.."
quoi="${1:-pastille}"
shift || true
case "$quoi" in
  ouverture | pastille)
    export ORAVELIS_DIST="${ORAVELIS_DIST:-/tmp/dist-banc}"
    npx vite build --config web/vite.config.ts --logLevel warn
    if [ "$quoi" = ouverture ]; then exec node bench/interface/mesurer.mjs "$@"; fi
    exec node bench/interface/pastille.mjs "$@"
    ;;
  accueil | pastille-bureau | sobriete | demarrage)
    script=bench/interface/accueil-bureau.mjs
    if [ "$quoi" = pastille-bureau ]; then script=bench/interface/pastille-bureau.mjs; fi
    if [ "$quoi" = sobriete ]; then script=bench/interface/sobriete-bureau.mjs; fi
    if [ "$quoi" = demarrage ]; then script=bench/interface/demarrage-bureau.mjs; fi
    if [ -z "${DISPLAY:-}" ]; then
      exec xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- node "$script" "$@"
    fi
    exec node "$script" "$@"
    ;;
  ouverture-bureau)
    if [ -z "${DISPLAY:-}" ]; then
      exec xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- node bench/interface/ouverture-bureau.mjs "$@"
    fi
    exec node bench/interface/ouverture-bureau.mjs "$@"
    ;;
  *)
    echo "usage : $0 ouverture|pastille|accueil|pastille-bureau|sobriete|demarrage|ouverture-bureau [arguments]" >&2
    exit 2
    ;;
esac
