// The calendar tab in Chromium at a fixed date (15 June 2026, Paris): a late
// appointment with its follow-up block, a payment check marked received and
// found in the history, an appointment added through the form, an undated item
// set aside and put back, and axe-core on the tab.
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { attendreOuverture, dossierEssai, ouvrirApp, semer } from './app-outils';

const navigateur = chromiumDuFichier();
const MAINTENANT = new Date('2026-06-15T10:00:00+02:00');
const ID = 'd_cal';

const dossier = () =>
  dossierEssai(ID, 'Nadia', 'MOREAU', {
    profil: {
      dateReco: '2015-03-01',
      rdvPerso: [{ id: 'rdv1', titre: 'Expertise médicale', date: '2026-03-01', lieu: '12 rue des Lilas, Paris' }],
      organismes: [{ type: 'Prévoyance', nom: 'Prévoyance Alpha', payeur: true, versDu: 5, versAu: 20, echeances: [] }],
      echeances: {},
    },
  });

const stocke = (page: Page) => page.evaluate((id) => JSON.parse(localStorage.getItem('quillane:dossier:' + id) ?? '{}'), ID);

async function ouvrir(d: Record<string, unknown> = dossier()) {
  const page = await ouvrirApp(navigateur(), { stockage: semer([d]), contexte: { timezoneId: 'Europe/Paris' } });
  await page.clock.setFixedTime(MAINTENANT);
  await page.reload();
  await attendreOuverture(page);
  await page.getByRole('button', { name: 'Ouvrir le dossier de Nadia MOREAU' }).click();
  await page.locator('#onglet-calendrier').click();
  await page.getByRole('heading', { name: 'Ce qui arrive' }).waitFor();
  return page;
}

describe('calendar tab', () => {
  it('shows the late appointment with its follow-up, the payment check, and keeps what is done', async () => {
    const page = await ouvrir();
    const retard = page.locator('section[aria-labelledby="cal-retard"]');
    expect(await page.locator('#cal-retard').textContent()).toBe('Passé sans réponse (1)');
    expect(await retard.locator('.cal-titre').allTextContents()).toEqual(['Expertise médicale']);
    expect(await retard.getByText('Cette date est passée depuis un moment').count()).toBe(1);
    expect(await retard.getByRole('link', { name: 'Google Maps ↗' }).getAttribute('href')).toBe('https://www.google.com/maps/search/?api=1&query=12%20rue%20des%20Lilas%2C%20Paris');

    const versement = page.locator('.cal-item', { hasText: 'Vérifier le versement — Prévoyance Alpha' });
    expect(await versement.locator('.cal-date').textContent()).toBe('20 juin 2026');
    expect(await versement.locator('.cal-badge').textContent()).toBe('dans 5 j');
    expect(await versement.locator('.cal-info').textContent()).toBe('Vérifiez la réception — versé entre le 5 et le 20.');
    // with the keyboard: the item leaves the list and the focus stays in the screen
    await versement.getByRole('button', { name: '✓ Reçu' }).focus();
    await page.keyboard.press('Enter');
    expect(await page.locator('.cal-item', { hasText: 'Vérifier le versement' }).count()).toBe(0);
    await page.waitForFunction(() => document.activeElement !== document.body && !!document.activeElement?.closest('.cal-ecran'));

    await page.getByRole('button', { name: /Historique \(1\)/ }).click();
    expect(await page.locator('.cal-histo li').first().textContent()).toContain('Vérifier le versement — Prévoyance Alpha');

    // "C'était fait" on the late appointment: a one-time appointment done keeps its id for the clean-up
    await retard.getByRole('button', { name: "C'était fait" }).click();
    expect(await page.getByRole('heading', { name: /Passé sans réponse/ }).count()).toBe(0);
    await page.waitForFunction((id) => {
      const d = JSON.parse(localStorage.getItem('quillane:dossier:' + id) ?? '{}');
      return d.profil?.echeances?.['rdv1@2026-03-01']?.fait === true;
    }, ID);
    const d = await stocke(page);
    expect(d.profil.echeances['rdv1@2026-03-01']).toMatchObject({ fait: true, rvId: 'rdv1', dISO: '2026-03-01', origine: 'perso' });
    expect(await violationsGraves(page)).toEqual([]);
    await page.context().close();
  });

  it('adds an appointment through the form, and sets aside then puts back an undated item', async () => {
    const page = await ouvrir();
    await page.getByRole('button', { name: '+ Ajouter un rendez-vous' }).click();
    const ajouter = page.getByRole('button', { name: 'Ajouter le rendez-vous' });
    expect(await ajouter.isDisabled()).toBe(true);
    await page.getByLabel('Intitulé (ex. expertise médicale)').fill('  rendez-vous   kiné ');
    await page.getByLabel('Quand', { exact: true }).fill('2026-07-31');
    await page.locator('.cal-form').getByLabel('Répétition').selectOption('mensuelle');
    await ajouter.click();
    const rdv = page.locator('.cal-item', { hasText: 'Rendez-vous kiné' });
    expect(await rdv.locator('.cal-date').textContent()).toBe('31 juillet 2026');

    const impots = page.locator('.cal-sansdate', { hasText: 'Déclarer vos revenus aux impôts' });
    await impots.getByRole('button', { name: "Ce n'est pas mon cas" }).click();
    expect(await impots.count()).toBe(0);
    await page.getByRole('button', { name: /Tout remettre \(1\)/ }).click();
    expect(await page.locator('.cal-sansdate', { hasText: 'Déclarer vos revenus aux impôts' }).count()).toBe(1);
    expect(await violationsGraves(page)).toEqual([]);

    // keyboard: the options of an item open with Enter and the focus stays visible
    const plus = rdv.getByRole('button', { name: "Plus d'options" });
    await plus.focus();
    await page.keyboard.press('Enter');
    expect(await plus.getAttribute('aria-expanded')).toBe('true');

    // "Indiquer ma date" adds the organisation of that type and opens the profile at it
    await page.locator('.cal-sansdate', { hasText: 'Déclarer vos revenus aux impôts' }).getByRole('button', { name: 'Indiquer ma date' }).click();
    await page.getByRole('heading', { name: 'Mon profil' }).waitFor();
    expect(await page.evaluate(() => sessionStorage.getItem('ql_org_cible'))).toBeNull();
    await page.waitForFunction((id) => {
      const x = JSON.parse(localStorage.getItem('quillane:dossier:' + id) ?? '{}');
      return (x.profil?.organismes ?? []).some((o: { type?: string }) => o.type === 'Impôts');
    }, ID);
    await page.context().close();
  });

  it('on opening, forgets what was done more than 60 days ago, with its one-time appointment', async () => {
    const jour = 86_400_000;
    const d = dossier() as { profil: Record<string, unknown> };
    d.profil.rdvPerso = [
      { id: 'rdvVieux', titre: 'Ancien', date: '2026-03-01' },
      { id: 'rdvRecent', titre: 'Récent', date: '2026-05-01' },
    ];
    d.profil.echeances = {
      'rdvVieux@2026-03-01': { fait: true, faitLe: MAINTENANT.getTime() - 61 * jour, t: 'Ancien', dISO: '2026-03-01', origine: 'perso', rvId: 'rdvVieux' },
      'rdvRecent@2026-05-01': { fait: true, faitLe: MAINTENANT.getTime() - 59 * jour, t: 'Récent', dISO: '2026-05-01', origine: 'perso', rvId: 'rdvRecent' },
    };
    const page = await ouvrir(d);
    await page.waitForFunction((id) => {
      const x = JSON.parse(localStorage.getItem('quillane:dossier:' + id) ?? '{}');
      return Array.isArray(x.profil?.rdvPerso) && x.profil.rdvPerso.length === 1;
    }, ID);
    const x = await stocke(page);
    expect(x.profil.rdvPerso.map((r: { id: string }) => r.id)).toEqual(['rdvRecent']);
    expect(Object.keys(x.profil.echeances)).toEqual(['rdvRecent@2026-05-01']);
    await page.getByRole('button', { name: /Historique \(1\)/ }).click();
    expect(await page.locator('.cal-histo li').count()).toBe(1);
    await page.context().close();
  });
});
