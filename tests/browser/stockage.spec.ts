// The local store against a real browser quota (Chromium's localStorage, about
// as large as WebKitGTK's): a store filled by snapshots still takes the user's
// data, the oldest snapshots going first, and a write that cannot fit at all
// is reported through toutEcrit.
import { beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { chromiumDuFichier, empaqueterModule, pageBlanche } from './navigateur';

const navigateur = chromiumDuFichier();
let paquet: string;
beforeAll(async () => {
  paquet = await empaqueterModule('store/index.ts', 'Magasin');
});

const ouvrir = (): Promise<Page> => pageBlanche(navigateur(), ['magasin'], paquet);

/**
 * Fills the page's store with the snapshots of three dossiers, interleaved in
 * time, until the browser refuses one; returns their keys in the order written.
 */
async function remplir(page: Page): Promise<{ cles: string[]; erreur: string }> {
  return page.evaluate(() => {
    localStorage.clear();
    const M = (window as any).Magasin;
    for (const id of ['d_a', 'd_b', 'd_c']) M.ecrireDossier(id, { id, profil: { nom: id }, notes: 'n'.repeat(5000) });
    const cles: string[] = [];
    const corps = 'x'.repeat(60_000);
    for (let k = 0; ; k++) {
      const id = ['d_a', 'd_b', 'd_c'][k % 3];
      const cle = `quillane:snap:${id}:${1_700_000_000_000 + k * 1000}`;
      try {
        localStorage.setItem(cle, JSON.stringify({ id, profil: { nom: id }, notes: corps }));
        cles.push(cle);
      } catch (e) {
        return { cles, erreur: (e as DOMException).name };
      }
    }
  });
}

describe('a full store in Chromium', () => {
  it('drops the oldest snapshots, of every dossier, to write a record; the newest stay', async () => {
    const page = await ouvrir();
    const { cles, erreur } = await remplir(page);
    expect(erreur).toBe('QuotaExceededError');
    expect(cles.length).toBeGreaterThan(50);
    const r = await page.evaluate((cles) => {
      const M = (window as any).Magasin;
      const alertes: string[] = [];
      addEventListener('vor:espace-stockage', (e) => alertes.push((e as CustomEvent).detail.niveau));
      const nouveau = { id: 'd_neuf', profil: { nom: 'Neuf' }, notes: 'y'.repeat(150_000) };
      const ecrit = M.ecrireDossier('d_neuf', nouveau);
      const bac = M.ecrireBac(['d_a', 'd_b', 'd_c', 'd_neuf'], 'd_neuf');
      return {
        ecrit,
        bac,
        toutEcrit: M.toutEcrit(),
        relu: M.lireDossier('d_neuf').dossier?.notes?.length ?? null,
        restantes: cles.map((c: string) => localStorage.getItem(c) !== null),
        alertes,
      };
    }, cles);
    expect(r).toMatchObject({ ecrit: true, bac: true, toutEcrit: true, relu: 150_000 });
    const effacees = r.restantes.filter((x) => !x).length;
    // 150,000 units of room take three 60,000-unit snapshots, four at most when the room left was small
    expect(effacees).toBeGreaterThanOrEqual(2);
    expect(effacees).toBeLessThanOrEqual(4);
    // exactly the oldest went, across the three dossiers
    expect(r.restantes.slice(0, effacees).every((x) => !x)).toBe(true);
    expect(r.restantes.slice(effacees).every((x) => x)).toBe(true);
    expect(new Set(cles.slice(0, effacees).map((c) => c.split(':')[2])).size).toBeGreaterThan(1);
    expect(r.alertes).toEqual(['versions-effacees']);
    await page.context().close();
  });

  it('says it is nearly full, then reports through toutEcrit a record that cannot fit at all', async () => {
    const page = await ouvrir();
    await remplir(page);
    const r = await page.evaluate(() => {
      const M = (window as any).Magasin;
      const alertes: { niveau: string; texte: string }[] = [];
      addEventListener('vor:espace-stockage', (e) => {
        const a = (e as CustomEvent).detail;
        alertes.push({ niveau: a.niveau, texte: M.messageAlerteEspace(a) });
      });
      const part = M.verifierEspace(true);
      const geant = { id: 'd_geant', profil: { nom: 'Géant' }, notes: 'g'.repeat(6_000_000) };
      const ecrit = M.enregistrerTout([geant], 0, []);
      return {
        part,
        ecrit,
        toutEcrit: M.toutEcrit(),
        snapshots: Object.keys(localStorage).filter((c) => c.startsWith('quillane:snap:')).length,
        autre: M.lireDossier('d_a').etat,
        alertes,
      };
    });
    expect(r.part).toBeGreaterThan(0.8);
    expect(r.ecrit).toBe(false);
    expect(r.toutEcrit).toBe(false);
    expect(r.snapshots).toBe(0);
    expect(r.autre).toBe('ok');
    expect(r.alertes.map((a) => a.niveau)).toEqual(['presque-plein', 'versions-effacees', 'plein']);
    expect(r.alertes[0].texte).toMatch(/presque plein.*sauvegarde.*supprimez les dossiers/s);
    await page.context().close();
  });
});
