// The documents tab in Chromium on the built interface. A stand-in for the desktop
// shell answers the vault commands from a list of file names kept in the page
// (listing, import, trash, file chooser, message boxes), so that the screen's own
// work shows: files found without a record, records whose file has gone,
// classification with its guesses and links, a failed import, correction,
// filters, removal with undo, a failed and a successful trash. Outside the shell:
// the chooser's error and the sample dossier's preview.
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { dossierEssai, ouvrirApp, semer } from './app-outils';

const navigateur = chromiumDuFichier();

type Objet = Record<string, any>; // eslint-disable-line @typescript-eslint/no-explicit-any

interface Coquille {
  fichiers: string[];
  appels: { c: string; a: Objet }[];
  choix: string[][];
  echecs: Record<string, string>;
}

/** In the page, before any script: the shell's IPC property, answered from `window.__coquille`. */
function coquilleFactice(depart: { fichiers: string[]; echecs: Record<string, string> }) {
  const w = window as unknown as { __coquille: Coquille; __ORAVELIS_IPC__: unknown };
  w.__coquille = { fichiers: [...depart.fichiers], appels: [], choix: [], echecs: depart.echecs };
  w.__ORAVELIS_IPC__ = {
    ecouter: async () => () => {},
    invoke: async (c: string, a: Objet) => {
      const k = w.__coquille;
      k.appels.push({ c, a: a ?? {} });
      const echec = k.echecs[`${c}:${a?.nom ?? a?.nomCible ?? ''}`];
      if (echec) throw echec;
      switch (c) {
        case 'chemin_coffre':
          return '/home/essai/Documents/Oravelis/documents/' + a.sousDossier;
        case 'lister_documents_coffre':
          return [...k.fichiers];
        case 'importer_document': {
          let nom = a.nomCible;
          for (let n = 1; k.fichiers.includes(nom); n++) nom = a.nomCible.replace(/(\.[^.]*)?$/, `_${n}$1`);
          k.fichiers.push(nom);
          return nom;
        }
        case 'corbeille_document':
          k.fichiers = k.fichiers.filter((f) => f !== a.nom);
          return null;
        case 'plugin:dialog|open':
          return k.choix.shift() ?? null;
        default:
          return null;
      }
    },
  };
}

const appels = (page: Page, c: string) =>
  page.evaluate((x) => (window as unknown as { __coquille: Coquille }).__coquille.appels.filter((a) => a.c === x).map((a) => a.a), c);
const stocke = (page: Page, id: string): Promise<Objet> =>
  page.evaluate((i) => JSON.parse(localStorage.getItem('quillane:dossier:' + i) ?? '{}'), id);
const cartes = (page: Page) =>
  page.locator('.doc-carte').evaluateAll((l) =>
    l.map((e) =>
      [...e.querySelectorAll('.doc-puces > *, .doc-carte-ligne2, .doc-carte-boutons button')]
        .map((x) => (x.textContent ?? '').replace(/[\s\u00a0\u202f]+/g, ' ').trim())
        .join(' | '),
    ),
  );

async function ouvrirDocuments(page: Page, nom: string) {
  await page.getByRole('button', { name: `Ouvrir le dossier de ${nom}` }).click();
  await page.getByRole('tab', { name: 'Mes documents' }).click();
  await page.getByRole('heading', { name: 'Mes documents' }).waitFor();
}

const idDossier = 'd_docs';
const dossier = dossierEssai(idDossier, 'Lina', 'Morel', {
  journal: [
    { id: 'e1', sourceKey: 'salaire', montantBrut: 1500, montantNet: 1180.5, mois: 2, annee: 2024 },
    { id: 'e2', sourceKey: 'pension', montantBrut: 700, mois: 3, annee: 2024 },
    { id: 'e3', sourceKey: 'salaire', montantBrut: 900, mois: 0, annee: 2023 },
  ],
  coffre: [
    { id: 'doc_att', nomFichier: 'attestation.pdf', sousDossier: 'x', source: 'CPAM', type: 'Attestation', periode: { annee: '2024', mois: '' }, ecritureIds: ['e1', 'e2', 'e3'], ecritureId: 'e1' },
    { id: 'doc_perdu', nomFichier: 'perdu.pdf', sousDossier: 'x', source: 'URSSAF', type: 'Justificatif', periode: { annee: '', mois: '' } },
  ],
});

describe('documents tab with the desktop shell', () => {
  it('classifies found, chosen and failing files, corrects, filters, removes and trashes', async () => {
    const page = await ouvrirApp(navigateur(), { stockage: semer([dossier]) });
    page.setDefaultTimeout(10_000);
    await page.addInitScript(coquilleFactice, {
      fichiers: ['attestation.pdf', 'bulletin_salaire_mars_2024_cpam.pdf'],
      echecs: { 'importer_document:scan.jpg': 'Permission non accordée (os error 13)', 'corbeille_document:attestation.pdf': 'Le volume n’a pas de corbeille' },
    });
    await page.reload();
    await ouvrirDocuments(page, 'Lina MOREL');

    // Found without a record, and a record without its file.
    await page.getByText('1 fichier à classer').waitFor();
    await expect.poll(() => cartes(page)).toEqual([
      'URSSAF | Justificatif | ⚠ fichier introuvable · perdu.pdf | Modifier | ×',
      'CPAM | Attestation | · année 2024 | justifie 3 paiements — janvier 2023 → avril 2024 | attestation.pdf | Modifier | Consulter | ×',
    ]);
    expect(await page.getByText('/home/essai/Documents/Oravelis/documents/Lina Morel__d_docs').count()).toBe(1);
    expect(await page.getByRole('button', { name: 'Ouvrir dans le gestionnaire de fichiers' }).count()).toBe(1);
    expect(await violationsGraves(page)).toEqual([]);
    await page.getByRole('button', { name: '↻ Actualiser' }).click();
    await page.getByRole('status').getByText('Liste actualisée.').waitFor();
    await page.getByRole('status').getByRole('button', { name: 'Fermer' }).click();

    // The found file: guessed issuer, type and period; tied to the March entry; filed without import.
    await page.getByRole('button', { name: 'Classer', exact: true }).click();
    const dialogue = page.getByRole('dialog', { name: 'Ajouter un document' });
    await dialogue.waitFor();
    await dialogue.getByText('On a pré-rempli à partir du nom du fichier — à vous de valider.').waitFor();
    expect(await dialogue.getByLabel(/^Source/).inputValue()).toBe('CPAM');
    expect(await dialogue.getByLabel(/^Type de document/).inputValue()).toBe('Fiche de paye');
    expect(await dialogue.getByLabel('Mois').inputValue()).toBe('mars');
    expect(await dialogue.getByLabel('Année').inputValue()).toBe('2024');
    expect(await violationsGraves(page, '.doc-dialogue' as never)).toEqual([]);
    await dialogue.getByText('1 180,50 €').waitFor();
    await dialogue.getByRole('button', { name: 'Tout mars 2024 (1)' }).click();
    await dialogue.getByText('1 ligne').waitFor();
    await dialogue.getByRole('button', { name: 'Classer ce document' }).click();
    await dialogue.waitFor({ state: 'detached' });
    expect(await appels(page, 'importer_document')).toEqual([]);
    await expect.poll(async () => (await stocke(page, idDossier)).coffre?.length).toBe(3);
    const classe = (await stocke(page, idDossier)).coffre[2];
    expect(classe).toMatchObject({
      nomFichier: 'bulletin_salaire_mars_2024_cpam.pdf',
      sousDossier: 'Lina Morel__d_docs',
      source: 'CPAM',
      type: 'Fiche de paye',
      periode: { annee: '2024', mois: 'mars' },
      montant: '',
      note: '',
      personneId: null,
      ecritureIds: ['e1'],
      ecritureId: 'e1',
    });
    expect(classe.id).toMatch(/^doc_[0-9a-z]+$/);
    await expect.poll(() => page.getByText('à classer').count()).toBe(0);

    // Two chosen files: the tax notice goes in; the import of the second fails, says why, and is dropped.
    await page.evaluate(() => (window as unknown as { __coquille: Coquille }).__coquille.choix.push(['/home/essai/Téléchargements/avis-imposition-2024.pdf', '/home/essai/scan.jpg']));
    await page.getByRole('button', { name: '＋ Ajouter un document' }).click();
    await dialogue.waitFor();
    expect(await dialogue.getByLabel(/^Source/).inputValue()).toBe('Impôts');
    expect(await dialogue.getByLabel('Mois').inputValue()).toBe('');
    expect(await dialogue.getByLabel('Année').inputValue()).toBe('2023');
    // A new issuer typed as an existing one chooses it and adds nothing to the recent lists.
    await dialogue.getByLabel(/^Source/).selectOption({ label: '➕ Créer une catégorie…' });
    await dialogue.getByPlaceholder('Nom de la nouvelle catégorie — Entrée pour valider').fill('impôts');
    await page.keyboard.press('Enter');
    expect(await dialogue.getByLabel(/^Source/).inputValue()).toBe('Impôts');
    // Escape leaves the naming field, not the dialog.
    await dialogue.getByLabel(/^Type de document/).selectOption({ label: '➕ Créer une catégorie…' });
    await page.keyboard.press('Escape');
    expect(await dialogue.getByLabel(/^Type de document/).inputValue()).toBe("Avis d'imposition");
    await dialogue.getByRole('button', { name: 'Classer ce document' }).click();
    await dialogue.getByText('scan.jpg').waitFor();
    await dialogue.getByRole('button', { name: 'Classer ce document' }).click();
    await dialogue.waitFor({ state: 'detached' });
    expect(await appels(page, 'importer_document')).toEqual([
      { source: '/home/essai/Téléchargements/avis-imposition-2024.pdf', sousDossier: 'Lina Morel__d_docs', nomCible: 'avis-imposition-2024.pdf' },
      { source: '/home/essai/scan.jpg', sousDossier: 'Lina Morel__d_docs', nomCible: 'scan.jpg' },
    ]);
    const boites = await appels(page, 'plugin:dialog|message');
    expect(boites.at(-1)?.message).toBe("Impossible d'enregistrer le document :\n\nPermission non accordée (os error 13)");
    await expect.poll(async () => (await stocke(page, idDossier)).coffre.map((d: Objet) => d.nomFichier)).toEqual([
      'attestation.pdf', 'perdu.pdf', 'bulletin_salaire_mars_2024_cpam.pdf', 'avis-imposition-2024.pdf',
    ]);
    expect(await page.evaluate(() => localStorage.getItem('vor:categories'))).toBeNull();

    // Correction: the type changes, the file and its id stay.
    const carteAtt = page.locator('.doc-carte', { hasText: 'attestation.pdf' });
    await carteAtt.getByRole('button', { name: 'Modifier' }).click();
    const modif = page.getByRole('dialog', { name: 'Modifier le document' });
    await modif.getByLabel(/^Type de document/).selectOption('Courrier');
    await modif.getByText('3 lignes').waitFor();
    await modif.getByRole('button', { name: 'Tout décocher' }).click();
    await modif.getByRole('button', { name: 'Enregistrer les modifications' }).click();
    await modif.waitFor({ state: 'detached' });
    await expect.poll(async () => (await stocke(page, idDossier)).coffre[0]).toMatchObject({
      id: 'doc_att', nomFichier: 'attestation.pdf', type: 'Courrier', ecritureIds: [], ecritureId: null,
    });

    // Filters: three issuers make a row of chips; the type list counts within the issuer.
    await page.getByRole('button', { name: 'Impôts', exact: true }).click();
    await page.getByText('1 document sur 4 · du plus récent au plus ancien').waitFor();
    await page.getByRole('button', { name: 'Impôts', exact: true }).click();
    await page.getByText('4 documents · du plus récent au plus ancien').waitFor();
    await page.getByRole('button', { name: 'CPAM', exact: true }).click();
    await page.getByLabel('Filtrer par type de document').selectOption('Courrier');
    await page.getByText('1 document sur 4').waitFor();
    expect(await page.getByLabel('Filtrer par type de document').locator('option').allTextContents()).toContain('Fiche de paye (1)');
    await page.getByRole('button', { name: 'Courrier ✕' }).click();
    await page.getByRole('button', { name: 'Toutes', exact: true }).click();
    await page.getByText('4 documents').waitFor();

    // Removing the record only, then undoing it: it comes back at the end of the list (first shown).
    await page.locator('.doc-carte', { hasText: 'bulletin_salaire' }).getByRole('button', { name: /^Retirer ce document/ }).click();
    const retrait = page.getByRole('alertdialog', { name: 'Retirer ce document ?' });
    await retrait.getByText('Fiche de paye · bulletin_salaire_mars_2024_cpam.pdf').waitFor();
    expect(await violationsGraves(page)).toEqual([]);
    await retrait.getByRole('button', { name: 'Retirer seulement la fiche (garder le fichier)' }).click();
    await page.getByText('Document retiré de vos documents. Le fichier reste sur votre ordinateur.').waitFor();
    await page.getByText('1 fichier à classer').waitFor();
    await page.getByRole('status').getByRole('button', { name: 'Annuler' }).click();
    await expect.poll(async () => (await stocke(page, idDossier)).coffre.map((d: Objet) => d.nomFichier).at(-1)).toBe('bulletin_salaire_mars_2024_cpam.pdf');
    expect((await cartes(page))[0]).toContain('bulletin_salaire_mars_2024_cpam.pdf');

    // The missing file offers no trash.
    await page.locator('.doc-carte', { hasText: 'perdu.pdf' }).getByRole('button', { name: /^Retirer ce document/ }).click();
    await retrait.getByText('Le fichier est déjà introuvable sur le disque. Vous pouvez retirer sa fiche.').waitFor();
    expect(await retrait.getByRole('button', { name: /corbeille/ }).count()).toBe(0);
    await retrait.getByRole('button', { name: 'Annuler' }).click();

    // A failing trash leaves the record and shows no notice; a working one removes it.
    await carteAtt.getByRole('button', { name: /^Retirer ce document/ }).click();
    await retrait.getByRole('button', { name: 'Mettre la copie du coffre à la corbeille' }).click();
    await expect.poll(async () => (await appels(page, 'plugin:dialog|message')).at(-1)?.message).toBe(
      "Impossible d'envoyer le fichier à la corbeille.\n\nLe volume n’a pas de corbeille",
    );
    expect((await stocke(page, idDossier)).coffre).toHaveLength(4);
    expect(await page.locator('.doc-notice').count()).toBe(0);
    await page.locator('.doc-carte', { hasText: 'avis-imposition' }).getByRole('button', { name: /^Retirer ce document/ }).click();
    await retrait.getByRole('button', { name: 'Mettre la copie du coffre à la corbeille' }).click();
    await page.getByText('Fichier envoyé à la corbeille — récupérable depuis la corbeille du gestionnaire de fichiers.').waitFor();
    // The list's change rescans the folder without taking the notice's place.
    await expect.poll(async () => (await appels(page, 'lister_documents_coffre')).length).toBeGreaterThan(6);
    await page.waitForTimeout(200);
    expect(await page.locator('.doc-notice span').textContent()).toBe('Fichier envoyé à la corbeille — récupérable depuis la corbeille du gestionnaire de fichiers.');
    expect((await stocke(page, idDossier)).coffre.map((d: Objet) => d.nomFichier)).not.toContain('avis-imposition-2024.pdf');
    expect(await page.evaluate(() => (window as unknown as { __coquille: Coquille }).__coquille.fichiers)).not.toContain('avis-imposition-2024.pdf');
    expect(await page.evaluate(() => document.activeElement !== document.body)).toBe(true);
  });
});

describe('documents tab outside the desktop shell', () => {
  it('the chooser answers that it needs the installed application; nine issuers make a list', async () => {
    const emetteurs = ['A1', 'B2', 'C3', 'D4', 'E5', 'F6', 'G7', 'H8', 'I9'];
    const d = dossierEssai('d_neuf', 'Rémi', 'Blanc', {
      coffre: emetteurs.map((s, i) => ({ id: 'n' + i, nomFichier: s + '.pdf', source: s, type: 'Autre' })),
    });
    const page = await ouvrirApp(navigateur(), { stockage: semer([d, dossierEssai('d_vide', 'Zoé', 'Vide')]) });
    await ouvrirDocuments(page, 'Rémi BLANC');
    await page.getByRole('combobox', { name: 'Filtrer par organisme émetteur' }).selectOption('E5');
    await page.getByText('1 document sur 9').waitFor();
    await page.getByRole('button', { name: 'E5 ✕' }).click();
    await page.getByText('9 documents').waitFor();
    await page.getByRole('button', { name: '＋ Ajouter un document' }).click();
    await page.getByRole('alert').getByText("Le choix de fichier n'est disponible que dans l'application installée (pas dans un navigateur).").waitFor();
    expect(await page.getByText('Vos documents importés sont copiés ici').count()).toBe(0);
  });

  it('received letters: their chip switches to their view, newest first, with the record filed with each', async () => {
    const d = dossierEssai('d_lettres', 'Anne', 'Roy', {
      profil: {
        courriersRecus: [
          { id: 'cr1', titre: 'Notification de rente', dateReception: '2025-02-10', docId: 'doc_n', note: 'à garder' },
          { id: 'cr2', titre: 'Relance', dateReception: '2025-06-01' },
          null,
        ],
      },
      coffre: [{ id: 'doc_n', nomFichier: 'notif.pdf', source: 'CPAM', type: 'Notification / décision', periode: { annee: '2025', mois: 'février' } }],
    });
    const page = await ouvrirApp(navigateur(), { stockage: semer([d]) });
    await ouvrirDocuments(page, 'Anne ROY');
    expect((await cartes(page))[0]).toContain('rangé en courrier : Notification de rente · 10/02/2025');
    await page.getByRole('button', { name: 'Courriers' }).click();
    await page.getByText('2 courriers reçus · triés par date de réception').waitFor();
    expect(await cartes(page)).toEqual([
      'Relance | · reçu le 01/06/2025 | sans pièce jointe',
      'Notification de rente | · reçu le 10/02/2025 | à garder · notif.pdf | Consulter',
    ]);
    await page.getByText('Pour modifier ou supprimer un courrier : onglet Saisie, crayon ✎ sur sa ligne.').waitFor();
    expect(await violationsGraves(page)).toEqual([]);
    await page.getByRole('button', { name: 'Courriers' }).click();
    await page.getByText('1 document · du plus récent au plus ancien').waitFor();
  });

  it('a sample dossier shows the demonstration preview, which Escape closes', async () => {
    const d = dossierEssai('d_demo', 'Démo', 'Exemple', {
      demo: true,
      coffre: [{ id: 'docdemo_1', nomFichier: 'avis-2024.pdf', source: 'Impôts', type: "Avis d'imposition", periode: { annee: '2023', mois: '' } }],
    });
    const page = await ouvrirApp(navigateur(), { stockage: semer([d]) });
    await ouvrirDocuments(page, 'Démo EXEMPLE');
    await page.getByText('pièce de démonstration — pas de fichier').waitFor();
    await page.evaluate(() => (window.print = () => ((window as unknown as { __imprime: number }).__imprime = 1)));
    const consulter = page.getByRole('button', { name: 'Consulter' });
    await consulter.click();
    const apercu = page.getByRole('dialog', { name: "Avis d'imposition" });
    await apercu.waitFor();
    const lignes = await apercu.locator('tr').evaluateAll((l) => l.map((tr) => [...tr.children].map((c) => c.textContent)));
    expect(lignes).toEqual([
      ['Direction générale des finances publiques', 'XXXXXXXX'],
      ['Déclarant', 'XXXXXXXX'],
      ["Revenus de l'année", '2023'],
      ['Revenu fiscal de référence', 'XX XXX €'],
      ['Nombre de parts', 'X'],
      ['Impôt sur le revenu net', 'X XXX €'],
    ]);
    await apercu.getByText("Fichier d'origine annoncé : avis-2024.pdf.").waitFor();
    await apercu.getByText('DOCUMENT GÉNÉRIQUE DE DÉMONSTRATION').waitFor();
    expect(await page.evaluate(() => document.body.style.overflow)).toBe('hidden');
    expect(await violationsGraves(page)).toEqual([]);
    await apercu.getByRole('button', { name: 'Imprimer / enregistrer en PDF' }).click();
    expect(await page.evaluate(() => (window as unknown as { __imprime?: number }).__imprime)).toBe(1);
    // Printed, the sheet is alone, at the page's top left, at full width, without shadow.
    await page.emulateMedia({ media: 'print' });
    const feuille = await page.locator('#apercu-demo-feuille').evaluate((e) => {
      const r = e.getBoundingClientRect();
      return { x: r.x, y: r.y, largeur: r.width, page: document.documentElement.clientWidth, ombre: getComputedStyle(e).boxShadow };
    });
    expect(feuille).toEqual({ x: 0, y: 0, largeur: feuille.page, page: feuille.page, ombre: 'none' });
    expect(await page.getByRole('heading', { name: 'Mes documents' }).isVisible()).toBe(false);
    expect(await apercu.getByRole('button', { name: 'Fermer' }).isVisible()).toBe(false);
    await page.emulateMedia({ media: 'screen' });
    await page.keyboard.press('Escape');
    await apercu.waitFor({ state: 'detached' });
    expect(await page.evaluate(() => document.body.style.overflow)).toBe('');
    expect(await consulter.evaluate((b) => b === document.activeElement)).toBe(true);
  });
});
