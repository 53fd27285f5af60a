// The save screen in Chromium, outside the desktop shell: the browser's own card
// instead of the backup folder, a copy downloaded then loaded back (data only and
// complete), the version replaced by the file put back; the earlier-versions
// window opened by the Édition menu's event; axe-core on each.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { dossierEssai, ouvrirApp, semer } from './app-outils';

const navigateur = chromiumDuFichier();
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'vor-sav-'));
afterAll(() => fs.rmSync(tmp, { recursive: true, force: true }));

const LEA = dossierEssai('d_lea', 'Léa', 'MARTIN', {
  dateModif: '2026-03-01T10:00:00.000Z',
  revision: 4,
  journal: [{ id: 'e1', sourceKey: 'salaire', montantBrut: 1200, montantNet: 950, mois: 1, annee: 2026 }],
});

const stocke = (page: Page, id: string) => page.evaluate((i) => JSON.parse(localStorage.getItem('quillane:dossier:' + i) ?? 'null'), id);

async function ouvrirSauvegarde(stockage: Record<string, string>): Promise<Page> {
  const page = await ouvrirApp(navigateur(), { stockage });
  await page.getByRole('button', { name: 'Ouvrir le dossier de Léa MARTIN' }).click();
  await page.getByRole('tab', { name: 'Profil' }).click();
  await page.locator('.sav-ecran').waitFor();
  return page;
}

async function telecharger(page: Page, ouvrir: () => Promise<void>): Promise<string> {
  const [d] = await Promise.all([page.waitForEvent('download'), ouvrir()]);
  const fichier = path.join(tmp, d.suggestedFilename());
  await d.saveAs(fichier);
  return fichier;
}

describe('écran de sauvegarde dans un navigateur', () => {
  it('les cartes du navigateur, une copie de données téléchargée puis rechargée, la version d’avant remise ; axe-core', async () => {
    const page = await ouvrirSauvegarde(semer([LEA]));
    const ecran = page.locator('.sav-ecran');
    await expect.poll(() => ecran.locator('h3').allTextContents()).toEqual([
      'Sauvegarde et copies',
      "Passer ce dossier dans l'autre logiciel",
      'Recevoir un partage',
      'Dans ce navigateur',
      'Comment vos données sont protégées',
    ]);
    expect(await page.locator('[data-role="carte-navigateur"]').textContent()).toContain('vos dossiers restent dans ce navigateur');
    expect(await page.getByRole('button', { name: 'Choisir mon dossier de sauvegarde' }).count()).toBe(0);
    expect(await page.getByRole('button', { name: 'Synchroniser' }).count()).toBe(0);
    expect(await violationsGraves(page, '.sav-ecran')).toEqual([]);

    // the notice: a step focused by the keyboard explains itself
    await page.locator('.sav-etape').nth(2).focus();
    expect(await page.locator('.sav-schema-ligne').textContent()).toContain('les 30 plus récentes sont gardées');

    // "Enregistrer une copie" → "Transmettre" → data only: a download
    await page.getByRole('button', { name: 'Enregistrer une copie' }).click();
    await page.getByRole('dialog').waitFor();
    expect(await violationsGraves(page, '.copie-carte')).toEqual([]);
    await page.getByRole('button', { name: /Transmettre ce dossier à quelqu'un/ }).click();
    expect(await page.getByRole('dialog').locator('h2').textContent()).toBe('Que voulez-vous transmettre ?');
    // Escape steps back from the second step, not further
    await page.keyboard.press('Escape');
    expect(await page.getByRole('dialog').locator('h2').textContent()).toBe('Enregistrer une copie de ce dossier');
    await page.getByRole('button', { name: /Transmettre ce dossier à quelqu'un/ }).click();
    const json = await telecharger(page, () => page.getByRole('button', { name: /Données seules \(\.json\)/ }).click());
    expect(path.basename(json)).toMatch(/^mon-dossier-precieux_.*\.json$/);
    const exporte = JSON.parse(fs.readFileSync(json, 'utf8'));
    expect(exporte).toMatchObject({ type: 'dossier', dossier: { id: 'd_lea', revision: 4 } });
    const avantChargement = await stocke(page, 'd_lea');

    // the copy loaded back: a version of this very dossier, not older, updated in one step
    await page.locator('[data-role="sav-charger-json"]').setInputFiles(json);
    const decision = page.getByRole('dialog');
    expect(await decision.locator('h2').textContent()).toBe('Ce fichier est une version de ce dossier.');
    expect(await decision.getByRole('alert').count()).toBe(0);
    expect(await violationsGraves(page, '.sav-modale')).toEqual([]);
    await decision.getByRole('button', { name: 'Mettre à jour ce dossier' }).click();
    await page.locator('[data-role="bandeau-avant"]').waitFor();
    expect(await stocke(page, 'd_lea')).toEqual(exporte.dossier);
    expect(await page.locator('[data-role="bandeau-avant"]').textContent()).toContain('1 saisie · Février 2026 – Février 2026.');

    // the version from before is put back, and the banner goes
    await page.getByRole('button', { name: "↩ Restaurer la version d'avant" }).click();
    await page.locator('[data-role="bandeau-avant"]').waitFor({ state: 'detached' });
    expect(await stocke(page, 'd_lea')).toMatchObject({ revision: 4, dateModif: LEA.dateModif, journal: LEA.journal });
    expect(avantChargement).toMatchObject({ revision: 4, journal: LEA.journal });

    // no native menu in a browser: the screen offers the earlier versions itself
    await page.getByRole('button', { name: 'Récupérer une version antérieure…' }).click();
    expect(await page.getByRole('dialog').locator('h2').textContent()).toBe('🕘 Récupérer une version antérieure');
    await page.context().close();
  });

  it('une copie complète (.zip) téléchargée puis chargée comme « autre » dossier : il s’ouvre mis à jour', async () => {
    const PAUL = dossierEssai('d_paul', 'Paul', 'ROY', { dateModif: '2026-01-01T10:00:00.000Z' });
    const page = await ouvrirSauvegarde(semer([LEA, PAUL]));
    await page.getByRole('button', { name: 'Enregistrer une copie' }).click();
    const zip = await telecharger(page, () => page.getByRole('button', { name: /Ma copie de secours/ }).click());
    expect(path.basename(zip)).toMatch(/^MARTIN Léa_dossier-complet_.*_0-doc\.zip$/);
    // the same archive, as another dossier's newer version
    const { ecrireZip, lireZip } = await import('../../web/formats/zip');
    const entrees = lireZip(new Uint8Array(fs.readFileSync(zip)));
    expect(entrees.map((e) => e.nom)).toEqual(['vor-dossier.json']);
    const lu = JSON.parse(new TextDecoder().decode(entrees[0].octets));
    // Léa's dossier as the application wrote it, made Paul's: nothing of Paul's is lost
    const paulPlusRecent = {
      ...lu.dossier,
      id: 'd_paul',
      libelle: 'Paul ROY',
      profil: { ...lu.dossier.profil, prenom: 'Paul', nom: 'ROY' },
      dateModif: '2026-02-01T10:00:00.000Z',
      revision: 2,
    };
    const fichierPaul = path.join(tmp, 'paul.zip');
    const manifeste = { ...lu, dossier: paulPlusRecent };
    fs.writeFileSync(fichierPaul, ecrireZip([{ nom: 'vor-dossier.json', octets: new TextEncoder().encode(JSON.stringify(manifeste)) }]));
    await page.locator('[data-role="sav-charger-complet"]').setInputFiles(fichierPaul);
    const decision = page.getByRole('dialog');
    expect(await decision.locator('h2').textContent()).toBe('Ce fichier est une version de votre dossier « Paul ROY ».');
    await decision.getByRole('button', { name: "Mettre à jour « Paul ROY » et l'ouvrir" }).click();
    await expect.poll(() => page.locator('.cadre-identite h1').textContent()).toContain('Paul ROY');
    expect(await stocke(page, 'd_paul')).toMatchObject({ revision: 2, journal: LEA.journal });
    expect(await stocke(page, 'd_lea')).toMatchObject({ revision: 4 });

    // a file that is no archive, named .json: the short "not a complete dossier"
    const faux = path.join(tmp, 'faux.json');
    fs.writeFileSync(faux, '{"pas":"une archive"}');
    await page.getByRole('tab', { name: 'Profil' }).click();
    const message = new Promise<string>((ok) => page.once('dialog', async (d) => (ok(d.message()), await d.accept())));
    await page.locator('[data-role="sav-charger-complet"]').setInputFiles(faux);
    expect(await message).toBe("Fichier illisible : ce n'est pas un dossier complet Oravelis.");
    await page.context().close();
  });

  it('« Récupérer… » (app:recuperer) liste les versions, restaure la plus ancienne, et le bandeau annule ; axe-core', async () => {
    const cles = semer([LEA]);
    const versions = [1, 2, 3].map((rev) => ({ ...LEA, revision: rev, journal: LEA.journal.slice(0, rev === 1 ? 0 : 1) }));
    versions.forEach((v, i) => (cles[`quillane:snap:d_lea:${1_767_000_000_000 + i * 600_000}`] = JSON.stringify(v)));
    const page = await ouvrirApp(navigateur(), { stockage: cles });
    await page.getByRole('button', { name: 'Ouvrir le dossier de Léa MARTIN' }).click();
    await page.evaluate(() => window.dispatchEvent(new CustomEvent('app:recuperer')));
    const fenetre = page.getByRole('dialog');
    await fenetre.waitFor();
    expect(await fenetre.locator('h2').textContent()).toBe('🕘 Récupérer une version antérieure');
    const lignes = fenetre.locator('.vers-ligne');
    await expect.poll(() => lignes.count()).toBe(3);
    expect(await lignes.evaluateAll((l) => l.map((x) => Number(x.getAttribute('data-ts'))))).toEqual([1_767_001_200_000, 1_767_000_600_000, 1_767_000_000_000]);
    expect(await violationsGraves(page, '.vers-carte')).toEqual([]);

    await lignes.nth(2).getByRole('button').click();
    await fenetre.getByRole('button', { name: 'Confirmer la restauration' }).click();
    await fenetre.getByRole('status').waitFor();
    expect(await fenetre.getByRole('status').textContent()).toMatch(/^✓ Version du .+ restaurée\. Vous pouvez revenir en arrière\./);
    await expect.poll(async () => (await stocke(page, 'd_lea')).revision).toBe(1);
    expect(await violationsGraves(page, '.vers-carte')).toEqual([]);
    await fenetre.getByRole('button', { name: '↩ Annuler la restauration' }).click();
    await expect.poll(async () => (await stocke(page, 'd_lea')).revision).toBe(4);
    expect(await stocke(page, 'd_lea')).toMatchObject({ dateModif: LEA.dateModif, journal: LEA.journal });
    expect(await fenetre.getByRole('status').count()).toBe(0);
    await page.keyboard.press('Escape');
    await fenetre.waitFor({ state: 'detached' });
    await page.context().close();
  });
});
