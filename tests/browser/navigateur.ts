// Shared helpers of the browser tests: Debian's Chromium through playwright-core
// (never a downloaded browser), and an axe-core check.
import { chromium, type Browser, type BrowserContextOptions, type Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, inject } from 'vitest';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const require = createRequire(import.meta.url);

export function cheminChromium(): string {
  const candidats = [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser'].filter(
    (c): c is string => !!c,
  );
  const trouve = candidats.find((c) => fs.existsSync(c));
  if (!trouve) throw new Error('Chromium introuvable (installer le paquet Debian chromium ou définir CHROMIUM)');
  return trouve;
}

export async function lancer(): Promise<Browser> {
  return chromium.launch({
    executablePath: cheminChromium(),
    headless: true,
    args: [
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
}

export function urlBase(): string {
  return inject('urlBase');
}

/** Runs axe-core in the page and returns the serious and critical violations. */
export async function violationsGraves(page: Page, contexte?: string) {
  const source = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
  await page.addScriptTag({ content: source });
  const resultats = await page.evaluate(async (ctx) => {
    // eslint-disable-next-line @typescript-eslint/no-explicit-any
    const axe = (window as any).axe;
    const r = await axe.run(ctx ?? document);
    return r.violations.map((v: { id: string; impact: string; nodes: { target: string[] }[] }) => ({
      id: v.id,
      impact: v.impact,
      cibles: v.nodes.map((n) => n.target.join(' ')),
    }));
  }, contexte);
  return resultats.filter((v: { impact: string }) => v.impact === 'serious' || v.impact === 'critical');
}

/** A module of web/ bundled on its own (IIFE, not minified), exposed as `window[nom]`. */
export async function empaqueterModule(entree: string, nom: string): Promise<string> {
  const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../web');
  const { build } = await import('vite');
  const sortie = await build({
    configFile: false,
    root: web,
    logLevel: 'silent',
    envDir: path.resolve(web, '..'),
    define: { 'process.env.NODE_ENV': '"production"' },
    build: {
      write: false,
      minify: false,
      lib: { entry: path.join(web, entree), formats: ['iife'], name: nom, fileName: () => `${nom.toLowerCase()}.js` },
    },
  });
  const resultats = Array.isArray(sortie) ? sortie : [sortie];
  for (const r of resultats) {
    for (const f of (r as { output: { type: string; code?: string }[] }).output) {
      if (f.type === 'chunk' && f.code) return f.code;
    }
  }
  throw new Error(`${nom} non empaqueté`);
}

/**
 * A new context whose blank pages /__<nom>__ (one for each of `pages`) are the test's own, on
 * the interface's origin; answers a tab open on the first one with `script` loaded.
 */
export async function pageBlanche(navigateur: Browser, pages: string[], script: string, options?: BrowserContextOptions): Promise<Page> {
  const contexte = await navigateur.newContext(options);
  await contexte.route(new RegExp(`/__(${pages.join('|')})__$`), (r) =>
    r.fulfill({ contentType: 'text/html; charset=utf-8', body: `<!doctype html><html lang="fr"><title>${pages[0]}</title><body></body></html>` }),
  );
  const page = await contexte.newPage();
  await page.goto(urlBase() + `/__${pages[0]}__`);
  await page.addScriptTag({ content: script });
  return page;
}

/**
 * One Chromium for the whole test file: launched before its tests, closed after them; the
 * contexts a test opens are closed when it ends, passed or failed. Answers a getter.
 */
export function chromiumDuFichier(): () => Browser {
  let navigateur: Browser | undefined;
  beforeAll(async () => {
    navigateur = await lancer();
  });
  afterEach(async () => {
    for (const c of navigateur?.contexts() ?? []) await c.close();
  });
  afterAll(async () => {
    await navigateur?.close();
  });
  return () => {
    if (!navigateur) throw new Error('Chromium pas encore lancé');
    return navigateur;
  };
}
