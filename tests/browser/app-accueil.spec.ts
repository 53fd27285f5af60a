// The home screen in Chromium: counters from the engine's status, search, flag
// filter, delete confirmation, privacy blur kept across screens, each kind of
// bad file refused with its message and nothing stored, axe-core.
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { dossierEssai, ouvrirApp, repondreConfirmations, semer } from './app-outils';

const navigateur = chromiumDuFichier();

const an = new Date().getFullYear();
const salaire = (id: string, montant: number) => ({ id, sourceKey: 'salaire', montantBrut: montant, mois: 0, annee: an });
const dossiers = [
  dossierEssai('d_a', 'Alice', 'MARTIN', { dateModif: '2026-03-01T00:00:00Z', profil: { refDossier: 'R-17' } }),
  dossierEssai('d_b', 'Bruno', 'LEROY', { dateModif: '2026-05-01T00:00:00Z', profil: { smc: '10000', annee: an }, journal: [salaire('e1', 8000)] }),
  dossierEssai('d_c', 'Chloé', 'PETIT', { dateModif: '2026-04-01T00:00:00Z', profil: { smc: '10000', annee: an }, journal: [salaire('e2', 12000), salaire('e3', 10)] }),
];
const marques = JSON.stringify({ d_a: { n: 1, le: '2026-01-01T00:00:00Z' }, d_b: { n: 2, le: '2026-01-02T00:00:00Z' }, d_c: { n: 2, le: '2026-01-03T00:00:00Z' } });

const noms = (page: Page) => page.locator('.carte-nom').allTextContents();
const compteur = (page: Page, k: string) => page.locator(`[data-compteur="${k}"]`).textContent();

describe('écran d’accueil', () => {
  it('compteurs, tri, recherche, filtre par marque, confirmation de suppression', async () => {
    const page = await ouvrirApp(navigateur(), { stockage: { ...semer(dossiers), 'vor:marques': marques } });
    await page.getByRole('heading', { name: 'Mes dossiers' }).waitFor();
    expect(await page.getByText('3 dossiers · une personne suivie = un dossier.').isVisible()).toBe(true);
    expect(await noms(page)).toEqual(['Bruno LEROY', 'Chloé PETIT', 'Alice MARTIN']);
    expect([await compteur(page, 'suivis'), await compteur(page, 'proches'), await compteur(page, 'depassement'), await compteur(page, 'sansPlafond')]).toEqual(['3', '1', '1', '1']);
    expect(await page.locator('.carte-dossier', { hasText: 'Alice MARTIN' }).getByText('Plafond non saisi').isVisible()).toBe(true);
    expect(await page.locator('.carte-dossier', { hasText: 'Chloé PETIT' }).getByText(/Dépassement · 120%/).isVisible()).toBe(true);
    expect(await page.locator('.carte-dossier', { hasText: 'Chloé PETIT' }).getByText('2 entrées').isVisible()).toBe(true);
    expect(await violationsGraves(page)).toEqual([]);

    const recherche = page.getByRole('searchbox', { name: /Rechercher/ });
    await recherche.fill('r-17');
    expect(await noms(page)).toEqual(['Alice MARTIN']);
    await recherche.fill('zzz');
    expect(await page.getByText('Aucun résultat pour cette recherche').isVisible()).toBe(true);
    expect(await compteur(page, 'suivis')).toBe('3');
    await recherche.fill('');

    const filtre = page.locator('.drapeau-filtre');
    expect((await filtre.textContent())?.replace(/\s+/g, ' ').trim()).toBe('À suivre 3');
    await filtre.click();
    expect(await noms(page)).toEqual(['Alice MARTIN']);
    await filtre.click();
    expect((await filtre.textContent())?.replace(/\s+/g, ' ').trim()).toBe('Urgent 2');
    expect(await noms(page)).toEqual(['Bruno LEROY', 'Chloé PETIT']);
    await filtre.click();
    await filtre.click();
    expect(await noms(page)).toHaveLength(3);

    // deleting a real dossier asks first; "Annuler" keeps it, "Supprimer" removes it from the store
    const carte = page.locator('.carte-dossier', { hasText: 'Alice MARTIN' });
    await carte.hover();
    await carte.getByRole('button', { name: 'Supprimer — Alice MARTIN' }).click();
    expect(await carte.getByText('Supprimer le dossier de Alice ?').isVisible()).toBe(true);
    await carte.getByRole('button', { name: 'Annuler' }).click();
    expect(await noms(page)).toHaveLength(3);
    await carte.hover();
    await carte.getByRole('button', { name: 'Supprimer — Alice MARTIN' }).click();
    await carte.getByRole('button', { name: 'Supprimer', exact: true }).click();
    await page.waitForFunction(() => document.querySelectorAll('.carte-nom').length === 2);
    const stocke = await page.evaluate(() => ({
      bac: JSON.parse(localStorage.getItem('quillane:bac') ?? '{}').ids,
      record: localStorage.getItem('quillane:dossier:d_a'),
      tombes: JSON.parse(localStorage.getItem('quillane:tombes') ?? '[]'),
    }));
    expect(stocke).toEqual({ bac: ['d_b', 'd_c'], record: null, tombes: ['d_a'] });
    await page.reload();
    await page.getByRole('heading', { name: 'Mes dossiers' }).waitFor();
    await page.waitForFunction(() => document.querySelectorAll('.carte-nom').length > 0);
    expect(await noms(page)).toEqual(['Bruno LEROY', 'Chloé PETIT']);
  });

  it('Échap masque les noms, et le masque reste en ouvrant puis quittant un dossier', async () => {
    const page = await ouvrirApp(navigateur(), { stockage: semer(dossiers) });
    await page.getByRole('heading', { name: 'Mes dossiers' }).waitFor();
    await page.keyboard.press('Escape');
    await page.getByText('Dossiers masqués').waitFor();
    expect(await violationsGraves(page)).toEqual([]);
    await page.getByRole('button', { name: 'Afficher les dossiers' }).click();
    await page.getByRole('button', { name: 'Ouvrir le dossier de Bruno LEROY' }).click();
    await page.getByRole('heading', { name: 'Bruno LEROY' }).waitFor();
    await page.goBack();
    await page.getByRole('heading', { name: 'Mes dossiers' }).waitFor();
    await page.keyboard.press('Escape');
    await page.getByText('Dossiers masqués').waitFor();
    // forward to the dossier through the page history, then back: still blurred
    await page.goForward();
    await page.getByRole('heading', { name: 'Bruno LEROY' }).waitFor();
    await page.goBack();
    await page.getByText('Dossiers masqués').waitFor();
  });

  it('passé en anglais, le filtre et les drapeaux des cartes parlent anglais, et repassent en français', async () => {
    const page = await ouvrirApp(navigateur(), { stockage: semer(dossiers) });
    const langues = page.getByRole('button', { name: 'Langues' });
    await langues.waitFor({ timeout: 15_000 });
    await langues.click();
    await page.getByRole('button', { name: 'Basculer la langue' }).click();
    await page.getByRole('heading', { name: 'My dossiers' }).waitFor();
    const filtre = page.locator('.drapeau-filtre');
    expect((await filtre.textContent())?.trim()).toBe('To follow');
    expect(await page.getByRole('button', { name: 'Mark “to follow”' }).count()).toBe(3);
    await page.getByRole('button', { name: 'Français' }).click();
    await page.getByRole('heading', { name: 'Mes dossiers' }).waitFor();
    expect((await filtre.textContent())?.trim()).toBe('À suivre');
    expect(await page.getByRole('button', { name: 'Marquer « à suivre »' }).count()).toBe(3);
  });
});

const zip = () => Buffer.from([0x50, 0x4b, 0x03, 0x04, 0x14, 0, 0, 0, 0, 0]);
const json = (v: unknown) => Buffer.from(JSON.stringify(v));

describe('chargement d’un fichier de dossier', () => {
  it.each([
    ['pas du JSON', 'notes.json', Buffer.from('bonjour'), "Fichier illisible : ce n'est pas un dossier Oravelis."],
    ['vide', 'vide.json', Buffer.alloc(0), "Fichier illisible : ce n'est pas un dossier Oravelis."],
    ['ZIP renommé', 'complet.json', zip(), 'Ce fichier est un dossier complet (.zip) renommé en .json.\n\nRedonnez-lui l\'extension .zip, puis rechargez-le : il s\'ouvrira, documents compris.'],
    ['partage', 'partage.json', json({ type: 'dossier-partage', dossier: { profil: {} } }), 'Ce fichier est un partage par rôle — un extrait filtré, pas un dossier complet.\n\nOuvrez-le depuis l\'onglet Profil → « Charger un dossier » : il y est accueilli à part, en lecture seule selon le rôle.'],
    ['portefeuille', 'pf.json', json({ type: 'portefeuille', dossiers: [] }), 'Ce fichier est un portefeuille (plusieurs dossiers).\n\nUtilisez le bouton « Importer » de l\'accueil, qui le lit d\'un coup.'],
    ['schéma plus récent', 'futur.json', json({ profil: { nom: 'X' }, schema: 9 }), "Ce fichier a été créé avec une version plus récente de l'application Oravelis. Mettez à jour l'application pour l'ouvrir.\n\nAucune donnée n'a été modifiée."],
    ['autre format', 'liste.json', json([1, 2, 3]), "Fichier invalide : ce n'est pas un dossier Oravelis."],
    ['ZIP vide', 'vide.zip', Buffer.alloc(0), null],
  ])('%s : refusé, rien n’est stocké', async (_nom, fichier, contenu, message) => {
    const page = await ouvrirApp(navigateur());
    const vus = repondreConfirmations(page, []);
    await page.getByRole('heading', { name: 'Bienvenue' }).waitFor();
    const avant = await page.evaluate(() => JSON.stringify(Object.keys(localStorage).sort()));
    await page.locator('input[data-role="charger-dossier"]').setInputFiles({ name: fichier, mimeType: 'application/octet-stream', buffer: contenu });
    await page.waitForFunction(() => true);
    await expect.poll(() => vus.length).toBe(1);
    if (message) expect(vus[0]).toBe(message);
    else expect(vus[0].length).toBeGreaterThan(0);
    expect(await page.evaluate(() => JSON.stringify(Object.keys(localStorage).sort()))).toBe(avant);
    expect(await page.getByRole('heading', { name: 'Bienvenue' }).isVisible()).toBe(true);
  });

  it('un dossier valide s’ouvre ; son rechargement plus ancien demande, « Annuler » ne change rien, et l’avant est gardé', async () => {
    const present = dossierEssai('d_x', 'Inès', 'ROBERT', { dateModif: '2026-06-01T00:00:00Z', journal: [salaire('e1', 100)] });
    const page = await ouvrirApp(navigateur(), { stockage: semer([present]) });
    const vus = repondreConfirmations(page, [false, true]);
    await page.getByRole('heading', { name: 'Mes dossiers' }).waitFor();
    const ancien = { ...present, dateModif: '2026-01-01T00:00:00Z', journal: [] };
    const choix = page.locator('input[data-role="charger-dossier"]');
    await choix.setInputFiles({ name: 'ines.json', mimeType: 'application/json', buffer: json(ancien) });
    await expect.poll(() => vus.length).toBe(1);
    expect(vus[0]).toMatch(/^Ce fichier est plus ancien\n\nLe fichier que vous chargez est PLUS ANCIEN/);
    expect(await page.getByRole('heading', { name: 'Mes dossiers' }).isVisible()).toBe(true);
    await choix.setInputFiles({ name: 'ines.json', mimeType: 'application/json', buffer: json(ancien) });
    await page.getByRole('heading', { name: 'Inès ROBERT' }).waitFor();
    const stocke = await page.evaluate(() => ({
      journal: JSON.parse(localStorage.getItem('quillane:dossier:d_x') ?? '{}').journal?.length,
      avant: JSON.parse(localStorage.getItem('quillane:avant:d_x') ?? '{}').journal?.length,
    }));
    expect(stocke).toEqual({ journal: 0, avant: 1 });
  });
});
