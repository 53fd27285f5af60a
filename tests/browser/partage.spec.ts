// The sharing screen in Chromium: what each recipient may be given, ticks cleared
// when the recipient changes, and the file that is written: only what the role
// may see under the ticked perimeter, the dossier itself left as it was.
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import fs from 'node:fs';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { dossierEssai, ouvrirApp, semer } from './app-outils';

const navigateur = chromiumDuFichier();

const an = new Date().getFullYear();
const ID = 'd_ptg';
const dossier = dossierEssai(ID, 'Léa', 'MARTIN', {
  journal: [
    { id: 'e-sal', sourceKey: 'salaire', montantBrut: 1200, montantNet: 940, mois: 0, annee: an },
    { id: 'e-pen', sourceKey: 'pension', montantBrut: 600, montantNet: 550, mois: 0, annee: an },
    { id: 'e-aah', sourceKey: 'aah', montantBrut: 300, mois: 0, annee: an },
  ],
  coffre: [{ id: 'doc_1', nom: 'bulletin-janvier.pdf', type: 'bulletin', liens: ['e-sal'] }],
  depenses: { modele: [{ id: 'p1', poste: 'loyer', montant: 500 }], snapshots: {} },
  profil: {
    civilite: 'mme',
    refDossier: 'R-9',
    cat: 'CAT 2',
    smc: '24000',
    annee: an,
    pensionMensuelle: '600',
    nss: '2 85 03 75 112 045 17',
    organismes: [{ nom: 'CPAM de Paris', type: 'CPAM' }],
    courriersRecus: [{ id: 'cr1', objet: 'Notification de pension' }],
    suiviSocial: [{ id: 'sn1', texte: 'Rendez-vous assistante sociale' }],
    tropPercus: [
      { id: 'tp1', ref: `${an}-0-pension`, montant: 120, statut: 'a_traiter' },
      { id: 'tp2', ref: `${an}-0-salaire`, montant: 40, statut: 'a_traiter' },
    ],
  },
});

async function ouvrirPartage(page: Page) {
  await page.getByRole('button', { name: 'Ouvrir le dossier de Léa MARTIN' }).click();
  await page.getByRole('heading', { name: 'Léa MARTIN' }).waitFor();
  await page.locator('#onglet-partage').click();
  await page.getByRole('heading', { name: 'Partage & droits' }).waitFor();
}

const destinataire = (page: Page) => page.getByRole('combobox', { name: 'Destinataire' });
const cases = (page: Page) => page.locator('.ptg input[type="checkbox"]');

/** Clicks the generate button and answers the written file's name and content. */
async function generer(page: Page, bouton: string) {
  const telechargement = page.waitForEvent('download');
  await page.getByRole('button', { name: bouton }).click();
  const t = await telechargement;
  const chemin = await t.path();
  await page.locator('.ptg-message[role="status"]', { hasText: '✓ Fichier de partage généré.' }).waitFor();
  return { nom: t.suggestedFilename(), contenu: JSON.parse(fs.readFileSync(chemin, 'utf8')) };
}

describe('partage par rôle', () => {
  it('ce que chaque destinataire peut recevoir ; changer de destinataire décoche tout', async () => {
    const page = await ouvrirApp(navigateur(), { stockage: semer([dossier]) });
    await ouvrirPartage(page);
    expect(await page.getByText("Choisissez qui doit avoir accès à quoi. Le fichier généré ne contient QUE ce que le rôle choisi est autorisé à voir — pas une copie complète masquée à l'écran.").isVisible()).toBe(true);
    expect(await destinataire(page).locator('option').allTextContents()).toEqual([
      'Aidant familial (proche)',
      'Médecin du travail',
      'Assistant de service social',
      'RH / gestionnaire paie',
      'Correspondant handicap',
      "Manager / responsable d'unité",
      'Lecteur / référent (lecture seule)',
    ]);
    expect(await destinataire(page).inputValue()).toBe('aidant');
    // Carer: both natures, unticked, and the declared legal title.
    expect(await page.getByRole('checkbox', { name: /Votre situation d'invalidité/ }).isChecked()).toBe(false);
    expect(await page.getByRole('checkbox', { name: /Vos revenus/ }).isChecked()).toBe(false);
    expect(await page.getByRole('checkbox', { name: /titre légal/ }).isVisible()).toBe(true);
    const texte = async () => (await page.locator('.ptg').textContent())?.replace(/\s+/g, ' ') ?? '';
    expect(await texte()).toContain('Saisie possible : oui');
    expect(await texte()).toContain("Ce que vous demandez au destinataire : de limiter strictement ce qu'il en rediffuse");
    expect(await texte()).toContain("Données médicales : non applicable pour l'instant");
    expect(await violationsGraves(page)).toEqual([]);

    await page.getByRole('checkbox', { name: /Vos revenus/ }).check();
    await page.getByRole('checkbox', { name: /Votre situation d'invalidité/ }).check();
    await destinataire(page).selectOption('rh_paie');
    expect(await cases(page).count()).toBe(1);
    expect(await page.getByRole('checkbox', { name: /Vos revenus/ }).isChecked()).toBe(false);
    expect(await texte()).toContain('Saisie possible : non — lecture seule');
    expect(await texte()).toContain('Ce que vous demandez au destinataire : de ne pas rediffuser ce dossier');
    expect(await page.getByRole('button', { name: 'Générer le fichier pour RH / gestionnaire paie' }).isEnabled()).toBe(true);

    await destinataire(page).selectOption('manager');
    expect(await cases(page).count()).toBe(0);
    expect(await texte()).toContain(
      "Ce destinataire ne reçoit que votre identité : civilité, nom, prénom et référence du dossier. Rien sur votre situation, rien sur vos revenus. Il n'y a donc rien à cocher.",
    );
  });

  it('le fichier écrit ne contient que ce que le rôle peut voir, le dossier reste entier', async () => {
    const page = await ouvrirApp(navigateur(), { stockage: semer([dossier]) });
    await ouvrirPartage(page);

    // Payroll with "Vos revenus": salaries only, the regime's amounts emptied (the
    // regime itself does not travel), no documents, no letters.
    await destinataire(page).selectOption('rh_paie');
    await page.getByRole('checkbox', { name: /Vos revenus/ }).check();
    const rh = await generer(page, 'Générer le fichier pour RH / gestionnaire paie');
    expect(rh.nom).toMatch(/^partage-rh_paie-lea-martin_\d{4}-\d{2}-\d{2}_\d{2}h\d{2}m\d{2}\.json$/);
    expect(rh.contenu.version).toMatch(/^\d+\.\d+\.\d+$/);
    expect(rh.contenu).toMatchObject({ type: 'dossier-partage', role: 'rh_paie', perimetre: { statut: false, financier: true }, titreDeclare: false });
    const drh = rh.contenu.dossier;
    expect(drh.journal.map((e: { id: string }) => e.id)).toEqual(['e-sal']);
    expect(drh.coffre).toEqual([]);
    expect(drh.depenses).toMatchObject((dossier as Record<string, unknown>).depenses as object);
    expect(drh.profil).toMatchObject({
      prenom: 'Léa',
      nom: 'MARTIN',
      civilite: 'mme',
      refDossier: 'R-9',
      regimeSocial: '',
      cat: '',
      nss: '',
      smc: '',
      pensionMensuelle: '',
      organismes: [],
      courriersRecus: [],
      suiviSocial: [],
    });
    expect(drh.profil.tropPercus.map((x: { id: string }) => x.id)).toEqual(['tp2']);

    // Carer with both natures and the legal title: pension entries and the ceiling
    // travel; letters and documents still do not, nor the ceiling's year.
    await destinataire(page).selectOption('aidant');
    expect(await page.locator('.ptg-message').textContent()).toBe('');
    await page.getByRole('checkbox', { name: /Votre situation d'invalidité/ }).check();
    await page.getByRole('checkbox', { name: /Vos revenus/ }).check();
    await page.getByRole('checkbox', { name: /titre légal/ }).check();
    const aidant = await generer(page, 'Générer le fichier pour aidant familial (proche)');
    expect(aidant.contenu).toMatchObject({ role: 'aidant', perimetre: { statut: true, financier: true }, titreDeclare: true });
    const da = aidant.contenu.dossier;
    expect(da.journal.map((e: { id: string }) => e.id)).toEqual(['e-sal', 'e-pen', 'e-aah']);
    expect(da.coffre).toEqual([]);
    expect(da.profil).toMatchObject({ regimeSocial: 'regime-general', cat: 'CAT 2', smc: '24000', nss: '2 85 03 75 112 045 17', annee: '', courriersRecus: [] });
    expect(da.profil.organismes.map((o: { nom: string }) => o.nom)).toContain('CPAM de Paris');

    // Nothing of the dossier itself changed.
    const stocke = await page.evaluate((id) => JSON.parse(localStorage.getItem('quillane:dossier:' + id) ?? '{}'), ID);
    expect(stocke.journal).toHaveLength(3);
    expect(stocke.coffre).toHaveLength(1);
    expect(stocke.profil.smc).toBe('24000');
    expect(stocke.profil.courriersRecus).toHaveLength(1);
    expect(stocke.role ?? '').toBe('');
  });
});
