#!/usr/bin/env bash
# Start-up bench of the desktop shell. Needs a test build (ORAVELIS_AUTOMATION=ON):
#   cmake -S . -B build -DORAVELIS_AUTOMATION=ON && cmake --build build
#   bash bench/shell/banc.sh [build/Oravelis] [runs]
# Runs under its own Xvfb display and session bus when none is given.
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- node bench/shell/demarrage.mjs "$@"
fi
exec node bench/shell/demarrage.mjs "$@"
