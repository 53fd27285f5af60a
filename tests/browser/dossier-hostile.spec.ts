// A crafted dossier in Chromium: the record of the report (a name that is an
// object whose toString is not a function) in the store beside a sound one.
// The home screen draws both cards, a reload does too (never the opening
// alone), and the crafted dossier opens on its dashboard.
import { describe, expect, it } from 'vitest';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { attendreOuverture, dossierEssai, ouvrirApp, semer } from './app-outils';

const navigateur = chromiumDuFichier();
const CAS = { id: 'd_bad', schema: 5, profil: { nom: { toString: 'x' } }, journal: [] };

describe('dossier hostile', () => {
  it('l’accueil dessine les deux cartes, encore après un rechargement ; le dossier s’ouvre sur son tableau de bord', async () => {
    const page = await ouvrirApp(navigateur(), { stockage: semer([dossierEssai('d_sain', 'Léa', 'MARTIN'), CAS]) });
    const cartes = page.locator('button[aria-label^="Ouvrir le dossier de "]');
    for (let chargement = 0; chargement < 2; chargement++) {
      await attendreOuverture(page);
      await page.getByRole('button', { name: 'Ouvrir le dossier de Léa MARTIN' }).waitFor();
      expect(await cartes.count()).toBe(2);
      for (const c of await cartes.all()) expect(await c.isVisible()).toBe(true);
      if (chargement === 0) await page.reload();
    }
    await page.getByRole('button', { name: 'Ouvrir le dossier de Sans nom' }).click();
    await page.getByRole('tablist').waitFor();
    await page.locator('#cadre-ecran').getByText(/./).first().waitFor();
    expect(await page.locator('.dossier-illisible').count()).toBe(0);
    expect(await violationsGraves(page)).toEqual([]);
  });
});
