#!/usr/bin/env bash
# Prints the figures of the complete-dossier archive: writing and reading an
# archive of 100 MB of documents against a plain copy of the same bytes, and
# the peak memory of the process while doing it.
set -euo pipefail
cd "$(dirname "$0")/../.."
npx vitest run --config bench/formats/vitest.config.ts --silent=false
