// Shared helpers of the browser tests: Debian's Chromium through playwright-core
// (never a downloaded browser), and an axe-core check.
import { chromium, type Browser, type Page } from 'playwright-core';
import { inject } from 'vitest';
import { createRequire } from 'node:module';
import fs from 'node:fs';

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
