// The budget screen ("Mon net") in Chromium at a fixed date (15 May 2026), on a
// dossier with a salary of 1 500 € gross / 1 200 € net from January to May 2026
// (March's received on 3 April) and the demo spending model: the chart, its
// keys, buttons and drag, the month's payments, the spending lines of the current
// month (the model) and of a past month (a snapshot), the remaining income and
// its warning, what is stored; axe-core.
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { attendreOuverture, dossierEssai, ouvrirApp, semer } from './app-outils';

const navigateur = chromiumDuFichier();
const MAINTENANT = new Date('2026-05-15T10:00:00+02:00');
const espaces = (s: string | null) => (s ?? '').replace(/[\s\u00a0\u202f]+/g, ' ').trim();

const ID = 'd_budget';
const POSTES = [
  ['loyer', 'Loyer / prêt', 620, true],
  ['energie', 'Énergie, eau', 95, true],
  ['telecom', 'Tél., internet', 40, true],
  ['assur', 'Assurances, mutuelle', 70, true],
  ['transport', 'Transport', 110, false],
  ['alim', 'Alimentation', 250, false],
  ['credits', 'Crédits, dettes', 150, true],
  ['autres', 'Autres', 0, true],
] as const;

function dossier() {
  const journal = Array.from({ length: 5 }, (_, m) => ({
    id: `s-${m}`,
    sourceKey: 'salaire',
    montantBrut: 1500,
    montantNet: 1200,
    mois: m,
    annee: 2026,
    ...(m === 2 ? { date: '2026-04-03' } : {}),
  }));
  return dossierEssai(ID, 'Louise', 'BERNARD', {
    journal,
    depenses: {
      modele: POSTES.map(([cle, libelle, montantDefaut, compte]) => ({ id: 'd_' + cle, libelle, montantDefaut, compte })),
      snapshots: {},
      chargesMigrees: true,
    },
    profil: { smc: '24000', annee: 2026, srcSalaire: true },
  });
}

async function ouvrirBudget(largeur = 1280, hauteur = 860) {
  const page = await ouvrirApp(navigateur(), {
    stockage: semer([dossier()]),
    contexte: { timezoneId: 'Europe/Paris', viewport: { width: largeur, height: hauteur } },
  });
  await page.clock.setFixedTime(MAINTENANT);
  await page.reload();
  await attendreOuverture(page);
  await page.getByRole('button', { name: 'Ouvrir le dossier de Louise BERNARD' }).click();
  await page.getByRole('tab', { name: 'Mon net' }).click();
  await page.getByRole('heading', { name: 'Mon net' }).waitFor();
  return page;
}

const barres = (page: Page) => page.getByRole('group', { name: 'Net mois par mois' }).getByRole('button');
const titreMois = async (page: Page) => espaces(await page.locator('#bud-titre-mois').textContent());
const stocke = (page: Page) => page.evaluate((id) => JSON.parse(localStorage.getItem('quillane:dossier:' + id) ?? '{}'), ID);
const reste = async (page: Page) => espaces(await page.getByTestId('bud-reste').textContent());

describe('budget screen', () => {
  it('draws twelve months up to May with their grid, moves by keys, buttons and drag, and lists the month payments', async () => {
    const page = await ouvrirBudget();
    const b = barres(page);
    expect(await b.count()).toBe(12);
    expect(espaces(await b.first().getAttribute('aria-label'))).toBe('Juin 2025 : 0,00 €');
    expect(espaces(await b.last().getAttribute('aria-label'))).toBe('Mai 2026 : 1 200,00 €');
    expect(await b.last().getAttribute('aria-pressed')).toBe('true');
    // Top 1 200 × 1.08 = 1 296: step 250, lines up to 1 250.
    expect((await page.locator('.bud-ligne-grille').allTextContents()).map(espaces)).toEqual(['250 €', '500 €', '750 €', '1 k€', '1,25 k€']);
    expect(espaces(await page.locator('.bud-bandes').textContent())).toBe('20252026');
    expect(espaces(await page.locator('.bud-annee').textContent())).toBe('Cette année : 6 000,00 €');
    expect(await titreMois(page)).toBe('Le net du mois de mai 2026');
    expect(await page.getByRole('button', { name: 'Ce mois-ci' }).isDisabled()).toBe(true);
    // Only March carries the mark of a payment received in another month.
    expect(await page.locator('.bud-barre .bud-carre').count()).toBe(1);
    expect(await b.nth(9).locator('.bud-carre').count()).toBe(1);

    await b.last().focus();
    await page.keyboard.press('ArrowLeft');
    expect(await titreMois(page)).toBe('Le net du mois de avril 2026');
    expect(espaces(await page.evaluate(() => document.activeElement?.getAttribute('aria-label') ?? ''))).toBe('Avril 2026 : 1 200,00 €');
    await page.getByRole('button', { name: 'Mois précédents' }).click();
    expect(await titreMois(page)).toBe('Le net du mois de mars 2026');
    expect(espaces(await page.locator('.bud-note').textContent())).toBe(
      'Mois passé — vous pouvez le corriger : ça crée un instantané de ce mois, sans toucher les autres.',
    );
    await page.getByRole('button', { name: 'Détail des versements' }).click();
    expect((await page.locator('.bud-versements li').allTextContents()).map(espaces)).toEqual(['Salaire · reçu en avril, pour mars1 200,00 €']);

    // Dragging two bar widths to the right shows two earlier months.
    const zone = await page.getByRole('group', { name: 'Net mois par mois' }).boundingBox();
    const largeurBarre = zone!.width / 12;
    await page.mouse.move(zone!.x + zone!.width / 2, zone!.y + zone!.height - 40);
    await page.mouse.down();
    await page.mouse.move(zone!.x + zone!.width / 2 + largeurBarre, zone!.y + zone!.height - 40, { steps: 4 });
    await page.mouse.move(zone!.x + zone!.width / 2 + 2 * largeurBarre, zone!.y + zone!.height - 40, { steps: 4 });
    await page.mouse.up();
    expect(espaces(await b.last().getAttribute('aria-label'))).toBe('Mars 2026 : 1 200,00 €');
    // The drag did not select the bar it ended on.
    expect(await titreMois(page)).toBe('Le net du mois de mars 2026');
    await b.first().click();
    expect(await titreMois(page)).toBe('Le net du mois de avril 2025');
    expect((await page.locator('.bud-versements li').allTextContents()).map(espaces)).toEqual(['Aucun versement saisi ce mois.']);

    await page.getByRole('button', { name: 'Ce mois-ci' }).click();
    expect(await titreMois(page)).toBe('Le net du mois de mai 2026');
    expect(espaces(await b.last().getAttribute('aria-label'))).toBe('Mai 2026 : 1 200,00 €');
    await page.close();
  });

  it('stops at twelve months before the first entry and after the last one', async () => {
    const page = await ouvrirBudget();
    const suivant = page.getByRole('button', { name: 'Mois suivants' });
    for (let k = 0; k < 12; k++) await suivant.click();
    expect(await titreMois(page)).toBe('Le net du mois de mai 2027');
    expect(await suivant.isDisabled()).toBe(true);
    const precedent = page.getByRole('button', { name: 'Mois précédents' });
    await barres(page).last().focus();
    await page.keyboard.press('PageUp');
    await page.keyboard.press('PageUp');
    await page.keyboard.press('PageUp');
    expect(await titreMois(page)).toBe('Le net du mois de janvier 2025');
    expect(await precedent.isDisabled()).toBe(true);
    await page.close();
  });

  it('edits the recurring model in May, a snapshot in March, and shows the remaining income', async () => {
    const page = await ouvrirBudget();
    // Counted by default: 620 + 95 + 40 + 70 + 150 + 0 = 975; 1 200 − 975 = 225, below the RSA reference.
    expect(await reste(page)).toContain('Revenu net 1 200,00 € − charges 975,00 €');
    expect(await reste(page)).toContain('225,00 € / mois');
    expect(await reste(page)).toContain('Soit environ 7,50 € / jour · foyer 1 pers');
    expect(await reste(page)).toContain('Mois bas : le reste à vivre est sous le repère RSA (≈ 651,69 €/mois pour une personne seule). Repère informatif.');
    expect(await page.locator('.bud-jauge').getAttribute('data-part')).toBe('81');
    // The unticked lines come last.
    const noms = async () => (await page.locator('.bud-tuile[data-ligne]').evaluateAll((l) => l.map((e) => e.getAttribute('data-ligne'))));
    expect(await noms()).toEqual(['d_loyer', 'd_energie', 'd_telecom', 'd_assur', 'd_credits', 'd_autres', 'd_transport', 'd_alim']);

    const loyer = page.getByRole('textbox', { name: 'Loyer / prêt' });
    await loyer.fill('500');
    await loyer.press('Enter');
    await page.getByRole('checkbox', { name: /Exclure cette charge du reste à vivre : Crédits, dettes/ }).click();
    expect(await reste(page)).toContain('Revenu net 1 200,00 € − charges 705,00 €');
    expect(await noms()).toEqual(['d_loyer', 'd_energie', 'd_telecom', 'd_assur', 'd_autres', 'd_transport', 'd_alim', 'd_credits']);
    await page.waitForTimeout(900);
    let d = await stocke(page);
    expect(d.depenses.modele[0]).toEqual({ id: 'd_loyer', libelle: 'Loyer / prêt', montantDefaut: '500', compte: true });
    expect(d.depenses.modele.find((l: { id: string }) => l.id === 'd_credits').compte).toBe(false);
    expect(d.depenses.snapshots).toEqual({});

    // March: the model's amounts; an edit there freezes March alone.
    await page.getByRole('button', { name: /^Mars 2026 :/ }).click();
    await expect(page.getByRole('textbox', { name: 'Loyer / prêt' }).inputValue()).resolves.toBe('500');
    await page.getByRole('textbox', { name: 'Loyer / prêt' }).fill('650,5');
    await page.getByRole('textbox', { name: 'Loyer / prêt' }).blur();
    await expect(page.getByRole('textbox', { name: 'Loyer / prêt' }).inputValue()).resolves.toBe('650,50');
    await page.getByRole('button', { name: 'Ajouter', exact: true }).click();
    const nom = page.getByRole('textbox', { name: 'Renommer cette case' }).last();
    await nom.fill('cantine');
    await nom.press('Enter');
    await expect(nom.inputValue()).resolves.toBe('Cantine');
    await page.waitForTimeout(900);
    d = await stocke(page);
    expect(d.depenses.modele[0].montantDefaut).toBe('500');
    const mars = d.depenses.snapshots['2026-02'];
    expect(mars.map((l: { id: string }) => l.id).slice(0, 4)).toEqual(['d_loyer', 'd_energie', 'd_telecom', 'd_assur']);
    expect(mars[0]).toEqual({ id: 'd_loyer', libelle: 'Loyer / prêt', montant: '650,50', compte: true });
    expect(mars[1]).toEqual({ id: 'd_energie', libelle: 'Énergie, eau', montant: 95, compte: true });
    expect(mars.at(-1)).toMatchObject({ libelle: 'Cantine', montant: '', compte: true });
    expect(mars.at(-1).id).toMatch(/^d[0-9a-z]{7}$/);
    expect(Object.keys(d.depenses.snapshots)).toEqual(['2026-02']);

    // Deleting the custom line asks first.
    await page.getByRole('button', { name: 'Supprimer la case' }).click();
    expect(espaces(await page.locator('.bud-question p').textContent())).toBe('Supprimer « Cantine » ?');
    await page.getByRole('button', { name: 'Supprimer', exact: true }).click();
    expect(await page.getByRole('button', { name: 'Supprimer la case' }).count()).toBe(0);

    // April, without snapshot, still follows the model.
    await page.getByRole('button', { name: /^Avril 2026 :/ }).click();
    await expect(page.getByRole('textbox', { name: 'Loyer / prêt' }).inputValue()).resolves.toBe('500');
    expect(await page.getByRole('button', { name: 'Tout cocher' }).count()).toBe(1);
    await page.close();
  });

  it.each([
    [1280, 860, 1],
    [1024, 640, 1.5],
  ])('at %d × %d (text %d ×), passes axe-core with the payment detail open', async (l, h, zoom) => {
    const page = await ouvrirBudget(l, h);
    if (zoom !== 1) await page.evaluate((z) => (document.documentElement.style.fontSize = `${z * 100}%`), zoom);
    await page.getByRole('button', { name: 'Détail des versements' }).click();
    expect(await violationsGraves(page, '.bud')).toEqual([]);
    await page.close();
  });
});
