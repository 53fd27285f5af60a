// The resources tab in Chromium: the general regime's texts (six rule paragraphs,
// four category rows, the reference table newest year first, the glossary), the
// IEG's (five paragraphs, three rows, the glossary starting with "Plafond de
// cumul"), the cards folding from the keyboard, English, axe-core.
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { dossierEssai, ouvrirApp, semer } from './app-outils';

const navigateur = chromiumDuFichier();
const net = (t: string | null) => (t ?? '').replace(/[\s\u00a0\u202f]+/g, ' ').trim();

async function ouvrir(page: Page, nom: string, onglet = 'Ressources') {
  await page.getByRole('button', { name: new RegExp(nom) }).first().click();
  await page.getByRole('tab', { name: onglet }).click();
  await page.locator('.ress').waitFor();
}

const cartes = (page: Page) => page.locator('details.ress-carte');

describe('ressources et lexique', () => {
  it('régime général : règle, catégories, repères, lexique ; clavier ; axe', async () => {
    const page = await ouvrirApp(navigateur(), { stockage: semer([dossierEssai('d_g', 'Anne', 'LEMOINE')]) });
    await ouvrir(page, 'LEMOINE');
    expect(net(await page.locator('.ress-titre').textContent())).toBe("« L'invalidité EN RÉPONSE »");
    expect(await cartes(page).evaluateAll((ds) => ds.map((d) => (d as HTMLDetailsElement).open))).toEqual([true, false, false, false, false]);
    expect(await cartes(page).nth(0).locator('p').count()).toBe(6);
    expect(await violationsGraves(page)).toEqual([]);

    // Every card opens from the keyboard.
    for (let i = 1; i < 5; i++) {
      await cartes(page).nth(i).locator('summary').focus();
      await page.keyboard.press('Enter');
    }
    expect(await cartes(page).evaluateAll((ds) => ds.every((d) => (d as HTMLDetailsElement).open))).toBe(true);
    expect(await cartes(page).nth(1).locator('dt').allTextContents()).toEqual(['CAT 1', 'CAT 2', 'CAT 3', 'Indépendant (TI)']);
    const lignes = await page.locator('.ress-table tbody tr').evaluateAll((trs) => trs.map((tr) => (tr.textContent ?? '').replace(/[\s\u00a0\u202f]+/g, ' ')));
    expect(lignes[0]).toBe('202648 060 €72 090 €1 867,02 €12,31 €');
    const annees = await page.locator('.ress-table tbody th').allTextContents();
    expect(annees).toEqual([...annees].sort().reverse());
    const termes = await cartes(page).nth(4).locator('dt').allTextContents();
    expect(termes).toHaveLength(16);
    expect(termes[0]).toBe('SMC');
    expect(termes).toContain('Brut de sécurité sociale');
    expect(await page.locator('.ress-tarifs').textContent()).toBe('Tarifs et formules : oravelis.fr');
    expect(await violationsGraves(page)).toEqual([]);
  });

  it('IEG : cinq paragraphes, trois catégories, lexique de la CNIEG ; en anglais', async () => {
    const ieg = dossierEssai('d_i', 'Marc', 'DURAND', { profil: { regimeSocial: 'ieg', caisse: 'CNIEG' } });
    const page = await ouvrirApp(navigateur(), { stockage: semer([ieg]) });
    await ouvrir(page, 'DURAND');
    expect(await page.locator('.ress-sous').textContent()).toContain('CNIEG');
    expect(await cartes(page).nth(0).locator('p').count()).toBe(5);
    expect(await cartes(page).nth(1).locator('dt').count()).toBe(3);
    expect(await cartes(page).nth(4).locator('dt').first().textContent()).toBe('Plafond de cumul');

    await page.evaluate(() => localStorage.setItem('ql_langue', 'en'));
    await page.reload();
    await ouvrir(page, 'DURAND', 'Resources');
    expect(net(await page.locator('.ress-titre').textContent())).toBe('« Invalidity ANSWERED »');
    expect(await cartes(page).nth(4).locator('dt').first().textContent()).toBe('Combination ceiling');
    expect(await violationsGraves(page)).toEqual([]);
  });
});
