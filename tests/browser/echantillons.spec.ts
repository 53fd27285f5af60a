// Sample dossiers in Chromium, at a fixed date (15 May 2026): opened from the home
// screen's samples section and from the welcome's "Voir un exemple", their
// dashboard figures against values worked out by hand, a change then the reset,
// nothing of them in the local store; axe-core on the samples section.
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { attendreOuverture, dossierEssai, ouvrirApp, semer } from './app-outils';

const navigateur = chromiumDuFichier();
const MAINTENANT = new Date('2026-05-15T10:00:00+02:00');
const espaces = (s: string | null) => (s ?? '').replace(/[\s\u00a0\u202f]+/g, ' ').trim();

async function ouvrirAuJour(stockage: Record<string, string> = {}) {
  const page = await ouvrirApp(navigateur(), { stockage, contexte: { timezoneId: 'Europe/Paris' } });
  await page.clock.setFixedTime(MAINTENANT);
  await page.reload();
  await attendreOuverture(page);
  return page;
}

async function deplierEchantillons(page: Page) {
  await page.getByRole('button', { name: /Profils de démonstration/ }).click();
}

/** The dial's reading over the calendar year. */
const cadran = async (page: Page) => {
  await page.locator('[data-carte="jauge"]').waitFor();
  await page.getByRole('group', { name: /Période de la jauge/ }).getByRole('button', { name: 'Année' }).click();
  return espaces(await page.getByRole('img', { name: /^Cadran du plafond/ }).getAttribute('aria-label'));
};

const clesDossiers = (page: Page) =>
  page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('quillane:dossier:')));

describe('sample dossiers', () => {
  it('the home lists the fifteen samples with their regime badge, and passes axe-core', async () => {
    const page = await ouvrirAuJour(semer([dossierEssai('d_reel', 'Louise', 'BERNARD')]));
    await expect(page.getByRole('button', { name: /Profils de démonstration/ }).textContent()).resolves.toContain('15 cas variés pour découvrir');
    await deplierEchantillons(page);
    const cartes = page.locator('.accueil-demo');
    expect(await cartes.count()).toBe(15);
    expect(espaces(await cartes.nth(0).textContent())).toBe('RGCAT 1 · salarié + micro-activitéCumul classique — proche du plafond, en zone de vigilance (~88 %)');
    expect(await page.getByRole('img', { name: 'Régime IEG / CNIEG' }).count()).toBe(4);
    expect(await page.getByRole('img', { name: 'Régime général' }).count()).toBe(11);
    expect(await violationsGraves(page, '.accueil-demos')).toEqual([]);
    await page.close();
  });

  it('opens sample 5 from the home: its dashboard shows 25 200 € against 21 876 €; a change is undone by the reset; nothing is stored', async () => {
    const page = await ouvrirAuJour(semer([dossierEssai('d_reel', 'Louise', 'BERNARD')]));
    await deplierEchantillons(page);
    await page.getByRole('button', { name: /CAT 1 · proche du dépassement/ }).click();
    await page.getByRole('heading', { name: 'Inès L.' }).waitFor();
    // 12 × (500 + 1 100 + 800 × 50 % × 1.25) = 25 200 € against 21 876 €: 115 %.
    expect(await cadran(page)).toBe('Cadran du plafond : 115 % utilisé (25 200 € sur 21 876 €). Statut : Dépassement. Dépassement de 3 324 €.');

    await page.getByRole('tab', { name: 'Mon net' }).click();
    const loyer = page.getByRole('textbox', { name: 'Loyer / prêt' });
    await expect(loyer.inputValue()).resolves.toBe('620');
    await loyer.fill('900');
    await loyer.blur();
    await expect(loyer.inputValue()).resolves.toBe('900');

    await page.getByRole('button', { name: '↺ Réinitialiser la démo' }).click();
    await page.getByRole('tab', { name: 'Mon net' }).click();
    await expect(page.getByRole('textbox', { name: 'Loyer / prêt' }).inputValue()).resolves.toBe('620');
    await page.getByRole('tab', { name: 'Tableau de bord' }).click();
    expect(await cadran(page)).toContain('25 200 € sur 21 876 €');

    await page.waitForTimeout(900);
    expect(await clesDossiers(page)).toEqual(['quillane:dossier:d_reel']);
    const bac = await page.evaluate(() => JSON.parse(localStorage.getItem('quillane:bac') ?? '{}'));
    expect(bac.ids).toEqual(['d_reel']);
    await page.close();
  });

  it('with no dossier, "Voir un exemple" opens sample 1 with its figures', async () => {
    const page = await ouvrirAuJour();
    await page.getByRole('button', { name: 'Voir un exemple' }).click();
    await page.getByRole('heading', { name: 'Amel D.' }).waitFor();
    // 12 × (525 + 700) + (7 200 + 660) × 50 % × 1.25 = 19 612.50 € against 22 200 €.
    expect(await cadran(page)).toBe('Cadran du plafond : 88 % utilisé (19 613 € sur 22 200 €). Statut : Vigilance.');
    await page.close();
  });

  it('sample 15 (ieg) shows 46 200 € against 42 000 €', async () => {
    const page = await ouvrirAuJour();
    await deplierEchantillons(page);
    await page.getByRole('button', { name: /IEG \(EDF\)/ }).click();
    await page.getByRole('heading', { name: 'Damien M.' }).waitFor();
    expect(await cadran(page)).toContain('110 % utilisé (46 200 € sur 42 000 €)');
    await page.close();
  });
});
