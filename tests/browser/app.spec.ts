// The application as a user first meets it, in Chromium on the built interface:
// legal acceptance, the wizard through to a first dossier, the frame and its
// tabs, autosave that survives a reload, and the page-history entries.
import { describe, expect, it } from 'vitest';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { attendreSauve, creerDossierAssistant, dossierEssai, ouvrirApp, semer } from './app-outils';

const navigateur = chromiumDuFichier();

describe('premier démarrage', () => {
  it('acceptation, assistant jusqu’au premier dossier, cadre avec ses onglets, rechargement qui garde tout', async () => {
    const page = await ouvrirApp(navigateur(), { accepte: false });
    const dialogue = page.getByRole('alertdialog', { name: 'Avertissement important' });
    await dialogue.waitFor();
    expect(await page.getByRole('heading', { name: 'Bienvenue' }).isVisible()).toBe(true);
    expect(await violationsGraves(page)).toEqual([]);
    await page.keyboard.press('Escape');
    expect(await dialogue.isVisible()).toBe(true);
    await page.getByRole('button', { name: "J'ai lu et j'accepte les CGU/CGV" }).click();
    expect(await page.evaluate(() => localStorage.getItem('ql_avertissement_v1'))).toBe('1');
    expect(await dialogue.count()).toBe(0);
    expect(await violationsGraves(page)).toEqual([]);
    // Escape blurred the names behind the dialog; the veil's button shows them again
    await page.getByRole('button', { name: 'Afficher les dossiers' }).click();

    await creerDossierAssistant(page, 'durand', 'marie');
    await page.getByRole('heading', { name: 'Marie DURAND' }).waitFor();
    const onglets = await page.getByRole('tab').allTextContents();
    expect(onglets).toEqual([
      'Tableau de bord', 'Saisie', 'Mes documents', 'Synthèse', 'Préparer ma déclaration', 'Calendrier',
      'Carte', 'Suivi social', 'Mon net', 'Ressources', 'Profil', 'Partage & droits',
    ]);
    // the frame itself; the dashboard's content is checked with its own screen
    expect(await violationsGraves(page)).toEqual([]);
    await attendreSauve(page);

    await page.reload();
    await page.getByRole('heading', { name: 'Mes dossiers' }).waitFor();
    expect(await page.getByRole('dialog').count()).toBe(0);
    await page.getByRole('button', { name: 'Ouvrir le dossier de Marie DURAND' }).waitFor();
    const stocke = await page.evaluate(() => {
      const bac = JSON.parse(localStorage.getItem('quillane:bac') ?? '{}');
      const d = JSON.parse(localStorage.getItem('quillane:dossier:' + bac.ids[0]) ?? '{}');
      return { n: bac.ids.length, nom: d.profil?.nom, cat: d.profil?.cat, smc: d.profil?.smc, orgs: d.profil?.organismes?.map((o: { type: string }) => o.type) };
    });
    expect(stocke).toMatchObject({ n: 1, nom: 'DURAND', cat: 'CAT 2', smc: expect.stringMatching(/^24\s500$/) });
    expect(stocke.orgs).toContain('Assistante sociale');
  });
});

describe('textes remplis', () => {
  it.each(['fr', 'en'])('en %s, aucun « {…} » laissé dans l’avertissement, l’accueil, l’assistant ni le cadre', async (langue) => {
    const page = await ouvrirApp(navigateur(), {
      accepte: false,
      stockage: { ql_langue: langue, ...semer([dossierEssai('d_1', 'Anne', 'LEMOINE', { profil: { smc: '20000', annee: new Date().getFullYear() - 1 } })]) },
    });
    const restes = () => page.evaluate(() => ((document.body.innerText.match(/\{[A-Za-z0-9_]+\}/g) ?? []) as string[]).concat(
      [...document.querySelectorAll('[title],[aria-label]')].flatMap((e) => `${e.getAttribute('title') ?? ''} ${e.getAttribute('aria-label') ?? ''}`.match(/\{[A-Za-z0-9_]+\}/g) ?? []),
    ));
    const dialogue = page.getByRole('alertdialog');
    await dialogue.waitFor();
    expect(await dialogue.textContent()).toContain('Oravelis');
    expect(await restes()).toEqual([]);
    await dialogue.getByRole('button').last().click();
    await page.locator('.carte-dossier').first().waitFor();
    expect(await restes()).toEqual([]);
    await page.locator('.accueil-actions .btn.primary').click();
    await page.locator('.onb-progression').waitFor();
    expect(await restes()).toEqual([]);
    await page.locator('.onb-nav .btn').first().click();
    await page.locator('.carte-ouvrir').first().click();
    await page.locator('.cadre-plafond-vieux').waitFor();
    expect(await restes()).toEqual([]);
  });
});
