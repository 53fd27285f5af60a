#!/usr/bin/env bash
# Builds and runs the storage benchmarks; prints their figures.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake -S . -B build-b -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-b -j"$(nproc)" --target bench_stockage >/dev/null
./build-b/storage/bench/bench_stockage "$@"
