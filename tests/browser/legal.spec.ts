// The legal dialogs in Chromium: the first-start acceptance (kept by Escape, its
// focus held inside, recorded by its button), the legal mentions from the home
// footer and from the dossier frame, closed by Escape, the backdrop, "×" and
// "Fermer"; the translation notice only outside French; axe-core on both.
import { describe, expect, it } from 'vitest';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { dossierEssai, ouvrirApp, semer } from './app-outils';

const navigateur = chromiumDuFichier();
const AVIS_FR = 'Seule la version française fait foi juridiquement';
const AVIS_EN = 'Only the French version is legally binding';

describe('dialogues légaux', () => {
  it.each([
    ['fr', 'Avant de commencer', 'Avertissement important', "J'ai lu et j'accepte les CGU/CGV", null],
    ['en', 'Before you start', 'Important notice', 'I have read and accept the terms of use and sale', AVIS_EN],
  ])('acceptation (%s) : bloquante, avis de traduction hors français, enregistrée', async (langue, titre, aria, bouton, avis) => {
    const page = await ouvrirApp(navigateur(), { accepte: false, stockage: { ql_langue: langue } });
    const dialogue = page.getByRole('alertdialog', { name: aria });
    await dialogue.waitFor();
    expect(await dialogue.getByRole('heading', { name: titre }).isVisible()).toBe(true);
    expect(await dialogue.getByRole('link', { name: 'oravelis.fr/conditions' }).getAttribute('href')).toBe('https://oravelis.fr/conditions');
    const notice = dialogue.locator('.app-avis-traduction');
    if (avis) expect(await notice.textContent()).toContain(avis);
    else expect(await notice.count()).toBe(0);
    expect(await dialogue.textContent()).toContain('0.13.18');
    expect(await violationsGraves(page)).toEqual([]);

    await page.keyboard.press('Escape');
    for (let i = 0; i < 4; i++) {
      await page.keyboard.press('Tab');
      expect(await page.evaluate(() => !!document.activeElement?.closest('[role="alertdialog"]'))).toBe(true);
    }
    expect(await dialogue.isVisible()).toBe(true);
    expect(await page.evaluate(() => localStorage.getItem('ql_avertissement_v1'))).toBeNull();

    await dialogue.getByRole('button', { name: bouton }).click();
    expect(await dialogue.count()).toBe(0);
    expect(await page.evaluate(() => localStorage.getItem('ql_avertissement_v1'))).toBe('1');
    await page.reload();
    await page.locator('#contenu').waitFor();
    expect(await page.getByRole('alertdialog').count()).toBe(0);
  });

  it('mentions depuis le pied de l’accueil (fr) et depuis le cadre (en)', async () => {
    const page = await ouvrirApp(navigateur(), { stockage: semer([dossierEssai('d_m', 'Anne', 'LEMOINE')]) });
    const ouvrir = page.getByRole('button', { name: 'Mentions & conditions' });
    await ouvrir.click();
    const dialogue = page.getByRole('dialog', { name: 'Mentions & conditions' });
    await dialogue.waitFor();
    const texte = (await dialogue.textContent()) ?? '';
    for (const attendu of ['Version en cours : Oravelis 0.13.18', 'Outil pédagogique.', 'Régime applicable.', 'Vos données.', 'Éditeur.', 'contact@oravelis.fr', 'Propriété intellectuelle.', 'Mentions légales, CGU/CGV et confidentialité complètes :'])
      expect(texte).toContain(attendu);
    expect(texte).not.toContain(AVIS_FR);
    expect(await violationsGraves(page)).toEqual([]);
    expect(await page.evaluate(() => !!document.activeElement?.closest('[role="dialog"]'))).toBe(true);
    await page.keyboard.press('Escape');
    expect(await dialogue.count()).toBe(0);
    await page.waitForFunction(() => document.activeElement?.textContent === 'Mentions & conditions');

    await ouvrir.click();
    await dialogue.getByRole('button', { name: 'Fermer' }).first().click();
    expect(await dialogue.count()).toBe(0);
    await ouvrir.click();
    await page.mouse.click(5, 5);
    expect(await dialogue.count()).toBe(0);

    await page.evaluate(() => localStorage.setItem('ql_langue', 'en'));
    await page.reload();
    await page.getByRole('button', { name: /LEMOINE/ }).first().click();
    await page.getByRole('tab').first().waitFor();
    await page.getByRole('button', { name: 'Legal notice & terms' }).click();
    const en = page.getByRole('dialog', { name: 'Legal notice & terms' });
    await en.waitFor();
    const texteEn = (await en.textContent()) ?? '';
    expect(texteEn).toContain(AVIS_EN);
    expect(texteEn).toContain('Current version: Oravelis 0.13.18');
    expect(await en.locator('.app-avis-traduction').evaluate((e) => getComputedStyle(e).backgroundColor)).toBe('rgb(255, 251, 235)');
    expect(await violationsGraves(page)).toEqual([]);
    await en.getByRole('button', { name: 'Close' }).last().click();
    expect(await en.count()).toBe(0);
  });
});
