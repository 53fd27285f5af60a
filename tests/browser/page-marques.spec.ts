// The openings of the other brands and the build-time guards, each on a build of its own
// (VITE_MARQUE / VITE_PRODUIT), served on loopback for the test.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { BrowserContextOptions, Page } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromiumDuFichier } from './navigateur';
import { servirBuildTemporaire } from './serveur';

const depot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

interface Construit {
  url: string;
  fermer: () => Promise<void>;
}

async function construire(env: Record<string, string>): Promise<Construit> {
  const dossier = fs.mkdtempSync(path.join(os.tmpdir(), 'oravelis-marque-'));
  execFileSync(process.execPath, [path.join(depot, 'node_modules/vite/bin/vite.js'), 'build', '--config', 'web/vite.config.ts', '--logLevel', 'error'], {
    cwd: depot,
    env: { ...process.env, ...env, ORAVELIS_DIST: dossier },
    stdio: 'pipe',
  });
  return servirBuildTemporaire(dossier);
}

const navigateur = chromiumDuFichier();
let quillane: Construit;
let vor: Construit;

beforeAll(async () => {
  [quillane, vor] = await Promise.all([
    construire({ VITE_MARQUE: 'quillane' }),
    construire({ VITE_MARQUE: 'vor-invalidite' }),
  ]);
}, 120_000);

afterAll(async () => {
  await quillane?.fermer();
  await vor?.fermer();
});

async function ouvrir(url: string, options: BrowserContextOptions = {}): Promise<Page> {
  const contexte = await navigateur().newContext({ viewport: { width: 1100, height: 720 }, ...options });
  const page = await contexte.newPage();
  await page.goto(url);
  return page;
}

const absente = (page: Page, ms: number) =>
  page.waitForFunction(() => !document.getElementById('ql-ouverture'), null, { timeout: ms });

describe('default opening (quillane)', () => {
  it('titles the page with the brand address, hops the ball onto the three dotless letters and lands', async () => {
    const page = await ouvrir(quillane.url);
    expect(await page.title()).toBe('quillane.fr — v0.13.18');
    await page.waitForSelector('#ql-ouverture svg text');
    const mot = await page.$eval('#ql-ouverture svg text', (t) => t.textContent ?? '');
    expect([...mot].map((c, i) => (c === 'ı' ? i : -1)).filter((i) => i >= 0)).toEqual([0, 5, 11]);
    expect(mot).not.toContain('i');
    // Three dots, then the landed ball with its line under the drawing.
    await page.waitForFunction(() => document.querySelectorAll('#ql-ouverture .ouv-point').length === 3, null, { timeout: 7000 });
    await page.waitForSelector('#ql-ouverture .ouv-ligne.on', { timeout: 7000 });
    const bille = await page.$eval('#ql-ouverture .ouv-pop', (c) => [c.getAttribute('cx'), c.getAttribute('cy'), c.getAttribute('r')]);
    expect(bille).toEqual(['149.5', '47.5', '11.5']);
    expect(await page.$eval('#ql-ouverture .ouv-ligne', (l) => l.textContent)).toBe('comprendre, anticiper, souffler.');
    // Each dot sits over one of the dotless letters.
    const ecarts = await page.evaluate(() => {
      const t = document.querySelector('#ql-ouverture svg text') as SVGTextElement;
      const points = [...document.querySelectorAll('#ql-ouverture .ouv-point')].map((c) => Number(c.getAttribute('cx')));
      return [0, 5, 11].map((i) => {
        const b = t.getExtentOfChar(i);
        return Math.min(...points.map((x) => Math.abs(x - (b.x + b.width / 2))));
      });
    });
    for (const e of ecarts) expect(e).toBeLessThan(0.5);
    await absente(page, 5000);
  });

  it('closes on "Passer" and does not appear at all under reduced motion', async () => {
    const page = await ouvrir(quillane.url);
    await page.waitForSelector('#ql-ouverture');
    await page.click('#ql-ouverture .ouv-passer');
    await absente(page, 1500);
    await page.context().close();
    const calme = await ouvrir(quillane.url, { reducedMotion: 'reduce' });
    await calme.waitForFunction(() => (document.getElementById('root')?.childElementCount ?? 0) > 0);
    await calme.waitForTimeout(300);
    expect(await calme.evaluate(() => !!document.getElementById('ql-ouverture'))).toBe(false);
  });
});

describe('video opening (VOR Dirozuvaré)', () => {
  it('closes at once when the build carries no clip, and after 400 ms under reduced motion', async () => {
    const page = await ouvrir(vor.url);
    expect(await page.title()).toBe('dirozuvare.fr — v0.13.18');
    await absente(page, 1500);
    await page.context().close();
    const calme = await ouvrir(vor.url, { reducedMotion: 'reduce' });
    await calme.waitForSelector('#ql-ouverture', { state: 'attached' });
    expect(await calme.$$eval('#ql-ouverture video', (v) => v.length)).toBe(0);
    await absente(calme, 1500);
  });
});

describe('build-time guards', () => {
  it('stops the start with its error on an unknown product key and renders nothing', async () => {
    const mauvais = await construire({ VITE_PRODUIT: 'autre' });
    const page = await navigateur().newPage();
    try {
      const erreurs: string[] = [];
      page.on('pageerror', (e) => erreurs.push(e.message));
      await page.goto(mauvais.url);
      await page.waitForTimeout(600);
      expect(erreurs).toContain(
        'VITE_PRODUIT="autre" est inconnu. Produits connus : tarvenne, invalidite, suite. ' +
          "Un repli silencieux livrerait l'AUTRE logiciel — écrans et vocabulaire compris.",
      );
      expect(await page.evaluate(() => ({ root: document.getElementById('root')?.childElementCount, ouverture: !!document.getElementById('ql-ouverture') }))).toEqual({
        root: 0,
        ouverture: false,
      });
    } finally {
      await page.close();
      await mauvais.fermer();
    }
  }, 120_000);

  it('warns and falls back to Oravelis on an unknown brand', async () => {
    const inconnue = await construire({ VITE_MARQUE: 'autre' });
    const page = await navigateur().newPage();
    try {
      const avis: string[] = [];
      page.on('console', (m) => {
        if (m.type() === 'warning') avis.push(m.text());
      });
      await page.goto(inconnue.url);
      await page.waitForSelector('#ql-ouverture .ouv-mot');
      expect(avis).toContain('[marque] VITE_MARQUE="autre" inconnue — repli sur Oravelis. Marques valides : quillane, oravelis, vor-invalidite');
      expect(await page.title()).toBe('oravelis.fr — v0.13.18');
    } finally {
      await page.close();
      await inconnue.fermer();
    }
  }, 120_000);
});
