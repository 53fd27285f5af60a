// The payment journal on stored dossiers, in Chromium on the built interface:
// years and letters interleaved by month, justification clips, the risk column
// with its overpayment record and the claim, an edit of a claimed entry, deletions
// that leave no document link or overpayment pointing at nothing, a reload; and a
// dossier under the ieg regime (no sub-choice, no risk column, the CNIEG named).
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { dossierEssai, ouvrirApp, repondreConfirmations, semer } from './app-outils';

const navigateur = chromiumDuFichier();

const net = (t: string | null) => (t ?? '').replace(/[\s\u00a0\u202f]+/g, ' ').trim();

type Objet = Record<string, any>; // eslint-disable-line @typescript-eslint/no-explicit-any

async function stocke(page: Page, id: string): Promise<Objet> {
  return page.evaluate((i) => JSON.parse(localStorage.getItem('quillane:dossier:' + i) ?? '{}'), id);
}

/** Each row of the open years as read aloud: decorative icons left out, cells joined by " | ". */
async function lignes(page: Page) {
  return page.locator('table.sai-table tbody tr').evaluateAll((trs) =>
    trs.map((tr) =>
      [...tr.querySelectorAll('td')]
        .map((td) => {
          const c = td.cloneNode(true) as HTMLElement;
          c.querySelectorAll('[aria-hidden="true"], .sai-clip, .sai-actions-ligne button').forEach((x) => x.remove());
          c.querySelectorAll('div').forEach((x) => x.before(' '));
          return (c.textContent ?? '').replace(/[\s\u00a0\u202f]+/g, ' ').trim();
        })
        .filter(Boolean)
        .join(' | '),
    ),
  );
}

/** The year cards' headers, their pieces separated by a space. */
async function entetes(page: Page) {
  return page
    .locator('.sai-annee-bouton')
    .evaluateAll((bs) => bs.map((b) => [...b.childNodes].map((n) => n.textContent).join(' ').replace(/[\s\u00a0\u202f]+/g, ' ').trim()));
}

async function ouvrirSaisie(page: Page, nom: string) {
  await page.getByRole('button', { name: `Ouvrir le dossier de ${nom}` }).click();
  await page.getByRole('tab', { name: 'Saisie' }).click();
  await page.getByRole('heading', { name: 'Journal des paiements' }).waitFor();
}

const generalId = 'd_journal';
const general = dossierEssai(generalId, 'Paul', 'Leroy', {
  reglages: { modeSaisie: 'rapide' },
  profil: {
    dateReco: '2020-01-10',
    smc: '24000',
    annee: 2026,
    srcSalaire: true,
    courriersRecus: [{ id: 'cr1', titre: 'Notification de révision', dateReception: '2026-03-10', note: 'à relire' }],
    tropPercus: [],
  },
  journal: [
    { id: 'e1', sourceKey: 'salaire', montantBrut: 1500, montantNet: 1200, mois: 2, annee: 2026, personne: 'titulaire' },
    { id: 'e0', sourceKey: 'pension', montantBrut: 800, mois: 0, annee: 2026 },
    { id: 'e2', sourceKey: 'salaire', montantBrut: 300, mois: 2, annee: 2026 },
    { id: 'e3', sourceKey: 'pension', montantBrut: 750, mois: 5, annee: 2024 },
    { id: 'e4', sourceKey: 'salaire', montantBrut: 600, mois: 11, annee: 2019 },
  ],
  coffre: [
    { id: 'doc_a', nomFichier: 'bulletin-mars.pdf', type: 'Bulletin de salaire', ecritureIds: ['e1'], ecritureId: 'e1' },
    { id: 'doc_b', nomFichier: 'releve.pdf', type: 'Relevé', ecritureIds: ['e1', 'e2'], ecritureId: 'e1' },
  ],
});

describe('journal des paiements', () => {
  it('années, courriers à leur mois, pièces, risque, réclamation, modification et suppressions sans lien mort', async () => {
    const page = await ouvrirApp(navigateur(), { stockage: semer([general]) });
    page.setDefaultTimeout(10_000);
    const confirmations = repondreConfirmations(page, [true]);
    await ouvrirSaisie(page, 'Paul LEROY');
    // 2026 open, 2024 closed; the letter's pill; counted 1 500 + 800 + 300, pocket 1 200 + 800 + 300.
    expect(await entetes(page)).toEqual([
      '▾ Année 2026 3 paiements ✉ 1 Compté CPAM 2 600,00 € Poche 2 300,00 €',
      '▸ Année 2024 1 paiement Compté CPAM 750,00 € Poche 750,00 €',
      '▸ Année 2019 1 paiement Compté CPAM 0,00 € Poche 600,00 €',
    ]);
    expect(await lignes(page)).toEqual([
      "Pension d'invalidité | Janvier | 800,00 € | 800,00 €",
      'Salaire | Mars | 1 500,00 € | 1 500,00 €',
      'Salaire | Mars | 300,00 € | 300,00 €',
      'Notification de révision à relire 10/03/2026 · document reçu — aucun montant, aucun effet sur les calculs',
    ]);
    // Clips: one per linked document, titled by what it justifies.
    const mars1 = page.locator('tr.sai-ligne').nth(1);
    const titres = await mars1.locator('.sai-clip').evaluateAll((cs) => cs.map((c) => c.getAttribute('title')));
    expect(titres).toEqual([
      'Justificatif rattaché — bulletin-mars.pdf — cliquez pour l’ouvrir',
      'releve.pdf — justifie 2 paiements — cliquez pour l’ouvrir',
    ]);
    // Hovering the statement's clip lights up both rows it justifies.
    await mars1.locator('.sai-clip').nth(1).hover();
    expect(await page.locator('tr.sai-ligne.survol').count()).toBe(2);
    await page.mouse.move(0, 0);

    // Before the recognition date: outside invalidity, with its tip.
    const carte2019 = page.getByRole('button', { name: /Année 2019/ });
    await carte2019.click();
    expect(await carte2019.getAttribute('aria-expanded')).toBe('true');
    const hors = page.locator('.sai-hors');
    expect(net(await hors.evaluate((x) => x.firstChild?.textContent ?? ''))).toBe('⏸️ hors invalidité');
    expect(await hors.getAttribute('title')).toBe(
      "Revenus hors période d'invalidité : ces revenus ne sont pas pris en compte par la CPAM.",
    );
    expect(await violationsGraves(page)).toEqual([]);
    await carte2019.click();
    expect(await hors.count()).toBe(0);

    // Risk: the row turns orange, an overpayment "probable" is recorded, the prudent sum shows.
    await mars1.getByRole('checkbox', { name: /Trop-perçu probable/ }).check();
    await page.getByRole('status').filter({ hasText: 'Ligne marquée « trop-perçu probable »' }).waitFor();
    await page.getByText('Trop-perçu probable — noté « à faire vérifier » dans vos trop-perçus (Synthèse).').waitFor();
    expect((await entetes(page))[0]).toContain('· prudent 1 100,00 €');
    expect(await page.locator('tr.sai-ligne.risque').count()).toBeGreaterThan(0);
    let d = await stocke(page, generalId);
    expect(d.journal.find((e: Objet) => e.id === 'e1').risqueReclamation).toBe(true);
    expect(d.profil.tropPercus).toEqual([
      expect.objectContaining({ ref: 'ecr-e1', ecritureId: 'e1', label: 'Salaire', an: 2026, mo: 2, montant: 1500, statut: 'probable' }),
    ]);

    // Claim: confirmed, the line leaves the count, the overpayment is "à traiter".
    await page.getByRole('button', { name: "Ça m'est réclamé" }).click();
    await page.getByRole('status').filter({ hasText: 'Ligne requalifiée' }).waitFor();
    expect(confirmations[0]).toBe(
      'Cette somme vous est réclamée ?\n\nLa ligne sortira du cumul (elle reste visible, barrée) et le trop-perçu lié passera « à traiter ».',
    );
    expect(await lignes(page)).toContain('Salaire réclamé | Mars | 1 500,00 € | sorti du cumul');
    expect((await entetes(page))[0]).toContain('Compté CPAM 1 100,00 €');
    d = await stocke(page, generalId);
    expect(d.profil.tropPercus[0].statut).toBe('a_traiter');
    expect(await violationsGraves(page)).toEqual([]);

    // Editing the claimed entry keeps its marks and the field the form does not manage.
    await page.locator('tr.sai-ligne').nth(1).getByRole('button', { name: /Modifier ce paiement/ }).click();
    const m = page.getByRole('dialog', { name: 'Modifier le paiement' });
    await m.locator('input[inputmode="decimal"]').first().fill('1 600');
    await m.getByRole('button', { name: 'Enregistrer', exact: true }).click();
    await page.getByRole('status').filter({ hasText: '✓ Paiement modifié' }).waitFor();
    d = await stocke(page, generalId);
    expect(d.journal.find((e: Objet) => e.id === 'e1')).toMatchObject({
      montantBrut: 1600,
      montantNet: 1200,
      risqueReclamation: true,
      reclame: true,
      personne: 'titulaire',
    });
    // The form kept both documents attached: the links did not move.
    expect(d.coffre.map((x: Objet) => x.ecritureIds)).toEqual([['e1'], ['e1', 'e2']]);

    // Deleting e2 unties the statement from it; deleting e1 unties both documents and
    // keeps the overpayment the user took further, as a record of its own.
    const supprimer = async (n: number) => {
      await page.locator('tr.sai-ligne').nth(n).getByRole('button', { name: /Supprimer ce paiement/ }).click();
      await page.getByRole('alertdialog', { name: 'Supprimer ce paiement ?' }).getByRole('button', { name: 'Supprimer', exact: true }).click();
    };
    await supprimer(2);
    await expect.poll(async () => (await stocke(page, generalId)).journal.length).toBe(4);
    d = await stocke(page, generalId);
    expect(d.coffre.map((x: Objet) => [x.ecritureIds, x.ecritureId])).toEqual([
      [['e1'], 'e1'],
      [['e1'], 'e1'],
    ]);
    await supprimer(1);
    await expect.poll(async () => (await stocke(page, generalId)).journal.length).toBe(3);
    d = await stocke(page, generalId);
    expect(d.coffre.map((x: Objet) => [x.ecritureIds, x.ecritureId])).toEqual([
      [[], null],
      [[], null],
    ]);
    expect(d.profil.tropPercus).toHaveLength(1);
    expect(d.profil.tropPercus[0]).not.toHaveProperty('ref');
    expect(d.profil.tropPercus[0]).not.toHaveProperty('ecritureId');
    expect(d.profil.tropPercus[0]).toMatchObject({ statut: 'a_traiter', montant: 1500 });
    const avant = await lignes(page);
    expect(avant).toEqual([
      "Pension d'invalidité | Janvier | 800,00 € | 800,00 €",
      'Notification de révision à relire 10/03/2026 · document reçu — aucun montant, aucun effet sur les calculs',
    ]);

    await page.getByText('Sauvegardé').first().waitFor();
    await page.reload();
    await ouvrirSaisie(page, 'Paul LEROY');
    expect(await lignes(page)).toEqual(avant);
    expect(await stocke(page, generalId)).toEqual(d);
  });

  it('régime IEG : ni sous-choix ni colonne de risque, la CNIEG nommée partout', async () => {
    const id = 'd_ieg';
    const dossier = dossierEssai(id, 'Nora', 'Blanc', {
      reglages: { modeSaisie: 'rapide' },
      profil: { regimeSocial: 'ieg', caisse: 'CNIEG', dateReco: '2020-01-10', smc: '30000', annee: 2026 },
      journal: [{ id: 'i1', sourceKey: 'chomage', montantBrut: 500, chomagePostDirozuvare: false, mois: 1, annee: 2026 }],
    });
    const page = await ouvrirApp(navigateur(), { stockage: semer([dossier]) });
    page.setDefaultTimeout(10_000);
    await ouvrirSaisie(page, 'Nora BLANC');
    expect((await entetes(page))[0]).toContain('Compté CNIEG 500,00 €');
    expect(await page.getByRole('columnheader', { name: 'Compté CNIEG' }).count()).toBe(1);
    expect(await page.getByRole('checkbox').count()).toBe(0);

    await page.getByRole('button', { name: "J'ai reçu un paiement" }).click();
    const f = page.getByRole('dialog', { name: "J'ai reçu un paiement" });
    await f.getByText("Choisissez la source. L'app décide seule si la CNIEG le prend en compte.").waitFor();
    await f.getByRole('button', { name: '+ Voir toutes les sources' }).click();
    await f.getByRole('button', { name: 'Chômage', exact: true }).click();
    expect(await f.getByRole('switch').count()).toBe(0);
    await f.locator('input[inputmode="decimal"]').first().fill('400');
    expect(net(await f.locator('.sai-apercu').textContent())).toBe('✓ Pris en compte par la CNIEG : 400,00 €');
    await f.getByRole('button', { name: "Complément d'invalidité (IEG)", exact: true }).click();
    await f.getByText("Le complément d'invalidité versé par la CNIEG est compté avec votre pension.").waitFor();
    expect(await violationsGraves(page)).toEqual([]);
    await f.getByRole('button', { name: 'Enregistrer', exact: true }).click();
    await page.getByRole('status').filter({ hasText: "✓ Complément d'invalidité (IEG) : 400 € pris en compte par la CNIEG" }).waitFor();
    const d = await stocke(page, id);
    expect(d.journal).toHaveLength(2);
    expect(d.journal[1]).toMatchObject({ sourceKey: 'complement_ieg', montantBrut: 400 });
    expect(Object.keys(d.journal[1])).not.toContain('chomagePostDirozuvare');
  });

  it('clavier : la case « trop-perçu probable » d’une ligne montre nettement son focus', async () => {
    const page = await ouvrirApp(navigateur(), { stockage: semer([general]) });
    await ouvrirSaisie(page, 'Paul LEROY');
    const cases = page.getByRole('checkbox', { name: /Trop-perçu probable/ });
    await cases.first().focus();
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Tab');
    const anneau = await page.evaluate(() => {
      const e = document.activeElement as HTMLElement;
      const s = getComputedStyle(e);
      return { type: (e as HTMLInputElement).type, trait: s.outlineStyle, epaisseur: parseFloat(s.outlineWidth) };
    });
    expect(anneau).toEqual({ type: 'checkbox', trait: 'solid', epaisseur: 2 });
  });

  it('clavier : le focus reste dans le formulaire et y revient ; choix de l’activité, Échap par étages', async () => {
    const id = 'd_clavier';
    const dossier = dossierEssai(id, 'Ines', 'Roux', {
      reglages: { modeSaisie: 'rapide' },
      profil: {
        dateReco: '2020-01-10',
        pensionOrigine: 'salarie',
        srcIndep: true,
        activites: [
          { alias: 'Atelier', regime: 'Vente (BIC)', couleur: '#0ea5e9' },
          { alias: 'Cours', regime: 'BNC (libéral)' },
        ],
      },
    });
    const page = await ouvrirApp(navigateur(), { stockage: semer([dossier]) });
    page.setDefaultTimeout(10_000);
    await ouvrirSaisie(page, 'Ines ROUX');
    const ouvrir = page.getByRole('button', { name: "J'ai reçu un paiement" });
    await ouvrir.click();
    const f = page.getByRole('dialog', { name: "J'ai reçu un paiement" });
    const dansFormulaire = () => f.evaluate((b) => b.contains(document.activeElement));
    expect(await dansFormulaire()).toBe(true);
    await page.keyboard.press('Shift+Tab');
    expect(await dansFormulaire()).toBe(true);
    for (let i = 0; i < 40; i++) await page.keyboard.press('Tab');
    expect(await dansFormulaire()).toBe(true);

    // Two activities: the chooser opens; Escape closes it alone.
    await f.getByRole('button', { name: 'Activité indépendante (CA)', exact: true }).click();
    const choix = page.getByRole('dialog', { name: 'Pour quelle activité ?' });
    await choix.waitFor();
    await page.keyboard.press('Escape');
    expect(await choix.count()).toBe(0);
    expect(await f.count()).toBe(1);
    await f.getByRole('button', { name: 'Activité indépendante (CA)', exact: true }).click();
    await choix.getByRole('button', { name: /Cours/ }).click();
    expect(await f.getByLabel('Activité (abattement automatique)').inputValue()).toBe('1');
    expect(await f.getByText("Bénéfice — montant de l'avis d'imposition").count()).toBe(0);
    await f.locator('input[inputmode="decimal"]').first().fill('1 000');
    // BNC: 34 % allowance, then × 1,25 for a pension of salaried origin: 825 €.
    expect(net(await f.locator('.sai-apercu').textContent())).toBe(
      '✓ Pris en compte par la CPAM : 825,00 € (après abattement et ×1,25)',
    );

    // Enter in an amount not yet left: nothing stored, the message shows at once.
    await f.locator('input[inputmode="decimal"]').first().fill('1 000 €uros');
    await page.keyboard.press('Enter');
    await f.getByText('Montant illisible. Écrivez-le en chiffres, par exemple 1 234,56.').waitFor();
    expect(await f.count()).toBe(1);

    // A click on the form's text leaves the focus on the page: Escape still closes,
    // and the focus comes back to the button that opened the form.
    await f.getByText(/^Le mois de référence est le mois que ce paiement concerne/).click();
    expect(await page.evaluate(() => document.activeElement === document.body)).toBe(true);
    // Something is typed: Escape asks first; "Continuer la saisie" keeps it all.
    await page.keyboard.press('Escape');
    const question = page.getByRole('alertdialog').or(page.getByRole('dialog', { name: /Abandonner ce paiement/ }));
    await page.getByText('Abandonner ce paiement ? Ce que vous venez de saisir ne sera pas enregistré.').waitFor();
    await page.getByRole('button', { name: 'Continuer la saisie' }).click();
    expect(await f.locator('input[inputmode="decimal"]').first().inputValue()).toBe('1 000 €uros');
    await f.getByText(/^Le mois de référence est le mois que ce paiement concerne/).click();
    await page.keyboard.press('Escape');
    await page.getByRole('button', { name: 'Abandonner', exact: true }).click();
    await expect.poll(() => f.count()).toBe(0);
    expect(await question.count()).toBe(0);
    expect(await ouvrir.evaluate((b) => b === document.activeElement)).toBe(true);
    expect((await stocke(page, id)).journal).toEqual([]);
  });

  it('mode guidé : un montant illisible ou vide arrête l’étape du montant avec sa raison ; un mois pas encore commencé est demandé', async () => {
    const id = 'd_guide';
    const dossier = dossierEssai(id, 'Anna', 'Petit', { reglages: { modeSaisie: 'guidee' }, profil: { dateReco: '2020-01-10', srcSalaire: true } });
    const page = await ouvrirApp(navigateur(), { stockage: semer([dossier]) });
    page.setDefaultTimeout(10_000);
    await ouvrirSaisie(page, 'Anna PETIT');
    // The switch says the mode the form opens in.
    expect(await page.getByRole('button', { name: 'Guidée', exact: true }).getAttribute('aria-pressed')).toBe('true');
    await page.getByRole('button', { name: /J'ai reçu un paiement/ }).first().click();
    const f = page.getByRole('dialog', { name: "J'ai reçu un paiement" });
    await f.getByRole('button', { name: 'Salaire', exact: true }).click();
    await f.getByRole('button', { name: 'Suivant →' }).click();
    await f.getByText('Étape 2 / 4 — Le montant').waitFor();
    const brut = f.locator('input[inputmode="decimal"]').first();
    for (const [tape, message] of [
      ['', 'Indiquez le montant reçu, en chiffres, par exemple 1 234,56.'],
      ['abc', 'Montant illisible. Écrivez-le en chiffres, par exemple 1 234,56.'],
    ]) {
      await brut.fill(tape);
      await f.getByRole('button', { name: 'Suivant →' }).click();
      await f.getByText(message).waitFor();
      expect(await f.getByText('Étape 2 / 4 — Le montant').count()).toBe(1);
    }
    await brut.fill('1200');
    await f.getByRole('button', { name: 'Suivant →' }).click();
    await f.getByText('Étape 3 / 4 — Quand').waitFor();
    // The current month is saved at once; "Enregistrer et ajouter" then moves on to
    // the next month, which has not begun: saving it asks first, "Annuler" stores nothing.
    const ici = new Date();
    await f.getByLabel('Mois de référence').selectOption(String(ici.getMonth()));
    await f.getByLabel('Année', { exact: true }).selectOption(String(ici.getFullYear()));
    await f.getByRole('button', { name: 'Suivant →' }).click();
    await f.getByRole('button', { name: 'Enregistrer et ajouter' }).click();
    await f.getByText('Étape 2 / 4 — Le montant').waitFor();
    await expect.poll(async () => ((await stocke(page, id)).journal ?? []).length).toBe(1);
    await brut.fill('1300');
    await f.getByRole('button', { name: 'Suivant →' }).click();
    await f.getByRole('button', { name: 'Suivant →' }).click();
    await f.getByText('Étape 4 / 4 — Vérifier').waitFor();
    const suivant = new Date(ici.getFullYear(), ici.getMonth() + 1, 1);
    await f.getByRole('button', { name: 'Enregistrer ✓' }).click();
    await page.getByText(/n'a pas encore commencé\. Enregistrer quand même ce paiement pour ce mois-là \?/).waitFor();
    await page.getByRole('button', { name: 'Annuler', exact: true }).last().click();
    expect(((await stocke(page, id)).journal ?? []).length).toBe(1);
    await f.getByRole('button', { name: 'Enregistrer ✓' }).click();
    await page.getByRole('button', { name: 'Enregistrer', exact: true }).last().click();
    await expect.poll(async () => ((await stocke(page, id)).journal ?? []).map((e: Objet) => [e.mois, e.annee, e.montantBrut])).toEqual([
      [ici.getMonth(), ici.getFullYear(), 1200],
      [suivant.getMonth(), suivant.getFullYear(), 1300],
    ]);
  });

  it('à 1024 × 640 en texte 150 % : les boutons du formulaire restent visibles et rien de flottant ne les couvre', async () => {
    const dossier = dossierEssai('d_grand', 'Luc', 'Moreau', { reglages: { modeSaisie: 'rapide' }, profil: { dateReco: '2020-01-10', srcSalaire: true } });
    // A 1024 × 640 window whose web view is zoomed to 150 %: 683 × 427 CSS pixels.
    const page = await ouvrirApp(navigateur(), {
      stockage: semer([dossier]),
      contexte: { viewport: { width: 683, height: 427 }, deviceScaleFactor: 1.5 },
    });
    page.setDefaultTimeout(10_000);
    await ouvrirSaisie(page, 'Luc MOREAU');
    await page.getByRole('button', { name: /J'ai reçu un paiement/ }).first().click();
    const f = page.getByRole('dialog', { name: "J'ai reçu un paiement" });
    await f.getByRole('button', { name: 'Salaire', exact: true }).click();
    for (const nom of ['Annuler', 'Enregistrer et ajouter', 'Enregistrer']) {
      const b = f.getByRole('button', { name: nom, exact: true });
      // what a click at the button's centre would reach: the button itself, inside the window
      const vu = await b.evaluate((e) => {
        const r = e.getBoundingClientRect();
        const x = r.left + r.width / 2;
        const y = r.top + r.height / 2;
        const ici = document.elementFromPoint(x, y);
        return r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth && !!ici && (ici === e || e.contains(ici));
      });
      expect(vu, nom).toBe(true);
    }
  });

  it('pièces jointes : proposées, jointes, retirées, liées à l’enregistrement', async () => {
    const id = 'd_pieces';
    const dossier = dossierEssai(id, 'Alix', 'Meyer', {
      reglages: { modeSaisie: 'rapide' },
      profil: {
        dateReco: '2020-01-10',
        srcSalaire: true,
        courriersRecus: [{ id: 'cr1', titre: 'Courrier', dateReception: '2026-02-01', docId: 'doc_courrier' }],
      },
      journal: [{ id: 'x1', sourceKey: 'salaire', montantBrut: 100, mois: 0, annee: 2026 }],
      coffre: [
        { id: 'doc_libre', nomFichier: 'fevrier.pdf', type: 'Bulletin de salaire', periode: { annee: 2026, mois: 'février' } },
        { id: 'doc_autre', nomFichier: 'janvier.pdf', type: 'Bulletin de salaire', ecritureIds: ['x1'], ecritureId: 'x1' },
        { id: 'doc_courrier', nomFichier: 'courrier.pdf', type: 'Courrier' },
        { id: 'doc_vieux', nomFichier: 'avis.pdf', type: 'Avis', periode: { annee: 2025 } },
      ],
    });
    const page = await ouvrirApp(navigateur(), { stockage: semer([dossier]) });
    page.setDefaultTimeout(10_000);
    await ouvrirSaisie(page, 'Alix MEYER');
    await page.getByRole('button', { name: "J'ai reçu un paiement" }).click();
    const f = page.getByRole('dialog', { name: "J'ai reçu un paiement" });
    await f.getByRole('button', { name: 'Salaire', exact: true }).click();
    await f.getByLabel('Mois de référence').selectOption('1');
    await f.getByLabel('Année', { exact: true }).selectOption('2026');
    const choix = f.getByLabel('Pièce jointe — un de vos documents (facultatif)');
    // Free documents only, the one of the chosen month first.
    expect((await choix.locator('option').allTextContents()).map(net)).toEqual([
      '— Aucun —',
      'Bulletin de salaire · février 2026 · fevrier.pdf',
      'Avis · 2025 · avis.pdf',
    ]);
    await choix.selectOption('doc_libre');
    await choix.selectOption('doc_vieux');
    const puces = f.locator('.sai-pieces button.puce');
    expect((await puces.allTextContents()).map(net)).toEqual([
      'Bulletin de salaire · février 2026 · fevrier.pdf ✕',
      'Avis · 2025 · avis.pdf ✕',
    ]);
    expect(await puces.first().getAttribute('title')).toBe('Retirer cette pièce de ce paiement');
    expect(net(await choix.locator('option').first().textContent())).toBe('Ajouter une autre pièce…');
    await puces.nth(1).click();
    expect(await puces.count()).toBe(1);
    expect(await violationsGraves(page)).toEqual([]);
    await f.locator('input[inputmode="decimal"]').first().fill('1 500');
    await f.getByRole('button', { name: 'Enregistrer', exact: true }).click();
    await page.getByRole('status').filter({ hasText: '✓ Salaire : 1 500 € pris en compte par la CPAM' }).waitFor();
    const d = await stocke(page, id);
    const nouvelle = d.journal[1].id;
    expect(d.coffre.map((x: Objet) => [x.id, x.ecritureIds ?? [], x.ecritureId ?? null])).toEqual([
      ['doc_libre', [nouvelle], nouvelle],
      ['doc_autre', ['x1'], 'x1'],
      ['doc_courrier', [], null],
      ['doc_vieux', [], null],
    ]);
    // The row shows its clip.
    const rang = page.locator('tr.sai-ligne').filter({ hasText: 'Février' });
    expect(await rang.locator('.sai-clip').getAttribute('title')).toBe('Justificatif rattaché — fevrier.pdf — cliquez pour l’ouvrir');
  });

  it('partage reçu en lecture seule : le journal se lit, rien ne s’y change', async () => {
    const id = 'd_recu';
    const dossier = dossierEssai(id, 'Jean', 'Petit', {
      role: 'aidant',
      lectureSeule: true,
      partageDe: { titulaireLibelle: 'Jean Petit', perimetre: { financier: true, statut: true } },
      profil: { dateReco: '2020-01-10' },
      journal: [{ id: 'r1', sourceKey: 'salaire', montantBrut: 1200, mois: 3, annee: 2026, risqueReclamation: true }],
    });
    const page = await ouvrirApp(navigateur(), { stockage: semer([dossier]) });
    page.setDefaultTimeout(10_000);
    await ouvrirSaisie(page, 'Jean PETIT');
    expect(await lignes(page)).toEqual(['Salaire | Avril | 1 200,00 € | 1 200,00 €']);
    expect(await page.getByRole('button', { name: "J'ai reçu un paiement" }).count()).toBe(0);
    expect(await page.getByRole('button', { name: /Modifier ce paiement|Supprimer ce paiement/ }).count()).toBe(0);
    expect(await page.getByRole('checkbox').count()).toBe(0);
    expect(await page.getByRole('group', { name: "Mode de saisie d'un paiement" }).count()).toBe(0);
    expect(await violationsGraves(page)).toEqual([]);
  });
});
