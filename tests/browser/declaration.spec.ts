// The declaration preparation tab in Chromium at a fixed date (14 February
// 2026): the current quarter by default, the declarable lines month by month,
// a source left out, lines ticked until the sheet is ready, the ticks gone once
// the tab is left, the PDF in French with the interface in English (checked
// with pdftotext), the texts of the IEG regime, and axe-core on the tab.
import { afterAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { attendreOuverture, dossierEssai, ouvrirApp, semer } from './app-outils';

const navigateur = chromiumDuFichier();
const MAINTENANT = new Date('2026-02-14T10:00:00+01:00');
const dossierTmp = fs.mkdtempSync(path.join(os.tmpdir(), 'oravelis-decl-'));
afterAll(() => fs.rmSync(dossierTmp, { recursive: true, force: true }));

const dossier = dossierEssai('d_decl', 'Léa', 'ROUX', {
  journal: [
    { id: 'p1', sourceKey: 'pension', montantBrut: 800, mois: 0, annee: 2026 },
    { id: 's1', sourceKey: 'salaire', montantBrut: 1200.5, mois: 0, annee: 2026 },
    { id: 'a1', sourceKey: 'autre', autreLabel: 'Prime de fin', autreCompte: true, montantBrut: 100, mois: 0, annee: 2026 },
    { id: 'c1', sourceKey: 'chomage', montantBrut: 300.25, mois: 2, annee: 2026 },
    { id: 's2', sourceKey: 'salaire', montantBrut: 1000, mois: 2, annee: 2026 },
    { id: 'x1', sourceKey: 'salaire', montantBrut: 999, mois: 3, annee: 2026 },
  ],
  profil: { smc: '24000', situationPeriodes: [{ debut: '2020-01', fin: null, cat: 'CAT 1' }] },
});

async function ouvrir(cles: Record<string, string> = {}, d: Record<string, unknown> = dossier): Promise<Page> {
  const page = await ouvrirApp(navigateur(), { stockage: { ...semer([d]), ...cles }, contexte: { timezoneId: 'Europe/Paris', acceptDownloads: true } });
  await page.clock.setFixedTime(MAINTENANT);
  await page.reload();
  await attendreOuverture(page);
  await page.locator('button[aria-label$="Léa ROUX"]').first().click();
  await page.locator('#onglet-declaration').click();
  await page.locator('.declaration').waitFor();
  return page;
}

const espaces = (s: string | null) => (s ?? '').replace(/[\s\u00a0\u202f]+/g, ' ').trim();
const lignes = (page: Page) => page.locator('.decl-lignes li').evaluateAll((l) => l.map((li) => li.getAttribute('data-ligne')));

describe('préparer ma déclaration', () => {
  it('trimestre en cours, lignes du journal, source décochée, lignes reportées ; rien ne reste en quittant l’onglet', async () => {
    const page = await ouvrir();
    expect(await page.locator('section[data-mois]').evaluateAll((l) => l.map((s) => s.getAttribute('data-mois')))).toEqual(['2026-01', '2026-02', '2026-03']);
    expect(await lignes(page)).toEqual(['s1', 'a1', 'c1', 's2']);
    expect(espaces(await page.locator('section[data-mois="2026-02"]').textContent())).toContain('0 ligne(s)Aucun revenu déclarable saisi pour ce mois.');
    expect(espaces(await page.locator('[data-decl="total"]').textContent())).toContain('Total préparé (brouillon — à vérifier) 2 600,75 €');
    expect(await violationsGraves(page, '.declaration')).toEqual([]);

    // Leaving the salary out removes both salary lines.
    await page.getByRole('checkbox', { name: 'Salaire' }).uncheck();
    expect(await lignes(page)).toEqual(['a1', 'c1']);
    expect(espaces(await page.locator('[data-decl="total"]').textContent())).toContain('400,25 €');
    expect(espaces(await page.locator('section[data-mois="2026-01"] .decl-sous-total').textContent())).toBe('Sous-total : 100,00 €');

    const cases = page.getByRole('checkbox', { name: 'Marquer comme reporté' });
    await cases.first().check();
    expect(await page.getByRole('checkbox', { name: 'Reporté sur le site ameli' }).count()).toBe(1);
    expect(espaces(await page.locator('[data-decl="total"]').textContent())).toContain('1 / 2 reportée(s) sur le site ameli');
    await page.getByRole('checkbox', { name: 'Marquer comme reporté' }).check();
    expect(espaces(await page.locator('[data-decl="total"]').textContent())).toContain('2 / 2 reportée(s) sur le site ameli ✓ prêt à déposer');
    expect(await page.locator('.decl-lignes li.reportee').count()).toBe(2);

    // Another tab, then back: the source and the ticks are as at first.
    await page.locator('#onglet-dashboard').click();
    await page.locator('#onglet-declaration').click();
    await page.locator('.declaration').waitFor();
    expect(await lignes(page)).toEqual(['s1', 'a1', 'c1', 's2']);
    expect(await page.locator('.decl-lignes li.reportee').count()).toBe(0);

    // A reversed period is read in order; the provident-annuity card opens by itself only when needed.
    const [mois1, annee1] = await page.locator('.decl-periode .mois-annee').first().locator('select').all();
    await mois1.selectOption('6');
    await annee1.selectOption('2026');
    expect(await page.locator('section[data-mois]').evaluateAll((l) => l.map((s) => s.getAttribute('data-mois')))).toEqual(['2026-03', '2026-04', '2026-05', '2026-06']);
    expect(await page.getByRole('button', { name: /Cas particulier : rente de prévoyance/ }).getAttribute('aria-expanded')).toBe('false');
  });

  it('le PDF est en français même quand l’interface est en anglais, sans les commandes de l’écran', async () => {
    const page = await ouvrir({ ql_langue: 'en' });
    await page.getByRole('heading', { name: 'Prepare my resources declaration' }).waitFor();
    const [telechargement] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: 'Export as PDF' }).click()]);
    expect(telechargement.suggestedFilename()).toBe('Déclaration de ressources Janvier 2026 à Mars 2026 — Oravelis.pdf');
    const fichier = path.join(dossierTmp, 'declaration.pdf');
    await telechargement.saveAs(fichier);
    await page.getByRole('heading', { name: 'Prepare my resources declaration' }).waitFor();
    const texte = espaces(execFileSync('pdftotext', ['-layout', fichier, '-'], { encoding: 'utf8' }));
    expect(texte).toContain('Brouillon de préparation pour votre déclaration de ressources');
    expect(texte).toContain('Préparer ma déclaration de ressources');
    expect(texte).toContain('Janvier 2026');
    expect(texte).toContain('Salaire');
    expect(texte).toContain('1 200,50 €');
    expect(texte).toContain('Prime de fin');
    expect(texte).toContain('Sous-total : 1 300,50 €');
    expect(texte).toContain('Total préparé (brouillon — à vérifier) 2 600,75 €');
    expect(texte).toContain('Document préparé pour faciliter vos démarches.');
    expect(texte).toContain("Parlez de l'outil Oravelis");
    expect(texte).not.toContain("Pension d'invalidité");
    expect(texte).not.toContain('Prepare my');
    expect(texte).not.toContain('Exporter en PDF');
    expect(texte).not.toContain('reportée(s)');
    expect(texte).not.toContain('Vos revenus de la période');
  });

  it('au clavier : la rente de prévoyance s’ouvre, une réponse se donne et s’efface ; axe-core sans violation grave', async () => {
    const page = await ouvrir();
    const carte = page.getByRole('button', { name: /Cas particulier : rente de prévoyance/ });
    await carte.focus();
    await page.keyboard.press('Enter');
    expect(await carte.getAttribute('aria-expanded')).toBe('true');
    const oui = page.getByRole('group', { name: /cotisations sociales/ }).getByRole('button', { name: 'oui' });
    await oui.focus();
    await page.keyboard.press('Enter');
    expect(espaces(await page.locator('.decl-avis').textContent())).toContain('Votre rente est en principe concernée par la déclaration — votre caisse fait foi.');
    await page.keyboard.press('Enter');
    expect(await page.locator('.decl-avis').count()).toBe(0);
    await page.getByRole('group', { name: /cotisations sociales/ }).getByRole('button', { name: 'non' }).click();
    expect(espaces(await page.locator('.decl-avis').textContent())).toContain('en principe pas demandée ici');
    expect(await violationsGraves(page, '.declaration')).toEqual([]);
  });
  it('régime IEG : la caisse nommée, pas de lien vers ameli, « Reporté » sans site', async () => {
    const ieg = { ...dossier, profil: { ...dossier.profil, regimeSocial: 'ieg', caisse: 'CNIEG' } };
    const page = await ouvrir({}, ieg);
    expect(espaces(await page.locator('.decl-periode').textContent())).toContain('La CNIEG te demande :');
    expect(await page.getByRole('link', { name: 'Ouvrir ameli ↗' }).count()).toBe(0);
    await page.getByRole('checkbox', { name: 'Marquer comme reporté' }).first().check();
    expect(await page.getByRole('checkbox', { name: 'Reporté', exact: true }).count()).toBe(1);
    expect(espaces(await page.locator('[data-decl="total"] [role="status"]').textContent())).toBe('1 / 4 reportée(s)');
  });
});
