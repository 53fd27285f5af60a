// The contact card tab in Chromium: the starting choice (five fields, "Personnalisé"),
// the "Minimal" preset, a contact put on the back, and the PDF read back with
// pdftotext (a name typed "<b>&" shows as typed, the date as stored, in French
// with the interface in English); axe-core on the tab in both languages.
import { afterAll, describe, expect, it } from 'vitest';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import type { Page } from 'playwright-core';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { attendreOuverture, dossierEssai, ouvrirApp, semer } from './app-outils';

const navigateur = chromiumDuFichier();
const dossierTmp = fs.mkdtempSync(path.join(os.tmpdir(), 'carte-'));
afterAll(() => fs.rmSync(dossierTmp, { recursive: true, force: true }));
const ID = 'd_carte';
const espaces = (s: string | null) => (s ?? '').replace(/[\s\u00a0\u202f]+/g, ' ').trim();

const dossier = () =>
  dossierEssai(ID, 'Zoé <b>&', 'MARTIN', {
    profil: { naissance: '1968-02-03', tel: '06 12 34 56 78', situation: 'Je travaille à mi-temps depuis mars ; ' + 'x'.repeat(80), organismes: [{ type: 'Prévoyance', nom: 'Prév Alpha' }] },
  });

async function ouvrir(stockage: Record<string, string> = {}) {
  const page = await ouvrirApp(navigateur(), { stockage: { ...semer([dossier()]), ...stockage }, contexte: { timezoneId: 'Europe/Paris', acceptDownloads: true } });
  await page.getByRole('button', { name: /Ouvrir le dossier de|Open the file of|Open/ }).first().click();
  await page.locator('#onglet-carte').click();
  await page.locator('.cp-ecran').waitFor();
  return page;
}

const stocke = (page: Page) => page.evaluate((id) => JSON.parse(localStorage.getItem('quillane:dossier:' + id) ?? '{}'), ID);

describe('contact card tab', () => {
  it('starts with five fields, applies a preset, and puts a contact on the back', async () => {
    const page = await ouvrir();
    expect(espaces(await page.locator('.cp-jauge strong').textContent())).toBe('5 champs sur 20 · partage mesuré');
    expect(await page.locator('.cp-perso').textContent()).toBe('Personnalisé');
    expect(await page.getByRole('button', { name: 'RDV Prévoyance' }).count()).toBe(1);
    expect(await page.locator('.cp-nom').textContent()).toBe('Zoé <b>& MARTIN');

    await page.getByRole('button', { name: 'Minimal' }).click();
    expect(await page.getByRole('button', { name: 'Minimal' }).getAttribute('aria-pressed')).toBe('true');
    expect(espaces(await page.locator('.cp-jauge strong').textContent())).toBe('3 champs sur 20 · partage minimal');
    expect(await page.locator('.cp-perso').count()).toBe(0);

    // the date of birth row, switched on with the keyboard
    const naissance = page.getByRole('switch', { name: /Date de naissance/ });
    await naissance.focus();
    await page.keyboard.press('Space');
    expect(await naissance.getAttribute('aria-checked')).toBe('true');
    expect(await page.locator('.cp-recto .cp-ligne', { hasText: 'Date de naissance' }).locator('.cp-ligne-v').textContent()).toBe('03/02/1968');

    // the first starting contact, with a name and a language, on the back
    await page.locator('.cp-contact').first().getByRole('button', { name: /Personne de confiance/ }).click();
    await page.locator('.cp-contact').first().getByLabel('Prénom').fill('Léa');
    await page.locator('.cp-contact').first().getByRole('switch', { name: 'sur la carte' }).click();
    await page.locator('.cp-contact').first().getByRole('button', { name: 'Langues parlées par ce contact' }).click();
    await page.getByRole('button', { name: /Español/ }).click();
    await page.getByRole('button', { name: 'Retourner la carte — voir le verso (contacts)' }).click();
    const ligne = page.locator('.cp-verso .cp-ligne').first();
    expect([await ligne.locator('.cp-ligne-l').textContent(), await ligne.locator('.cp-ligne-v').textContent()]).toEqual(['Personne de confiance', 'Léa']);
    expect(await page.locator('.cp-verso .clp-pin').evaluateAll((l) => l.map((e) => e.getAttribute('title')))).toEqual(['Français', 'Espagnol']);
    const d = await stocke(page);
    expect(d.profil.contacts[0]).toMatchObject({ id: 'c0', prenom: 'Léa', inclure: true, langs: ['es'] });
    expect(d.profil.contacts).toHaveLength(5);
    // removing a contact with the keyboard keeps the focus in the screen
    await page.locator('.cp-contact').nth(4).getByRole('button', { name: 'Retirer' }).focus();
    await page.keyboard.press('Enter');
    expect(await page.locator('.cp-contact').count()).toBe(4);
    await page.waitForFunction(() => document.activeElement !== document.body && !!document.activeElement?.closest('.cp-ecran'));
    expect(d.reglages.carte.partage).toMatchObject({ nom: true, prenom: true, cat: true, naissance: true, tel: false });
    expect(await violationsGraves(page)).toEqual([]);
    await page.context().close();
  });

  it('saves a French PDF whose texts show as typed, even with the interface in English', async () => {
    const page = await ouvrir({ ql_langue: 'en' });
    await page.getByRole('button', { name: 'Complete' }).click();
    await page.getByPlaceholder('e.g. CPAM — follow-up appointment').fill('CPAM <i>suivi</i>');
    expect(await violationsGraves(page)).toEqual([]);
    const [telechargement] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: 'Download the PDF' }).click()]);
    expect(telechargement.suggestedFilename()).toBe('Carte de présentation — Zoé b & MARTIN — Oravelis.pdf');
    const fichier = path.join(dossierTmp, 'carte.pdf');
    await telechargement.saveAs(fichier);
    const texte = espaces(execFileSync('pdftotext', ['-layout', fichier, '-'], { encoding: 'utf8' }));
    expect(texte).toContain('Zoé <b>&');
    expect(texte).toContain('Carte de présentation administrative');
    expect(texte).toContain('Destinataire / objet : CPAM <i>suivi</i>');
    expect(texte).toContain('1968-02-03');
    expect(texte).toContain('INFORMATIONS À PARTAGER');
    expect(texte).toContain('x'.repeat(80));
    expect(texte).not.toContain('&lt;');
    await page.context().close();
  });
});
