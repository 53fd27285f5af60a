#!/usr/bin/env bash
# Installs what is missing, builds everything (test build) and runs every test:
# C++ (CTest), interface logic (Vitest), screens in Chromium, the desktop window
# under Xvfb through WebKitWebDriver. Ends non-zero on the first failing group.
set -euo pipefail
cd "$(dirname "$0")/.."
bash outils/installer.sh

export ORAVELIS_DIST="$PWD/build/dist"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DORAVELIS_AUTOMATION=ON
cmake --build build -j"$(nproc)"

echo "== Types (tsc)"
npx tsc -p web/tsconfig.json --noEmit
npx tsc -p tests/desktop/tsconfig.json
npx tsc -p tests/browser/tsconfig.json

echo "== C++ (CTest)"
ctest --test-dir build --output-on-failure -j"$(nproc)"

echo "== Interface (Vitest)"
npx vitest run --config web/vitest.config.ts --passWithNoTests
for z in Europe/Paris America/New_York Asia/Tokyo; do TZ=$z npx vitest run --config web/vitest.config.ts screens/calendrier screens/carte; done

echo "== Écrans (Chromium)"
# A run that has not ended after 25 minutes (it takes about 5) has a test file stalled
# without any timeout firing (seen once: a worker waiting on its runner, no browser open);
# it is stopped and run once more. A failing test fails at once, without a second run.
ecrans() { timeout 25m npx vitest run --config tests/browser/vitest.config.ts --passWithNoTests; }
rc=0
ecrans || rc=$?
if [ "$rc" -eq 124 ]; then
  echo "== Écrans (Chromium) : arrêtés après 25 minutes sans fin, seconde passe"
  rc=0
  ecrans || rc=$?
fi
[ "$rc" -eq 0 ] || exit "$rc"

if [ -f tests/desktop/vitest.config.ts ]; then
  echo "== Fenêtre de bureau (Xvfb + WebKitWebDriver)"
  xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- \
    npx vitest run --config tests/desktop/vitest.config.ts --passWithNoTests
fi
echo "Tous les tests sont passés."
