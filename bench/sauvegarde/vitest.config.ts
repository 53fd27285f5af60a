import { defineConfig } from 'vitest/config';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const ici = path.dirname(fileURLToPath(import.meta.url));

// Figures of the synchronisation panel in the desktop window (not a timed test):
// run with bash bench/sauvegarde/lancer.sh
export default defineConfig({
  root: ici,
  test: {
    include: ['*.mesure.ts'],
    environment: 'node',
    testTimeout: 900_000,
    pool: 'forks',
  },
});
