#!/usr/bin/env bash
# Prints the figures of the local store: save and mirror times for 50 dossiers
# of five years, and how many such dossiers fit in WebKitGTK's quota.
set -euo pipefail
cd "$(dirname "$0")/../.."
npx vitest run --config bench/store/vitest.config.ts --silent=false
