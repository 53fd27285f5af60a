import { defineConfig } from 'vitest/config';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const ici = path.dirname(fileURLToPath(import.meta.url));

// Figures of the calculation engine (not a timed test): run with bash bench/model/lancer.sh
export default defineConfig({
  root: ici,
  test: {
    include: ['*.mesure.ts'],
    environment: 'node',
    testTimeout: 600_000,
    pool: 'forks',
  },
});
