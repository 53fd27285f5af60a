// The home drawn under the opening: while the opaque overlay covers the window, the
// page beneath draws its glass without backdrop blur and its background halos stand
// still (neither can be seen, and both cost every frame of the opening where frames
// are drawn by software); as soon as the overlay starts to fade, both are back.
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { chromiumDuFichier, urlBase } from './navigateur';
import { dossierEssai, semer } from './app-outils';

const navigateur = chromiumDuFichier();

async function ouvrirSousOuverture(): Promise<Page> {
  const contexte = await navigateur().newContext({ viewport: { width: 1280, height: 860 } });
  const page = await contexte.newPage();
  const cles = { ...semer([dossierEssai('d_verre', 'Marie', 'DURAND')]), ql_avertissement_v1: '1' };
  await page.addInitScript((c: Record<string, string>) => {
    for (const [k, v] of Object.entries(c)) localStorage.setItem(k, v);
  }, cles);
  await page.goto(urlBase() + '/');
  // the home is drawn while the opening still covers it
  await page.waitForSelector('.carte-dossier');
  return page;
}

const rendu = (page: Page) =>
  page.evaluate(() => ({
    ouverture: !!document.getElementById('ql-ouverture'),
    flou: getComputedStyle(document.querySelector('.topbar')!).backdropFilter,
    halos: [getComputedStyle(document.body, '::before').animationPlayState, getComputedStyle(document.body, '::after').animationPlayState],
  }));

describe('the home under the opening', () => {
  it('draws no backdrop blur and keeps the halos still while covered, and has both back when "Passer" starts the fade', async () => {
    const page = await ouvrirSousOuverture();
    expect(await rendu(page)).toEqual({ ouverture: true, flou: 'none', halos: ['paused', 'paused'] });

    await page.click('#ql-ouverture .ouv-passer');
    // at once, while the overlay is still fading out over the page
    const apres = await rendu(page);
    expect(apres.ouverture).toBe(true);
    expect(apres.flou).toMatch(/blur\(/);
    expect(apres.halos).toEqual(['running', 'running']);

    await page.waitForFunction(() => !document.getElementById('ql-ouverture'));
    expect((await rendu(page)).flou).toMatch(/blur\(/);
  });
});
