// The payment journal and its entry form, in Chromium on the built interface: a
// dossier made through the wizard, a year of payments of three sources entered
// through the form (guided, then quick), the journal's sums and rows, an edit and
// a deletion, and a reload that gives everything back; axe-core on the form.
import { describe, expect, it } from 'vitest';
import type { Locator, Page } from 'playwright-core';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { creerDossierAssistant, ouvrirApp } from './app-outils';

const navigateur = chromiumDuFichier();

const ANNEE = 2026;

/** Text with every kind of space made ordinary, for comparing French amounts. */
const net = (t: string | null) => (t ?? '').replace(/[\s\u00a0\u202f]+/g, ' ').trim();

async function creerDossier(page: Page) {
  await creerDossierAssistant(page, 'martin', 'lucie');
  await page.getByRole('heading', { name: 'Lucie MARTIN' }).waitFor();
}

function formulaire(page: Page): Locator {
  return page.getByRole('dialog', { name: /J'ai reçu un paiement|Modifier le paiement/ });
}

const brut = (f: Locator) => f.locator('input[inputmode="decimal"]').nth(0);
const netPoche = (f: Locator) => f.getByLabel(/Net en poche/);

async function choisirQuand(f: Locator, mois: number) {
  await f.getByLabel('Mois de référence').selectOption(String(mois));
  await f.getByLabel('Année', { exact: true }).selectOption(String(ANNEE));
}

/** Enters one amount per month from `debut`, with "Enregistrer et ajouter", the form staying open. */
async function serieRapide(f: Locator, montants: string[], nets: string[] = []) {
  for (let i = 0; i < montants.length; i++) {
    await brut(f).fill(montants[i]);
    await netPoche(f).fill(nets[i] ?? '');
    await f.getByRole('button', { name: 'Enregistrer et ajouter' }).click();
    await expect.poll(() => brut(f).inputValue()).toBe('');
  }
}

async function journalStocke(page: Page) {
  return page.evaluate(() => {
    const bac = JSON.parse(localStorage.getItem('quillane:bac') ?? '{}');
    const d = JSON.parse(localStorage.getItem('quillane:dossier:' + bac.ids[0]) ?? '{}');
    return { journal: d.journal ?? [], coffre: d.coffre ?? [], reglages: d.reglages ?? {} };
  });
}

async function enteteAnnee(page: Page) {
  const bouton = page.getByRole('button', { name: new RegExp(`Année ${ANNEE}`) });
  return net(await bouton.evaluate((b) => [...b.childNodes].map((n) => n.textContent).join(' ')));
}

async function lignes(page: Page) {
  const rangs = page.locator('table.sai-table tbody tr.sai-ligne:not(.sai-sous-ligne)');
  const n = await rangs.count();
  const out: string[][] = [];
  for (let i = 0; i < n; i++) {
    // What a screen reader reads: the decorative icons are left out.
    const cellules = await rangs.nth(i).evaluate((tr) =>
      [...tr.querySelectorAll('td')].map((td) => {
        const c = td.cloneNode(true) as HTMLElement;
        c.querySelectorAll('[aria-hidden="true"]').forEach((x) => x.remove());
        return c.textContent ?? '';
      }),
    );
    // risk box, source, month, gross, counted (the action cell is left out)
    out.push(cellules.slice(1, 5).map(net));
  }
  return out;
}

async function sauvegarde(page: Page) {
  await page.getByText('Sauvegardé').first().waitFor();
}

describe('journal des paiements et formulaire de saisie', () => {
  it('une année de trois sources saisie au formulaire, modifiée, supprimée, rechargée : tout reste pareil', async () => {
    const page = await ouvrirApp(navigateur());
    // A step that does not come shows which one, instead of the whole test timing out.
    page.setDefaultTimeout(10_000);
    await creerDossier(page);
    await page.getByRole('tab', { name: 'Saisie' }).click();
    await page.getByText("Aucun paiement encore. Cliquez « J'ai reçu un paiement ».").waitFor();
    await page.getByRole('button', { name: "J'ai reçu un paiement" }).click();

    // The journal is empty and no mode is chosen: the form opens guided.
    const f = formulaire(page);
    await f.getByText('Étape 1 / 4 — La source').waitFor();
    expect(await f.getByRole('button', { name: 'Suivant →' }).isDisabled()).toBe(true);
    expect(await violationsGraves(page)).toEqual([]);
    const chips = net((await f.locator('.sai-sources').textContent()) ?? '');
    expect(chips).toContain('Salaire');
    expect(chips).toContain("Pension d'invalidité");
    expect(chips).not.toContain('Chômage');
    await f.getByRole('button', { name: "Pension d'invalidité", exact: true }).click();
    await f.getByRole('button', { name: 'Suivant →' }).click();
    await f.getByText('Étape 2 / 4 — Le montant').waitFor();
    await brut(f).fill('1000');
    await netPoche(f).fill('900');
    await page.keyboard.press('Enter');
    await f.getByText('Étape 3 / 4 — Quand').waitFor();
    await choisirQuand(f, 0);
    await f.getByRole('button', { name: 'Suivant →' }).click();
    await f.getByText('Étape 4 / 4 — Vérifier').waitFor();
    const recap = net(await f.locator('.sai-recap').textContent());
    expect(recap).toContain("Pension d'invalidité");
    expect(recap).toContain('1 000,00 € · Net en poche : 900,00 €');
    expect(recap).toContain(`Janvier ${ANNEE}`);
    expect(net(await f.locator('.sai-apercu').textContent())).toBe('✓ Pris en compte par la CPAM : 1 000,00 €');
    expect(await violationsGraves(page)).toEqual([]);
    await f.getByRole('button', { name: 'Enregistrer et ajouter' }).click();
    // Back on the amount step for February, the source kept, the amounts emptied.
    await f.getByText('Étape 2 / 4 — Le montant').waitFor();
    expect(await brut(f).inputValue()).toBe('');
    expect(await netPoche(f).inputValue()).toBe('');
    await expect.poll(() => page.evaluate(() => document.activeElement?.getAttribute('inputmode'))).toBe('decimal');

    // The rest of the year in quick mode.
    await f.getByRole('button', { name: 'Passer en saisie rapide' }).click();
    await f.getByLabel('Mois de référence').waitFor();
    expect(await f.getByLabel('Mois de référence').inputValue()).toBe('1');
    await serieRapide(f, Array(11).fill('1000'), Array(11).fill('900'));
    // The frame's toast of the last save does not lie over the form's buttons.
    const toast = await page.getByRole('status').filter({ hasText: 'pris en compte par la CPAM' }).boundingBox();
    const bouton = await f.getByRole('button', { name: 'Enregistrer et ajouter' }).boundingBox();
    expect(toast && bouton).toBeTruthy();
    expect(toast!.y).toBeGreaterThan(bouton!.y + bouton!.height);
    expect(await f.getByLabel('Mois de référence').inputValue()).toBe('0');
    expect(await f.getByLabel('Année', { exact: true }).inputValue()).toBe(String(ANNEE + 1));

    // Salary, January to June: an amount typed with grouped thousands and a comma.
    await f.getByRole('button', { name: 'Salaire', exact: true }).click();
    expect(await f.getByText('Brut (sécurité sociale)').count()).toBe(1);
    await choisirQuand(f, 0);
    await brut(f).fill('1 234,5');
    await netPoche(f).click();
    expect(await brut(f).inputValue()).toBe('1\u202f234,50');
    await brut(f).fill('12,345');
    await netPoche(f).click();
    await f.getByText('Au plus deux chiffres après la virgule (les centimes), par exemple 1 234,56.').waitFor();
    expect(await f.getByRole('button', { name: 'Enregistrer', exact: true }).isDisabled()).toBe(true);
    await brut(f).fill('mille');
    await netPoche(f).click();
    await f.getByText('Montant illisible. Écrivez-le en chiffres, par exemple 1 234,56.').waitFor();
    expect(await f.getByRole('button', { name: 'Enregistrer et ajouter' }).isDisabled()).toBe(true);
    await serieRapide(f, ['1 234,56', '1234.56', '1 234,56 €', '1 234,56', '1 234,56', '1 234,56'], Array(6).fill('1 000'));

    // Unemployment, July to September, behind "Voir toutes les sources"; September's
    // follows an earlier job and is not counted.
    await f.getByRole('button', { name: '+ Voir toutes les sources' }).click();
    await f.getByRole('button', { name: 'Chômage', exact: true }).click();
    const suite = f.getByRole('switch', { name: 'Ce chômage fait suite à un emploi repris APRÈS la mise en invalidité' });
    expect(await suite.getAttribute('aria-checked')).toBe('true');
    await choisirQuand(f, 6);
    await serieRapide(f, ['850,5', '850,5']);
    await suite.click();
    await brut(f).fill('850,5');
    expect(net(await f.locator('.sai-apercu').textContent())).toBe(
      'ℹ Pas pris en compte par la CPAM — perçu, « net en poche » seulement.',
    );
    expect(await violationsGraves(page)).toEqual([]);
    await f.getByRole('button', { name: 'Enregistrer', exact: true }).click();
    await page.getByRole('status').filter({ hasText: 'perçu mais NON pris en compte par la CPAM' }).waitFor();
    expect(await f.count()).toBe(0);

    // The journal: 21 entries; counted 12 × 1 000 + 6 × 1 234,56 + 2 × 850,50 = 21 108,36;
    // pocket 12 × 900 + 6 × 1 000 + 3 × 850,50 = 19 351,50.
    await sauvegarde(page);
    expect(await enteteAnnee(page)).toBe(`▾ Année ${ANNEE} 21 paiements Compté CPAM 21 108,36 € Poche 19 351,50 €`);
    const rangs = await lignes(page);
    expect(rangs).toHaveLength(21);
    expect(rangs.slice(0, 3)).toEqual([
      ["Pension d'invalidité", 'Janvier', '1 000,00 €', '1 000,00 €'],
      ['Salaire', 'Janvier', '1 234,56 €', '1 234,56 €'],
      ["Pension d'invalidité", 'Février', '1 000,00 €', '1 000,00 €'],
    ]);
    expect(rangs.filter((r) => r[1] === 'Septembre')).toEqual([
      ["Pension d'invalidité", 'Septembre', '1 000,00 €', '1 000,00 €'],
      ['Chômage', 'Septembre', '850,50 €', '—'],
    ]);
    const avant = await journalStocke(page);
    expect(avant.reglages.modeSaisie).toBe('rapide');
    expect(avant.journal.filter((e: { sourceKey: string }) => e.sourceKey === 'salaire').map((e: { montantBrut: number }) => e.montantBrut)).toEqual(
      Array(6).fill(1234.56),
    );
    const chomage = avant.journal.filter((e: { sourceKey: string }) => e.sourceKey === 'chomage');
    expect(chomage.map((e: { chomagePostDirozuvare: boolean; montantNet?: number }) => [e.chomagePostDirozuvare, e.montantNet])).toEqual([
      [true, undefined],
      [true, undefined],
      [false, undefined],
    ]);
    expect(new Set(avant.journal.map((e: { id: string }) => e.id)).size).toBe(21);

    // Edit March's salary: 2 000 gross, net cleared. Counted +765,44.
    const mars = page.locator('tr.sai-ligne', { hasText: 'Salaire' }).filter({ hasText: 'Mars' });
    await mars.getByRole('button', { name: /Modifier ce paiement/ }).click();
    const m = page.getByRole('dialog', { name: 'Modifier le paiement' });
    expect(await brut(m).inputValue()).toBe('1\u202f234,56');
    expect(await m.getByRole('button', { name: 'Enregistrer et ajouter' }).count()).toBe(0);
    expect(await violationsGraves(page)).toEqual([]);
    await brut(m).fill('2 000');
    await netPoche(m).fill('');
    await m.getByRole('button', { name: 'Enregistrer', exact: true }).click();
    await page.getByRole('status').filter({ hasText: '✓ Paiement modifié' }).waitFor();
    const idMars = avant.journal.find((e: { sourceKey: string; mois: number }) => e.sourceKey === 'salaire' && e.mois === 2).id;
    const apresEdit = await journalStocke(page);
    const marsStocke = apresEdit.journal.find((e: { id: string }) => e.id === idMars);
    expect(marsStocke).toMatchObject({ sourceKey: 'salaire', montantBrut: 2000, mois: 2, annee: ANNEE });
    expect(marsStocke).not.toHaveProperty('montantNet');
    expect(apresEdit.journal).toHaveLength(21);

    // Delete August's unemployment: counted and pocket −850,50.
    const aout = page.locator('tr.sai-ligne', { hasText: 'Chômage' }).filter({ hasText: 'Août' });
    await aout.getByRole('button', { name: /Supprimer ce paiement/ }).click();
    const conf = page.getByRole('alertdialog', { name: 'Supprimer ce paiement ?' });
    expect(net(await conf.textContent())).toContain(`Chômage — Août ${ANNEE} — 850,50 €`);
    await page.keyboard.press('Escape');
    expect(await conf.count()).toBe(0);
    await aout.getByRole('button', { name: /Supprimer ce paiement/ }).click();
    await conf.getByRole('button', { name: 'Supprimer', exact: true }).click();
    expect(await conf.count()).toBe(0);

    // 21 108,36 + 765,44 − 850,50 = 21 023,30; 19 351,50 − 1 000 + 2 000 − 850,50 = 19 501,00
    const attendu = `▾ Année ${ANNEE} 20 paiements Compté CPAM 21 023,30 € Poche 19 501,00 €`;
    await expect.poll(() => enteteAnnee(page)).toBe(attendu);
    await sauvegarde(page);
    const final = await journalStocke(page);
    const rangsFinal = await lignes(page);
    expect(rangsFinal).toHaveLength(20);
    expect(rangsFinal).toContainEqual(['Salaire', 'Mars', '2 000,00 €', '2 000,00 €']);

    await page.reload();
    await page.getByRole('button', { name: 'Ouvrir le dossier de Lucie MARTIN' }).click();
    await page.getByRole('tab', { name: 'Saisie' }).click();
    expect(await enteteAnnee(page)).toBe(attendu);
    expect(await lignes(page)).toEqual(rangsFinal);
    expect(await journalStocke(page)).toEqual(final);

    // A new entry now opens in quick mode (the choice was written into the settings).
    await page.getByRole('button', { name: "J'ai reçu un paiement" }).click();
    expect(await formulaire(page).getByText(/Étape 1 \/ 4/).count()).toBe(0);
    await page.keyboard.press('Escape');
    expect(await formulaire(page).count()).toBe(0);
  }, 180_000);
});
