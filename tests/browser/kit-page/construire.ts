// Builds the kit's test page into a temporary folder and serves it on loopback.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { servirBuildTemporaire } from '../serveur';

const ici = path.dirname(fileURLToPath(import.meta.url));

export interface PageKit {
  url: string;
  fermer(): Promise<void>;
}

export async function servirPageKit(): Promise<PageKit> {
  const { build } = await import('vite');
  const react = (await import('@vitejs/plugin-react')).default;
  const sortie = fs.mkdtempSync(path.join(os.tmpdir(), 'page-kit-'));
  await build({
    configFile: false,
    root: ici,
    base: '/',
    logLevel: 'error',
    plugins: [react()],
    build: { outDir: sortie, emptyOutDir: true, target: 'es2022', assetsInlineLimit: 0 },
  });
  return servirBuildTemporaire(sortie);
}
