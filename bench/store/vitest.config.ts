import { defineConfig } from 'vitest/config';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const ici = path.dirname(fileURLToPath(import.meta.url));

// Figures of the local store (not a timed test): run with bash bench/store/lancer.sh
export default defineConfig({
  root: ici,
  test: {
    include: ['*.mesure.ts'],
    environment: 'jsdom',
    testTimeout: 600_000,
  },
});
