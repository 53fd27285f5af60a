// The overpayment tracker under the annual summary, in Chromium at a fixed date
// (10 June 2026), on a dossier in invalidity until February 2025 and outside it
// afterwards: candidates from the journal at their gross amount, following one,
// the provision, a status change and an event in the history, the export of the
// open cases as a PDF in the language shown (checked with pdftotext), a vault
// document attached to the event of its row, the risk
// flag of the journal, and axe-core on the open section.
import { afterAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { attendreOuverture, dossierEssai, ouvrirApp, semer } from './app-outils';

const navigateur = chromiumDuFichier();
const MAINTENANT = new Date('2026-06-10T10:00:00+02:00');
const dossierTmp = fs.mkdtempSync(path.join(os.tmpdir(), 'oravelis-tp-'));
afterAll(() => fs.rmSync(dossierTmp, { recursive: true, force: true }));

const dossier = dossierEssai('d_tp', 'Nora', 'PETIT', {
  journal: [
    { id: 'e1', sourceKey: 'salaire', montantBrut: 1000, montantNet: 780, mois: 1, annee: 2025 },
    { id: 'e2', sourceKey: 'salaire', montantBrut: 600, montantNet: 470, mois: 3, annee: 2025 },
    { id: 'e3', sourceKey: 'salaire', montantBrut: 300, montantNet: 235, mois: 3, annee: 2025 },
    { id: 'e4', sourceKey: 'pension', montantBrut: 500, montantNet: 460, mois: 4, annee: 2025 },
  ],
  profil: { smc: '24000', situationPeriodes: [{ debut: '2020-01', fin: '2025-02', cat: 'CAT 1' }], tropPercus: [] },
});

async function ouvrir(cles: Record<string, string> = {}, viewport?: { width: number; height: number }): Promise<Page> {
  const page = await ouvrirApp(navigateur(), {
    stockage: { ...semer([dossier]), ...cles },
    contexte: { timezoneId: 'Europe/Paris', acceptDownloads: true, ...(viewport ? { viewport } : {}) },
  });
  await page.clock.setFixedTime(MAINTENANT);
  await page.reload();
  await attendreOuverture(page);
  await page.locator('button[aria-label$="Nora PETIT"]').first().click();
  await page.locator('#onglet-synthese').click();
  await page.locator('.tp-suivi').waitFor();
  return page;
}

const espaces = (s: string | null) => (s ?? '').replace(/[\s\u00a0\u202f]+/g, ' ').trim();

describe('trop-perçus à surveiller', () => {
  it('candidats au brut, suivi, provision, statut, historique, export PDF ; axe-core sans violation grave', async () => {
    const page = await ouvrir();
    const entete = page.getByRole('button', { name: /Trop-perçus à surveiller/ });
    expect(await entete.getAttribute('aria-expanded')).toBe('false');
    await entete.click();
    const candidats = page.locator('[data-tp="candidats"]');
    // The February entry lies inside invalidity; the two April salaries are both proposed.
    expect(espaces(await candidats.locator('.tp-gras').textContent())).toBe("3 versement(s) reçu(s) pendant une pause d'invalidité :");
    expect((await candidats.locator('li').allTextContents()).map(espaces)).toEqual([
      'Salaire — Avril 2025 — 600,00 € Suivre',
      'Salaire — Avril 2025 — 300,00 € Suivre',
      'Pension CPAM — Mai 2025 — 500,00 € Suivre',
    ]);
    expect(await page.getByText('Aucun trop-perçu enregistré.').count()).toBe(1);
    expect(await violationsGraves(page, '.tp-suivi')).toEqual([]);

    await page.getByRole('button', { name: 'Suivre (Salaire, Avril 2025)' }).first().click();
    await page.getByRole('button', { name: 'Suivre (Pension CPAM, Mai 2025)' }).click();
    expect((await candidats.locator('li').allTextContents()).map(espaces)).toEqual(['Salaire — Avril 2025 — 300,00 € Suivre']);
    expect(espaces(await entete.textContent())).toContain('2 en cours');
    // Prescription in April and May 2027: 1,100 € over 11 months (May 2027 − June 2026).
    expect(espaces(await page.locator('[data-tp="provision"]').textContent())).toBe(
      "Provision conseillée : mettez ≈ 100,00 €/mois de côté jusqu'à Mai 2027 (1 100,00 € au total). La CPAM peut réclamer le BRUT, parfois des années plus tard — être prêt, c'est éviter le crédit.",
    );
    expect(espaces(await page.locator('[data-tp="relais"]').textContent())).toContain('1 dossier(s) à voir avec votre assistante sociale (caisse, chômage), 1 avec votre RH');
    expect(espaces(await page.locator('.tp-presc').first().textContent())).toContain("réclamable au moins jusqu'à ≈ Avril 2027");

    // The pension is no longer to be checked: out of the provision, one automatic line in its history.
    const pension = page.locator('tr[data-tp-ligne]').nth(1);
    await pension.getByRole('combobox', { name: 'Changer le statut' }).selectOption('a_traiter');
    expect(espaces(await page.locator('[data-tp="provision"]').textContent())).toContain("≈ 60,00 €/mois de côté jusqu'à Avril 2027 (600,00 € au total)");
    await pension.getByRole('button', { name: /Voir l'historique/ }).click();
    const chrono = page.locator('.tp-chrono li');
    expect((await chrono.allTextContents()).map(espaces)).toEqual([
      'Mai 2025 Versement reçu — 500,00 € Aucun document rangé pour le moment.×',
      '10 Juin 2026 Marqué « À traiter » Aucun document rangé pour le moment.',
    ]);
    await page.getByRole('textbox', { name: 'Ex. : appel à la caisse, courrier reçu…' }).fill('Appel à la caisse');
    await page.getByLabel("Date de l'événement").fill('2025-06-02');
    await page.getByRole('button', { name: 'Ajouter', exact: true }).click();
    expect((await chrono.allTextContents()).map((t) => espaces(t).split(' ').slice(0, 3).join(' '))).toEqual(['Mai 2025 Versement', '2 Juin 2025', '10 Juin 2026']);
    expect(await violationsGraves(page, '.tp-suivi')).toEqual([]);

    const [telechargement] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: 'Exporter les dossiers en cours (PDF)' }).click()]);
    expect(telechargement.suggestedFilename()).toBe('Trop-perçus à remettre.pdf');
    const fichier = path.join(dossierTmp, 'tp.pdf');
    await telechargement.saveAs(fichier);
    const texte = espaces(execFileSync('pdftotext', ['-layout', fichier, '-'], { encoding: 'utf8' }));
    expect(texte).toContain('Trop-perçus — dossier à remettre');
    expect(texte).toContain('Nora PETIT · établi le 10 Juin 2026');
    expect(texte).toContain('Salaire — 600,00 €');
    expect(texte).toContain('Reçu Avril 2025 · Statut : à faire vérifier · À remettre à Service RH');
    expect(texte).toContain('Pension CPAM — 500,00 €');
    expect(texte).toContain('Appel à la caisse');
    expect(texte).toContain('Document de traçabilité');
  });

  it('en anglais, le PDF d’un dossier suit la langue affichée', async () => {
    const page = await ouvrir({ ql_langue: 'en' });
    await page.getByRole('button', { name: /Overpayments to watch/ }).click();
    await page.getByRole('button', { name: 'Track (CPAM pension, May 2025)' }).waitFor();
    await page.getByRole('button', { name: 'Track (CPAM pension, May 2025)' }).click();
    await page.getByRole('button', { name: /Show the history/ }).click();
    const [telechargement] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: 'Export this case (PDF)' }).click()]);
    expect(telechargement.suggestedFilename()).toBe('Overpayment — CPAM pension.pdf');
    const fichier = path.join(dossierTmp, 'tp-en.pdf');
    await telechargement.saveAs(fichier);
    const texte = espaces(execFileSync('pdftotext', ['-layout', fichier, '-'], { encoding: 'utf8' }));
    expect(texte).toContain('Overpayments — case file to hand over');
    expect(texte).toContain('Received May 2025 · Status : to be checked · Hand over to Social worker');
    expect(texte).not.toContain('dossier à remettre');
  });

  it('la case « trop-perçu probable » de la saisie crée puis retire un suivi, qui n’est plus proposé comme candidat', async () => {
    const page = await ouvrir();
    await page.locator('#onglet-saisie').click();
    const annee2025 = page.getByRole('button', { name: /2025/ }).first();
    if (await annee2025.count()) await annee2025.click().catch(() => undefined);
    const coche = page.getByRole('checkbox', { name: /Trop-perçu probable.*Pension/ });
    await coche.check();
    await page.locator('#onglet-synthese').click();
    await page.getByRole('button', { name: /Trop-perçus à surveiller/ }).click();
    expect(await page.locator('tr[data-tp-ligne]').count()).toBe(1);
    expect((await page.locator('[data-tp="candidats"] li').allTextContents()).map(espaces)).toEqual([
      'Salaire — Avril 2025 — 600,00 € Suivre',
      'Salaire — Avril 2025 — 300,00 € Suivre',
    ]);
    await page.locator('#onglet-saisie').click();
    await page.getByRole('checkbox', { name: /Trop-perçu probable.*Pension/ }).uncheck();
    await page.locator('#onglet-synthese').click();
    await page.getByRole('button', { name: /Trop-perçus à surveiller/ }).click();
    expect(await page.locator('tr[data-tp-ligne]').count()).toBe(0);
    expect(await page.locator('[data-tp="candidats"] li').count()).toBe(3);
  });
  it('une pièce du coffre se rattache à l’événement antidaté, puis figure dans le PDF', async () => {
    const avecCoffre = {
      ...dossier,
      coffre: [{ id: 'doc_a1', nomFichier: 'courrier-caisse.pdf', sousDossier: 'PETIT_Nora', type: 'courrier', source: 'import' }],
      profil: {
        ...dossier.profil,
        tropPercus: [
          {
            id: 'tp1',
            label: 'Salaire',
            an: 2025,
            mo: 3,
            montant: 600,
            statut: 'a_traiter',
            events: [
              { d: 'Avril 2025', ts: 2025 * 372 + 3 * 31, t: 'Versement reçu' },
              { d: '2 Mai 2026', ts: 2026 * 372 + 4 * 31 + 2, t: 'Relance' },
              { d: '15 Juin 2025', ts: 2025 * 372 + 5 * 31 + 15, t: 'Courrier de la caisse' },
            ],
          },
        ],
      },
    };
    const page = await ouvrirApp(navigateur(), { stockage: semer([avecCoffre]), contexte: { timezoneId: 'Europe/Paris', acceptDownloads: true } });
    await page.clock.setFixedTime(MAINTENANT);
    await page.reload();
    await attendreOuverture(page);
    await page.locator('button[aria-label$="Nora PETIT"]').first().click();
    await page.locator('#onglet-synthese').click();
    await page.getByRole('button', { name: /Trop-perçus à surveiller/ }).click();
    await page.getByRole('button', { name: /Voir l'historique/ }).click();
    const chrono = page.locator('.tp-chrono li');
    expect((await chrono.locator('.tp-texte').allTextContents())).toEqual(['Versement reçu', 'Courrier de la caisse', 'Relance']);
    // The second row shown is the third event stored: the document goes to it.
    await chrono.nth(1).getByRole('combobox', { name: 'Rattacher une pièce…' }).selectOption('doc_a1');
    expect(espaces(await chrono.nth(1).textContent())).toContain('Courrier de la caisse 📎 courrier-caisse.pdf');
    expect(await chrono.nth(1).locator('[title="La pièce s\'ouvre dans l\'application de bureau"]').count()).toBe(1);
    expect(await chrono.nth(2).getByRole('combobox', { name: 'Rattacher une pièce…' }).count()).toBe(1);
    // Removing the last row shown takes its own event away.
    await chrono.nth(2).getByRole('button', { name: /Retirer cet événement/ }).click();
    expect((await chrono.locator('.tp-texte').allTextContents())).toEqual(['Versement reçu', 'Courrier de la caisse']);
    const [telechargement] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: 'Exporter ce dossier (PDF)' }).click()]);
    expect(telechargement.suggestedFilename()).toBe('Trop-perçu — Salaire.pdf');
    const fichier = path.join(dossierTmp, 'tp-piece.pdf');
    await telechargement.saveAs(fichier);
    const texte = espaces(execFileSync('pdftotext', ['-layout', fichier, '-'], { encoding: 'utf8' }));
    expect(texte).toContain('Courrier de la caisse — pièce : courrier-caisse.pdf');
    expect(texte).not.toContain('Relance');

    // The year field keeps digits only; emptied and left, it takes the summary's year.
    const an = page.getByRole('textbox', { name: 'Période (Année)' });
    await an.fill('20x2');
    expect(await an.inputValue()).toBe('202');
    await an.fill('');
    await an.blur();
    expect(await an.inputValue()).toBe('2026');
    await an.fill('2024');
    await an.blur();
    // Shown from the record once the field is left.
    expect(await an.inputValue()).toBe('2024');
  });
  it('dans une fenêtre étroite, les champs d’un suivi passent à la ligne au lieu de déborder de la carte', async () => {
    const page = await ouvrir({}, { width: 640, height: 800 });
    await page.getByRole('button', { name: /Trop-perçus à surveiller/ }).click();
    await page.getByRole('button', { name: 'Suivre (Pension CPAM, Mai 2025)' }).click();
    await page.locator('.tp-defile.etroit').waitFor();
    const carte = (await page.locator('.tp-suivi').boundingBox())!;
    for (const nom of ['Changer le statut', 'Montant']) {
      const b = (await page.getByRole(nom === 'Montant' ? 'textbox' : 'combobox', { name: nom }).boundingBox())!;
      expect(b.x + b.width, nom).toBeLessThanOrEqual(carte.x + carte.width);
    }
    // Wide enough again, the table gets its columns back.
    await page.setViewportSize({ width: 1280, height: 800 });
    await page.locator('.tp-defile:not(.etroit)').waitFor();
  });
});
