import { defineConfig } from 'vitest/config';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const ici = path.dirname(fileURLToPath(import.meta.url));

// The real window under Xvfb through WebKitWebDriver. One application at a time:
// the single-instance guard is per session bus, which the test files share.
export default defineConfig({
  root: ici,
  test: {
    include: ['**/*.spec.ts'],
    environment: 'node',
    testTimeout: 90_000,
    hookTimeout: 60_000,
    fileParallelism: false,
    maxWorkers: 1,
  },
});
