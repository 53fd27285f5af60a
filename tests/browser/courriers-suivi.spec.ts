// Received letters and follow-up notes in Chromium: a letter recorded from the
// journal (a new free-text sender, the only free document attached, the title
// capitalised) shows at its month with its sender, is stored, keeps its id and
// sender when edited and leaves the journal when deleted, its document staying;
// a pending note is saved once its author is typed, edited, then removed;
// a share received by a role with the "statut" perimeter reads the notes and
// changes nothing; axe-core on the editor and on the tab.
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { dossierEssai, ouvrirApp, semer } from './app-outils';

const navigateur = chromiumDuFichier();
type Objet = Record<string, any>; // eslint-disable-line @typescript-eslint/no-explicit-any

const an = new Date().getFullYear();
const stocke = (page: Page, id: string): Promise<Objet> =>
  page.evaluate((i) => JSON.parse(localStorage.getItem('quillane:dossier:' + i) ?? '{}'), id);

const dossier = dossierEssai('d_cr', 'Lise', 'MOREAU', {
  reglages: { modeSaisie: 'rapide' },
  profil: { dateReco: '2020-01-10', smc: '24000', annee: an, suiviSocial: [{ id: 'sn1', date: `${an}-01-05`, auteur: 'Mme Martin', texte: 'Premier rendez-vous' }] },
  journal: [{ id: 'e1', sourceKey: 'salaire', montantBrut: 1500, mois: 0, annee: an }],
  coffre: [
    { id: 'doc_bul', nomFichier: 'bulletin.pdf', type: 'Bulletin de salaire', ecritureIds: ['e1'], ecritureId: 'e1' },
    { id: 'doc_lettre', nomFichier: 'lettre-caisse.pdf', type: 'Courrier' },
  ],
});

async function ouvrir(page: Page, onglet: string) {
  await page.getByRole('button', { name: 'Ouvrir le dossier de Lise MOREAU' }).click();
  await page.getByRole('tab', { name: onglet }).click();
}

describe('courriers reçus et suivi social', () => {
  it('un courrier enregistré depuis la saisie, montré à son mois, modifié puis supprimé', async () => {
    const page = await ouvrirApp(navigateur(), { stockage: semer([dossier]) });
    page.setDefaultTimeout(10_000);
    await ouvrir(page, 'Saisie');
    await page.getByRole('button', { name: "J'ai reçu un document" }).click();
    const dialogue = page.getByRole('dialog', { name: "J'ai reçu un document" });
    await dialogue.waitFor();
    expect(await page.evaluate(() => (document.activeElement as HTMLInputElement | null)?.placeholder)).toBe("ex. Notification de pension d'invalidité");
    // Only the document that justifies no entry is offered.
    const pieces = await dialogue.getByLabel('Pièce jointe (facultatif)').locator('option').allTextContents();
    expect(pieces).toEqual(['Aucune', 'Courrier · lettre-caisse.pdf']);
    expect(await violationsGraves(page)).toEqual([]);
    // Escape closes it without storing anything; the focus goes back to the button.
    await page.keyboard.press('Escape');
    expect(await dialogue.count()).toBe(0);
    // The page body holds the button's text too: wait for the button itself.
    await page.waitForFunction(() => {
      const actif = document.activeElement;
      return actif?.tagName === 'BUTTON' && !!actif.textContent?.includes("J'ai reçu un document");
    });
    await page.keyboard.press('Enter');
    await dialogue.waitFor();

    await dialogue.getByLabel('Reçu le').fill(`${an}-02-14`);
    await dialogue.getByLabel('Expéditeur').selectOption({ label: '＋ Nouvel expéditeur…' });
    await dialogue.getByLabel('Nouvel expéditeur').fill('  Cabinet   Dupont ');
    await page.keyboard.press('Enter');
    expect(await dialogue.getByLabel('Expéditeur').inputValue()).toBe('Cabinet Dupont');
    await dialogue.getByLabel('Titre du document').fill('notification de révision');
    await dialogue.getByLabel('Note (facultatif)').fill('à montrer');
    await dialogue.getByLabel('Pièce jointe (facultatif)').selectOption('doc_lettre');
    await dialogue.getByLabel('Titre du document').focus();
    await page.keyboard.press('Enter');
    expect(await dialogue.count()).toBe(0);
    await page.getByText('Document enregistré — retrouvable par sa date dans la Saisie').waitFor();

    const ligne = page.locator('tr.sai-ligne-courrier');
    const texte = (await ligne.textContent()) ?? '';
    expect(texte).toContain('Notification de révision');
    expect(texte).toContain('Cabinet Dupont');
    expect(texte).toContain(`14/02/${an}`);
    // After January's salary: the letter sits at its month.
    const ordre = await page.locator('table.sai-table tbody tr').evaluateAll((trs) => trs.map((tr) => tr.className));
    expect(ordre.indexOf('sai-ligne-courrier')).toBeGreaterThan(0);
    await page.waitForFunction(() => (localStorage.getItem('quillane:dossier:d_cr') ?? '').includes('Cabinet Dupont'));
    const [cr] = (await stocke(page, 'd_cr')).profil.courriersRecus;
    expect(cr).toMatchObject({ dateReception: `${an}-02-14`, expediteur: 'Cabinet Dupont', titre: 'Notification de révision', note: 'À montrer', docId: 'doc_lettre' });
    expect(cr.id).toMatch(/^cr\d+$/);
    expect(await page.evaluate(() => localStorage.getItem('vor:categories'))).toContain('Cabinet Dupont');

    // Edit: the free sender is kept, the id stays.
    await ligne.getByRole('button', { name: 'Modifier le document reçu' }).click();
    const modif = page.getByRole('dialog', { name: 'Modifier le document reçu' });
    await modif.waitFor();
    expect(await modif.getByLabel('Expéditeur').inputValue()).toBe('Cabinet Dupont');
    expect(await modif.getByLabel('Pièce jointe (facultatif)').inputValue()).toBe('doc_lettre');
    await modif.getByLabel('Titre du document').fill('Notification révisée');
    await modif.getByRole('button', { name: 'Enregistrer' }).click();
    await page.waitForFunction(() => (localStorage.getItem('quillane:dossier:d_cr') ?? '').includes('Notification révisée'));
    const apres = (await stocke(page, 'd_cr')).profil.courriersRecus;
    expect(apres).toHaveLength(1);
    expect(apres[0]).toMatchObject({ id: cr.id, expediteur: 'Cabinet Dupont' });

    // A blank title is refused with a message.
    await ligne.getByRole('button', { name: 'Modifier le document reçu' }).click();
    await modif.getByLabel('Titre du document').fill('  ');
    await modif.getByRole('button', { name: 'Enregistrer' }).click();
    expect(await modif.getByRole('alert').textContent()).toBe('Donnez un titre au document.');
    // Delete, asked inline; the document stays in the vault.
    await modif.getByRole('button', { name: 'Supprimer' }).click();
    expect(await modif.textContent()).toContain('Retirer ce courrier du journal ?');
    await modif.getByRole('group').getByRole('button', { name: 'Supprimer' }).click();
    expect(await ligne.count()).toBe(0);
    await page.waitForFunction(() => JSON.parse(localStorage.getItem('quillane:dossier:d_cr') ?? '{}').profil?.courriersRecus?.length === 0);
    expect((await stocke(page, 'd_cr')).coffre.map((d: Objet) => d.id)).toEqual(['doc_bul', 'doc_lettre']);
  });

  it('notes de suivi : ajout en attente, enregistrée dès l’auteur, modifiée, retirée', async () => {
    const page = await ouvrirApp(navigateur(), { stockage: semer([dossier]) });
    page.setDefaultTimeout(10_000);
    await ouvrir(page, 'Suivi social');
    await page.getByRole('heading', { name: 'Suivi social' }).waitFor();
    expect(await page.locator('.suivi-note').count()).toBe(1);
    expect(await page.locator('.suivi-date-longue').textContent()).toBe(`5 janvier ${an}`);
    expect(await violationsGraves(page)).toEqual([]);

    await page.getByRole('button', { name: '＋ Ajouter un commentaire' }).click();
    const attente = page.locator('.suivi-note.en-attente');
    expect(await attente.count()).toBe(1);
    expect(await violationsGraves(page)).toEqual([]);
    await page.keyboard.type('Mme  Durand');
    expect(await attente.count()).toBe(0);
    await page.waitForFunction(() => JSON.parse(localStorage.getItem('quillane:dossier:d_cr') ?? '{}').profil?.suiviSocial?.length === 2);
    // The focus stayed in the field while the note became a saved one; leaving it collapses the spaces.
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.type('Dossier MDPH envoyé');
    await page.waitForFunction(() => (localStorage.getItem('quillane:dossier:d_cr') ?? '').includes('Dossier MDPH envoyé'));
    const notes = (await stocke(page, 'd_cr')).profil.suiviSocial;
    expect(notes[0]).toMatchObject({ auteur: 'Mme Durand', texte: 'Dossier MDPH envoyé' });
    expect(notes[0].id).toMatch(/^sn\d+$/);
    expect(notes[1].id).toBe('sn1');

    await page.getByRole('button', { name: 'Supprimer ce commentaire' }).first().click();
    await page.waitForFunction(() => JSON.parse(localStorage.getItem('quillane:dossier:d_cr') ?? '{}').profil?.suiviSocial?.length === 1);
    // A pending note left empty goes when removed, storing nothing.
    await page.getByRole('button', { name: '＋ Ajouter un commentaire' }).click();
    await page.locator('.suivi-note.en-attente').getByRole('button', { name: 'Supprimer ce commentaire' }).click();
    expect(await page.locator('.suivi-note').count()).toBe(1);
    expect((await stocke(page, 'd_cr')).profil.suiviSocial).toHaveLength(1);
  });

  it('partage reçu en lecture seule (périmètre « statut ») : les notes se lisent, rien ne s’y change', async () => {
    const partage = dossierEssai('d_ps', 'Lise', 'MOREAU', {
      role: 'lecteur_referent',
      partageDe: { titulaireLibelle: 'Lise MOREAU', role: 'lecteur_referent', perimetre: { statut: true } },
      profil: { suiviSocial: [{ id: 'sn1', date: `${an}-01-05`, auteur: 'Mme Martin', texte: 'Premier rendez-vous' }] },
    });
    const page = await ouvrirApp(navigateur(), { stockage: semer([partage]) });
    await ouvrir(page, 'Suivi social');
    await page.locator('.suivi-note').waitFor();
    expect(await page.getByRole('button', { name: '＋ Ajouter un commentaire' }).count()).toBe(0);
    expect(await page.getByRole('button', { name: 'Supprimer ce commentaire' }).count()).toBe(0);
    const texte = page.getByLabel('Commentaire');
    expect(await texte.inputValue()).toBe('Premier rendez-vous');
    expect(await texte.evaluate((e) => (e as HTMLTextAreaElement).readOnly)).toBe(true);
    expect(await violationsGraves(page)).toEqual([]);
  });
});
