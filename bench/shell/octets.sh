#!/usr/bin/env bash
# Bulk bytes across the IPC channel: native peak memory per file size. Needs a test build:
#   bash bench/shell/octets.sh [build/Oravelis] [rounds]
# Runs under its own Xvfb display and session bus when none is given.
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- node bench/shell/octets.mjs "$@"
fi
exec node bench/shell/octets.mjs "$@"
