#!/usr/bin/env bash
# Prints the figures of the synchronisation panel in the desktop window (Xvfb):
# a backup folder of 200 dossiers × 30 generations compared with a local store
# of 190 of them, from the click on "Synchroniser" to the panel's list drawn,
# and the web process's peak resident memory meanwhile.
#   bash bench/sauvegarde/lancer.sh [build/Oravelis] [rounds]
# Needs a test build (-DORAVELIS_AUTOMATION=ON).
set -euo pipefail
cd "$(dirname "$0")/../.."
export BANC_BINAIRE="$(realpath "${1:-build/Oravelis}")"
export BANC_MANCHES="${2:-5}"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- npx vitest run --config bench/sauvegarde/vitest.config.ts --silent=false
fi
exec npx vitest run --config bench/sauvegarde/vitest.config.ts --silent=false
