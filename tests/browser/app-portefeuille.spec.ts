// The portfolio round trip on the home screen, in Chromium: "Exporter" downloads
// every dossier in one file; after a deletion and a newer change, "Importer" with
// that file asks before putting older copies back, "Annuler" changes nothing, and
// "Importer quand même" brings the deleted dossier back for good and counts.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { chromiumDuFichier } from './navigateur';
import { dossierEssai, ouvrirApp, repondreConfirmations, semer } from './app-outils';

const navigateur = chromiumDuFichier();

const noms = (page: Page) => page.locator('.carte-nom').allTextContents();
const stocke = (page: Page, id: string) =>
  page.evaluate((i) => JSON.parse(localStorage.getItem('quillane:dossier:' + i) ?? 'null'), id);

describe('portefeuille', () => {
  it('exporter, supprimer et modifier, réimporter : question, « Annuler » ne change rien, « Importer quand même » remet tout', async () => {
    const dossiers = [
      dossierEssai('d_a', 'Alice', 'MARTIN', { dateModif: '2026-01-02T00:00:00Z' }),
      dossierEssai('d_b', 'Bruno', 'LEROY', { dateModif: '2026-01-01T00:00:00Z', profil: { regimeSocial: '', caisse: '' } }),
    ];
    const page = await ouvrirApp(navigateur(), { stockage: semer(dossiers) });
    const dossierTmp = fs.mkdtempSync(path.join(os.tmpdir(), 'vor-pf-'));
    try {
      const vus = repondreConfirmations(page, [false, true]);
      await page.getByRole('heading', { name: 'Mes dossiers' }).waitFor();

      // export: one file with both dossiers
      const [telechargement] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: 'Exporter', exact: true }).click()]);
      expect(telechargement.suggestedFilename()).toMatch(/^mon-portefeuille_.*_2-dossiers\.json$/);
      const fichier = path.join(dossierTmp, telechargement.suggestedFilename());
      await telechargement.saveAs(fichier);
      await expect.poll(() => vus.length).toBe(1);
      expect(vus[0]).toBe('Portefeuille enregistré — 2 dossier(s).');

      // Alice deleted, Bruno changed after the export
      const carte = page.locator('.carte-dossier', { hasText: 'Alice MARTIN' });
      await carte.hover();
      await carte.getByRole('button', { name: 'Supprimer — Alice MARTIN' }).click();
      await carte.getByRole('button', { name: 'Supprimer', exact: true }).click();
      await page.waitForFunction(() => document.querySelectorAll('.carte-nom').length === 1);
      await page.getByRole('button', { name: 'Ouvrir le dossier de Bruno LEROY' }).click();
      await page.getByRole('button', { name: /Régime général · CPAM/ }).click();
      await expect.poll(async () => (await stocke(page, 'd_b'))?.profil.regimeSocial).toBe('regime-general');
      await page.getByRole('button', { name: '← Mes dossiers' }).click();
      await page.getByRole('heading', { name: 'Mes dossiers' }).waitFor();

      // import, answered "Annuler": nothing changes
      const choix = page.locator('input[data-role="importer-portefeuille"]');
      await choix.setInputFiles(fichier);
      await expect.poll(() => vus.length).toBe(2);
      expect(vus[1]).toMatch(/^Attention : versions plus anciennes\n\n1 dossier\(s\) de ce portefeuille sont PLUS ANCIENS ou MOINS COMPLETS/);
      expect(vus[1].endsWith('Voulez-vous vraiment continuer ?')).toBe(true);
      expect(await noms(page)).toEqual(['Bruno LEROY']);
      expect(await stocke(page, 'd_a')).toBeNull();
      expect((await stocke(page, 'd_b')).profil.regimeSocial).toBe('regime-general');

      // import again, answered "Importer quand même"
      await choix.setInputFiles(fichier);
      await expect.poll(() => vus.length).toBe(4);
      expect(vus[3]).toBe('Portefeuille importé — 1 nouveau(x), 1 mis à jour.');
      expect((await noms(page)).sort()).toEqual(['Alice MARTIN', 'Bruno LEROY']);
      expect((await stocke(page, 'd_b')).profil.regimeSocial).toBe('');

      // the deleted dossier is back for good
      await page.reload();
      await page.getByRole('heading', { name: 'Mes dossiers' }).waitFor();
      await page.waitForFunction(() => document.querySelectorAll('.carte-nom').length === 2);
      expect(await page.evaluate(() => JSON.parse(localStorage.getItem('quillane:tombes') ?? '[]'))).not.toContain('d_a');
    } finally {
      fs.rmSync(dossierTmp, { recursive: true, force: true });
      await page.context().close();
    }
  });

  it('exporter sans dossier : le bac est vide', async () => {
    const page = await ouvrirApp(navigateur());
    const vus = repondreConfirmations(page, []);
    await page.getByRole('heading', { name: 'Bienvenue' }).waitFor();
    await page.getByRole('button', { name: 'Exporter', exact: true }).click();
    await expect.poll(() => vus.length).toBe(1);
    expect(vus[0]).toBe('Aucun dossier à exporter : votre bac est vide.');
  });
});
