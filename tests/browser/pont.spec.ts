// The bridge in a plain browser (Chromium, no desktop shell): every function
// answers its neutral value at once, a link opens in a new tab without opener
// nor referrer, external links are left to the browser, and addresses that
// would run code are never followed.
import { beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { chromiumDuFichier, empaqueterModule, pageBlanche, urlBase } from './navigateur';

const navigateur = chromiumDuFichier();
let paquet: string;
beforeAll(async () => {
  paquet = await empaqueterModule('bridge/index.ts', 'Pont');
});

const ouvrir = (): Promise<Page> => pageBlanche(navigateur(), ['pont', 'cible', 'suivi'], paquet, { bypassCSP: true });

describe('bridge outside the desktop shell', () => {
  it('gives every neutral value at once, without any native call', async () => {
    const page = await ouvrir();
    const r = await page.evaluate(async () => {
      const P = (window as any).Pont;
      const debut = performance.now();
      const valeurs = {
        estBureau: P.estBureau(),
        importerDocument: await P.importerDocument('/a', 'b', 'c'),
        ouvrirDocument: (await P.ouvrirDocument('a', 'b')) ?? 'rien',
        listerDocumentsCoffre: await P.listerDocumentsCoffre('a'),
        cheminCoffre: await P.cheminCoffre('a'),
        ouvrirCoffre: (await P.ouvrirCoffre('a')) ?? 'rien',
        corbeilleDocument: await P.corbeilleDocument('a', 'b'),
        lireDocumentCoffre: await P.lireDocumentCoffre('a', 'b'),
        ecrireDocumentCoffre: await P.ecrireDocumentCoffre('a', 'b', new Uint8Array([1])),
        renommerCoffre: (await P.renommerCoffre('a', 'b')) ?? 'rien',
        migrerCoffreParId: (await P.migrerCoffreParId('a', 'b', 'c')) ?? 'rien',
        retrouverCoffres: await P.retrouverCoffres(),
        marquerDossierSauvegarde: await P.marquerDossierSauvegarde('/x'),
        dossierExiste: await P.dossierExiste('/x'),
        elaguerGenerations: await P.elaguerGenerations('/x', 'p', 30, 120),
        listerGenerations: await P.listerGenerations('/x'),
        lireGeneration: await P.lireGeneration('/x', 'g.zip'),
        ecrireFichier: await P.ecrireFichier('/x', new Uint8Array([1])),
        choisirDossierDocuments: await P.choisirDossierDocuments(),
      };
      return { valeurs, duree: performance.now() - debut };
    });
    expect(r.valeurs).toEqual({
      estBureau: false,
      importerDocument: null,
      ouvrirDocument: 'rien',
      listerDocumentsCoffre: [],
      cheminCoffre: '',
      ouvrirCoffre: 'rien',
      corbeilleDocument: false,
      lireDocumentCoffre: null,
      ecrireDocumentCoffre: null,
      renommerCoffre: 'rien',
      migrerCoffreParId: 'rien',
      retrouverCoffres: [],
      marquerDossierSauvegarde: false,
      dossierExiste: false,
      elaguerGenerations: 0,
      listerGenerations: [],
      lireGeneration: null,
      ecrireFichier: false,
      choisirDossierDocuments: null,
    });
    expect(r.duree).toBeLessThan(500);
    await page.context().close();
  });

  it('ouvrirLien opens a new tab without opener and without referrer', async () => {
    const page = await ouvrir();
    const cible = urlBase() + '/__cible__';
    const [onglet] = await Promise.all([
      page.context().waitForEvent('page'),
      page.evaluate((u) => (window as any).Pont.ouvrirLien(u), cible),
    ]);
    await onglet.waitForLoadState();
    expect(onglet.url()).toBe(cible);
    expect(await onglet.evaluate(() => ({ opener: window.opener, referrer: document.referrer }))).toEqual({
      opener: null,
      referrer: '',
    });
    expect(page.url()).toBe(urlBase() + '/__pont__');
    await page.context().close();
  });

  it('leaves an external link to the browser, and never follows a javascript: link', async () => {
    const page = await ouvrir();
    const cible = urlBase() + '/__suivi__';
    await page.evaluate((u) => {
      (window as any).Pont.intercepterLiens();
      document.body.innerHTML =
        `<a id="js" href="javascript:window.__execute=1">j</a>` +
        `<a id="js2" href=" JaVa&#9;ScRiPt:window.__execute=2">j</a>` +
        `<a id="ext" href="${u}">externe</a>`;
    }, cible);
    await page.click('#js');
    await page.click('#js2');
    await page.waitForTimeout(100);
    expect(await page.evaluate(() => (window as any).__execute ?? null)).toBeNull();
    await Promise.all([page.waitForURL(cible), page.click('#ext')]);
    expect(page.url()).toBe(cible);
    await page.context().close();
  });
});
