import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const ici = path.dirname(fileURLToPath(import.meta.url));

// The built interface goes to ../dist by default (the folder the native build embeds);
// ORAVELIS_DIST lets the CMake build put it in its own binary folder.
export default defineConfig({
  root: ici,
  base: '/',
  envDir: path.resolve(ici, '..'),
  plugins: [react()],
  build: {
    outDir: process.env.ORAVELIS_DIST ?? path.resolve(ici, '../dist'),
    emptyOutDir: true,
    assetsInlineLimit: 0,
    modulePreload: { polyfill: false },
    target: 'es2022',
  },
  server: { port: 5173, strictPort: true, host: '127.0.0.1' },
});
