// Serves the built interface (ORAVELIS_DIST, default build/dist) on a loopback port
// for the browser tests.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import type { TestProject } from 'vitest/node';

const TYPES: Record<string, string> = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.mp4': 'video/mp4',
  '.woff2': 'font/woff2',
};

export interface ServeurStatique {
  /** Base address, without a trailing slash. */
  base: string;
  fermer(): Promise<void>;
}

/** Serves the files under `racine` on a free loopback port ("/" is index.html; nothing outside `racine`). */
export async function servirStatique(racine: string): Promise<ServeurStatique> {
  const serveur = http.createServer((req, res) => {
    const url = new URL(req.url ?? '/', 'http://x');
    let chemin = decodeURIComponent(url.pathname);
    if (chemin === '/') chemin = '/index.html';
    const fichier = path.join(racine, path.normalize(chemin));
    if (!fichier.startsWith(racine) || !fs.existsSync(fichier) || fs.statSync(fichier).isDirectory()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'content-type': TYPES[path.extname(fichier)] ?? 'application/octet-stream' });
    fs.createReadStream(fichier).pipe(res);
  });
  await new Promise<void>((ok) => serveur.listen(0, '127.0.0.1', () => ok()));
  const adresse = serveur.address();
  const port = typeof adresse === 'object' && adresse ? adresse.port : 0;
  return { base: `http://127.0.0.1:${port}`, fermer: () => new Promise<void>((ok) => serveur.close(() => ok())) };
}

/** Serves a build made in the temporary folder `dossier`; closing also deletes the folder. `url` ends with "/". */
export async function servirBuildTemporaire(dossier: string): Promise<{ url: string; fermer(): Promise<void> }> {
  const serveur = await servirStatique(dossier);
  return {
    url: `${serveur.base}/`,
    fermer: async () => {
      await serveur.fermer();
      fs.rmSync(dossier, { recursive: true, force: true });
    },
  };
}

let interfaceServie: ServeurStatique | undefined;

export async function setup(project: TestProject) {
  const racine = path.resolve(process.env.ORAVELIS_DIST ?? path.join(__dirname, '../../build/dist'));
  if (!fs.existsSync(path.join(racine, 'index.html'))) {
    throw new Error(`Interface non construite : ${racine}/index.html absent (lancer cmake --build build)`);
  }
  interfaceServie = await servirStatique(racine);
  project.provide('urlBase', interfaceServie.base);
}

export async function teardown() {
  await interfaceServie?.fermer();
}

declare module 'vitest' {
  export interface ProvidedContext {
    urlBase: string;
  }
}
