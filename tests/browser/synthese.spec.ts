// The synthesis tab in Chromium, on a dossier seeded with the whole of 2025 and
// the first half of 2026 at a fixed date (15 July 2026): the annual summary
// exported as a PDF (checked with poppler's pdfinfo and pdftotext: pages, the
// French texts and figures even with the interface in English, the file name),
// the rolling view's chart driven by the keyboard and the pointer, its
// simulation, a dossier without a ceiling, and axe-core on both faces.
import { afterAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { attendreOuverture, dossierEssai, ouvrirApp, semer } from './app-outils';

const navigateur = chromiumDuFichier();
const MAINTENANT = new Date('2026-07-15T10:00:00+02:00');
const dossierTmp = fs.mkdtempSync(path.join(os.tmpdir(), 'oravelis-synthese-'));
afterAll(() => fs.rmSync(dossierTmp, { recursive: true, force: true }));

// Every month from January 2025 to June 2026: salary 1,000 € gross (780 net),
// pension 600 € (550 net), AAH 300 € (not counted).
function journal() {
  const j: Record<string, unknown>[] = [];
  for (let idx = 2025 * 12; idx <= 2026 * 12 + 5; idx++) {
    const annee = Math.floor(idx / 12);
    const mois = idx % 12;
    j.push({ id: `s-${idx}`, sourceKey: 'salaire', montantBrut: 1000, montantNet: 780, mois, annee });
    j.push({ id: `p-${idx}`, sourceKey: 'pension', montantBrut: 600, montantNet: 550, mois, annee });
    j.push({ id: `a-${idx}`, sourceKey: 'aah', montantBrut: 300, mois, annee });
  }
  return j;
}

const avecPlafond = dossierEssai('d_syn', 'Louise', 'BERNARD', {
  journal: journal(),
  profil: { smc: '24000', annee: 2026, dateReco: '2021-03-15', situationPeriodes: [{ debut: '2021-03', fin: null, cat: 'CAT 1' }] },
});
const sansPlafond = dossierEssai('d_nul', 'Paul', 'MARTIN', { journal: journal(), profil: { smc: '', cat: 'CAT 1' } });

async function ouvrir(dossiers: Record<string, unknown>[], nom: string, cles: Record<string, string> = {}): Promise<Page> {
  const page = await ouvrirApp(navigateur(), { stockage: { ...semer(dossiers), ...cles }, contexte: { timezoneId: 'Europe/Paris', acceptDownloads: true } });
  await page.clock.setFixedTime(MAINTENANT);
  await page.reload();
  await attendreOuverture(page);
  await page.locator(`button[aria-label$="${nom}"]`).first().click();
  await page.locator('#onglet-synthese').click();
  await page.locator('.synthese').waitFor();
  return page;
}

const espaces = (s: string) => s.replace(/[\s\u00a0\u202f]+/g, ' ');

describe('synthèse : bilan annuel', () => {
  it('exporte le bilan 2025 en PDF, en français même quand l’interface est en anglais', async () => {
    const page = await ouvrir([avecPlafond], 'Louise BERNARD', { ql_langue: 'en' });
    await page.getByRole('combobox', { name: 'Year of the summary' }).selectOption('2025');
    await page.getByRole('heading', { name: 'Summary of the year' }).waitFor();
    const [telechargement] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: 'Print / PDF' }).click()]);
    expect(telechargement.suggestedFilename()).toBe('Bilan annuel 2025 — Louise BERNARD — Oravelis.pdf');
    const fichier = path.join(dossierTmp, 'bilan.pdf');
    await telechargement.saveAs(fichier);
    if (process.env.ESSAI_GARDER_PDF) fs.copyFileSync(fichier, process.env.ESSAI_GARDER_PDF);
    // The interface is back in English once the capture is done.
    await page.getByRole('heading', { name: 'Summary of the year' }).waitFor();

    const info = execFileSync('pdfinfo', [fichier], { encoding: 'utf8' });
    const pages = Number(/Pages:\s+(\d+)/.exec(info)?.[1]);
    expect(pages).toBeGreaterThanOrEqual(1);
    expect(info).toMatch(/Page size:\s+595\.2\d? x 841\.8\d? pts \(A4\)/);
    const texte = espaces(execFileSync('pdftotext', ['-layout', fichier, '-'], { encoding: 'utf8' }));
    expect(texte).toContain("Louise BERNARD — Bilan de l'année 2025");
    expect(texte).toContain("Bilan de l'année");
    expect(texte).toContain('Pris en compte CPAM (année civile)');
    // 12 × (1,000 + 600) counted, 12 × (780 + 550 + 300) net, 80 % of 24,000.
    expect(texte).toContain('Total compté : 19 200 €');
    expect(texte).toContain('Net dans la poche : 19 560 €');
    expect(texte).toContain('80% du plafond');
    expect(texte).toContain('Décembre');
    expect(texte).toContain('Document préparé pour faciliter vos démarches.');
    expect(texte).not.toContain('Summary of the year');
    expect(texte).not.toContain('Imprimer / PDF');
  });

  it('tableau mensuel : statuts calculés sur le cumul, axe-core sans violation grave', async () => {
    const page = await ouvrir([avecPlafond], 'Louise BERNARD');
    await page.getByRole('combobox', { name: 'Année du bilan' }).selectOption('2025');
    const statuts = await page.locator('[data-tableau="mois"] tr[data-mois]').evaluateAll((l) => l.map((tr) => tr.getAttribute('data-statut')));
    // Running total 1,600 € a month: 11,200 € (46.7 %) in July, 17,600 € (73.3 %) in November.
    expect(statuts).toEqual(['ok', 'ok', 'ok', 'ok', 'ok', 'ok', 'ok', 'ok', 'ok', 'ok', 'vigilance', 'vigilance']);
    expect(await violationsGraves(page, '.synthese')).toEqual([]);

    // Printed, the page keeps the summary alone, with its header and footers.
    await page.emulateMedia({ media: 'print' });
    const visible = (sel: string) => page.locator(sel).first().isVisible();
    expect(await visible('.bilan-impression')).toBe(true);
    expect(await visible('.impression-entete')).toBe(true);
    expect(await visible('.impression-pro')).toBe(true);
    for (const cache of ['.frise', '.syn-bascule', '#onglet-synthese', '.cadre-entete', '.syn-actions']) expect(await visible(cache), cache).toBe(false);
  });
});

describe('synthèse : 12 mois glissants', () => {
  it('le graphique se parcourt au clavier et à la souris, la frise suit ; axe-core sans violation grave', async () => {
    const page = await ouvrir([avecPlafond], 'Louise BERNARD');
    await page.getByRole('button', { name: '12 mois glissants' }).click();
    const graphe = page.getByRole('slider', { name: /Fenêtre du graphique/ });
    await graphe.waitFor();
    expect(await graphe.getAttribute('aria-valuetext')).toBe('Jui 25 → Jui 26');
    const description = await page.locator(`#${await graphe.getAttribute('aria-describedby')}`).textContent();
    expect(espaces(description ?? '')).toContain("Aujourd'hui : 17 600 € pour un plafond de 24 000 €");
    // The same months as a table for screen readers.
    const lignes = await page.locator('[data-glis="table"] tbody tr').evaluateAll((l) => l.map((tr) => [...tr.children].map((c) => c.textContent).join(' | ')));
    expect(lignes).toHaveLength(13);
    expect(espaces(lignes[6] ?? '')).toBe('Jan 26 | 19 200 € | 80%');
    expect(espaces(lignes[12] ?? '')).toBe('Jui 26 | 17 600 € | 73%');
    expect(await violationsGraves(page, '.synthese')).toEqual([]);

    // Reached with Tab, the chart shows the box of today's month.
    await page.getByRole('button', { name: '12 mois glissants' }).focus();
    for (let k = 0; k < 10 && !(await graphe.evaluate((e) => e === document.activeElement)); k++) await page.keyboard.press('Tab');
    expect(espaces((await page.locator('[data-glis="survol"]').textContent()) ?? '')).toContain('Jui 26 · cumul 12 mois');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowLeft');
    expect(await graphe.getAttribute('aria-valuetext')).toBe('Mai 25 → Mai 26');
    expect(espaces((await page.locator('[data-glis="survol"]').textContent()) ?? '')).toContain('Mai 26 · cumul 12 mois');
    // The timeline's magnifier follows the window.
    expect(espaces((await page.locator('[data-frise="loupe"]').textContent()) ?? '')).toBe('Mai 2025 → Mai 2026');

    // Dragging to the left by the drawn width moves forward by as many months as shown (13).
    await page.locator('.glis-svg').scrollIntoViewIfNeeded();
    const boite = (await page.locator('.glis-svg').boundingBox())!;
    await page.mouse.move(boite.x + boite.width - 5, boite.y + boite.height / 2);
    await page.mouse.down();
    await page.mouse.move(boite.x + 5, boite.y + boite.height / 2, { steps: 12 });
    await page.mouse.up();
    const apres = await graphe.getAttribute('aria-valuenow');
    expect(Number(apres) - (2025 * 12 + 4)).toBeGreaterThanOrEqual(12);

    await page.getByRole('button', { name: '↺ Recentrer (12 mois)' }).click();
    expect(await graphe.getAttribute('aria-valuetext')).toBe('Jui 25 → Jui 26');

    // The timeline's magnifier drives the chart: arrows move it, Shift + arrows stretch it.
    const loupe = page.getByRole('slider', { name: /Loupe de la frise/ });
    await loupe.focus();
    await page.keyboard.press('ArrowRight');
    expect(await graphe.getAttribute('aria-valuetext')).toBe('Aoû 25 → Aoû 26');
    await page.keyboard.press('Shift+ArrowRight');
    await page.keyboard.press('Shift+ArrowRight');
    expect(await graphe.getAttribute('aria-valuetext')).toBe('Aoû 25 → Oct 26');
    expect(await page.locator('.glis-mois').count()).toBeGreaterThan(0);

    // Its left handle dragged far to the right stops twelve months before the right end.
    const gauche = page.locator('[data-frise="cadre-loupe"] rect').nth(1);
    await gauche.scrollIntoViewIfNeeded();
    const h = (await gauche.boundingBox())!;
    const frise = (await page.locator('.frise-svg').boundingBox())!;
    await page.mouse.move(h.x + h.width / 2, h.y + h.height / 2);
    await page.mouse.down();
    await page.mouse.move(frise.x + frise.width - 2, h.y + h.height / 2, { steps: 20 });
    await page.mouse.up();
    expect(await graphe.getAttribute('aria-valuetext')).toBe('Oct 25 → Oct 26');
  });

  it('une simulation fait monter la courbe à venir et affiche le tampon ; elle survit à un changement d’onglet', async () => {
    const page = await ouvrir([avecPlafond], 'Louise BERNARD');
    await page.getByRole('button', { name: '12 mois glissants' }).click();
    expect(await page.locator('[data-glis="tampon"]').count()).toBe(0);
    await page.getByLabel('Montant').or(page.getByPlaceholder('montant')).first().fill('0');
    await page.getByRole('button', { name: 'Ajouter' }).click();
    expect(await page.locator('[data-simulation]').count()).toBe(0);
    await page.locator('select').first().selectOption('11');
    await page.getByPlaceholder('montant').fill('30 000,50');
    await page.getByRole('button', { name: 'Ajouter' }).click();
    await page.locator('[data-glis="tampon"]').waitFor();
    expect(espaces((await page.locator('[data-simulation="0"]').textContent()) ?? '')).toMatch(/^\+30 001 € · Salaire.* → Jui 27×$/);
    expect(await page.locator('[data-chiffre="pic"]').textContent()).toMatch(/dépasse le plafond vers/);
    await page.locator('#onglet-dashboard').click();
    await page.locator('#onglet-synthese').click();
    await page.locator('[data-glis="tampon"]').waitFor();
    // Closing the dossier drops the simulation; the tab opens again on the annual summary.
    await page.getByRole('button', { name: 'Retour à mes dossiers' }).click();
    await page.locator('button[aria-label$="Louise BERNARD"]').first().click();
    await page.locator('#onglet-synthese').click();
    await page.getByRole('heading', { name: "Bilan de l'année" }).waitFor();
    await page.getByRole('button', { name: '12 mois glissants' }).click();
    await page.locator('.glis-zone').waitFor();
    expect(await page.locator('[data-glis="tampon"]').count()).toBe(0);
    expect(await page.locator('[data-simulation]').count()).toBe(0);
  });

  it('sans plafond : aucun point rouge, ni ligne ni zone de plafond, « plafond non saisi »', async () => {
    const page = await ouvrir([sansPlafond], 'Paul MARTIN');
    await page.getByRole('button', { name: '12 mois glissants' }).click();
    await page.locator('[data-glis="point"]').first().waitFor();
    const couleurs = await page.locator('[data-glis="point"]').evaluateAll((l) => [...new Set(l.map((c) => c.getAttribute('fill')))]);
    expect(couleurs).toEqual(['#2E5FC4']);
    expect(await page.locator('[data-glis="plafond"]').count()).toBe(0);
    expect(await page.locator('[data-chiffre="pic"]').count()).toBe(0);
    expect(await page.locator('[data-chiffre="statut-glissant"]').textContent()).toBe('plafond non saisi');
  });
});

describe('synthèse : survol du graphique', () => {
  it('le mois survolé montre son cumul, son pourcentage et le détail du mois ; la frise montre ses 12 mois', async () => {
    const page = await ouvrir([avecPlafond], 'Louise BERNARD');
    await page.getByRole('button', { name: '12 mois glissants' }).click();
    await page.locator('.glis-svg').scrollIntoViewIfNeeded();
    const boite = (await page.locator('.glis-svg').boundingBox())!;
    // Position 6 of 13 (January 2026): x = 10 + 6 × 658 / 12 = 339 of 680 units.
    const x = boite.x + (339 / 680) * boite.width;
    await page.mouse.move(x - 20, boite.y + boite.height / 2);
    await page.mouse.move(x, boite.y + boite.height / 2, { steps: 4 });
    const bulle = page.locator('[data-glis="survol"]');
    await bulle.waitFor();
    const texte = espaces((await bulle.textContent()) ?? '');
    // January 2026: February to December 2025 and January 2026, 12 × 1,600 €.
    expect(texte).toContain('Jan 26 · cumul 12 mois');
    expect(texte).toContain('19 200 € · 80%');
    expect(texte).toContain('Ce mois : 1 900 € brut · 1 330 € net');
    expect(espaces((await page.locator('.frise-fenetre').textContent()) ?? '')).toBe('Fenêtre 12 mois : Févr 2025 → Janv 2026');
    await page.mouse.move(boite.x + boite.width / 2, boite.y - 40);
    await bulle.waitFor({ state: 'detached' });

    // Stretched to 26 months by the magnifier, the box keeps its first two lines only.
    await page.getByRole('slider', { name: /Loupe de la frise/ }).focus();
    for (let k = 0; k < 13; k++) await page.keyboard.press('Shift+ArrowRight');
    expect(await page.getByRole('slider', { name: /Fenêtre du graphique/ }).getAttribute('aria-valuetext')).toBe('Jui 25 → Aoû 27');
    await page.locator('.glis-svg').scrollIntoViewIfNeeded();
    const large = (await page.locator('.glis-svg').boundingBox())!;
    await page.mouse.move(large.x + large.width * 0.3, large.y + large.height / 2);
    await page.mouse.move(large.x + large.width * 0.3 + 4, large.y + large.height / 2, { steps: 2 });
    await bulle.waitFor();
    expect(espaces((await bulle.textContent()) ?? '')).toMatch(/^\S+ \d\d · cumul 12 mois[\d ]+ € · \d+%$/);
  });
});
