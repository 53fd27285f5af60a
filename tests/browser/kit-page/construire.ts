// Builds the kit's test page into a temporary folder and serves it on loopback.
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const ici = path.dirname(fileURLToPath(import.meta.url));

const TYPES: Record<string, string> = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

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
  const serveur = http.createServer((req, res) => {
    const url = new URL(req.url ?? '/', 'http://x');
    let chemin = decodeURIComponent(url.pathname);
    if (chemin === '/') chemin = '/index.html';
    const fichier = path.join(sortie, path.normalize(chemin));
    if (!fichier.startsWith(sortie) || !fs.existsSync(fichier) || fs.statSync(fichier).isDirectory()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'content-type': TYPES[path.extname(fichier)] ?? 'application/octet-stream' });
    fs.createReadStream(fichier).pipe(res);
  });
  await new Promise<void>((ok) => serveur.listen(0, '127.0.0.1', () => ok()));
  const adresse = serveur.address();
  const port = typeof adresse === 'object' && adresse ? adresse.port : 0;
  return {
    url: `http://127.0.0.1:${port}/`,
    fermer: async () => {
      await new Promise<void>((ok) => serveur.close(() => ok()));
      fs.rmSync(sortie, { recursive: true, force: true });
    },
  };
}
