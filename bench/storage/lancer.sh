#!/usr/bin/env bash
# Builds and runs the storage benchmarks; prints their figures.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake -S . -B build-banc -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-banc -j"$(nproc)" --target bench_stockage >/dev/null
./build-banc/storage/bench/bench_stockage "$@"
