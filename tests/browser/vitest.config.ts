import { defineConfig } from 'vitest/config';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const ici = path.dirname(fileURLToPath(import.meta.url));

// Screens in a real browser: Debian's Chromium driven by playwright-core, against
// the built interface served on loopback by globalSetup.
export default defineConfig({
  root: ici,
  test: {
    include: ['**/*.spec.ts'],
    environment: 'node',
    globalSetup: [path.join(ici, 'serveur.ts')],
    testTimeout: 60_000,
    hookTimeout: 60_000,
    fileParallelism: true,
    maxWorkers: 4,
  },
});
