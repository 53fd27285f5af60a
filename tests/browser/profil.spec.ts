// The profile screen in Chromium, on a dossier seeded with a year of payments at
// a fixed date (15 July 2026): household and pension readings, the ceiling moved
// to dated values and raised from April, the category period closed at June,
// each time against the dashboard's figures worked out by hand; the logo picture,
// the organisation dates, the letter copied (and a refused copy); axe-core.
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { attendreOuverture, dossierEssai, ouvrirApp, semer } from './app-outils';

const navigateur = chromiumDuFichier();
const MAINTENANT = new Date('2026-07-15T10:00:00+02:00');

// August 2025 to July 2026, each month: salary 1,000 € gross in 2025 and 1,200 € in
// 2026 (counted), pension 600 € (counted), AAH 300 € (not counted).
function journalAnnee() {
  const j: Record<string, unknown>[] = [];
  for (let k = 0; k < 12; k++) {
    const idx = 2025 * 12 + 7 + k;
    const annee = Math.floor(idx / 12);
    const mois = idx % 12;
    j.push({ id: `s-${k}`, sourceKey: 'salaire', montantBrut: annee === 2025 ? 1000 : 1200, montantNet: annee === 2025 ? 780 : 940, mois, annee });
    j.push({ id: `p-${k}`, sourceKey: 'pension', montantBrut: 600, montantNet: 550, mois, annee });
    j.push({ id: `a-${k}`, sourceKey: 'aah', montantBrut: 300, mois, annee });
  }
  return j;
}

const ID = 'd_prf';
const NOM = 'Louise BERNARD';
const dossier = () =>
  dossierEssai(ID, 'Louise', 'BERNARD', {
    journal: journalAnnee(),
    profil: { smc: '24000', annee: 2026, pensionMensuelle: '600', dateReco: '2010-05-03', tailleFoyer: 1 },
  });

const espaces = (s: string | null) => (s ?? '').replace(/[\s\u00a0\u202f]+/g, ' ').trim();

async function ouvrir(options: { permissions?: string[] } = {}) {
  const page = await ouvrirApp(navigateur(), {
    stockage: semer([dossier()]),
    contexte: { timezoneId: 'Europe/Paris', permissions: options.permissions },
  });
  await page.clock.setFixedTime(MAINTENANT);
  await page.reload();
  await attendreOuverture(page);
  await page.getByRole('button', { name: `Ouvrir le dossier de ${NOM}` }).click();
  await page.locator('[data-carte="jauge"]').waitFor();
  return page;
}

const stocke = (page: Page) => page.evaluate((id) => JSON.parse(localStorage.getItem('quillane:dossier:' + id) ?? '{}'), ID);

async function versProfil(page: Page) {
  await page.locator('#onglet-profil').click();
  await page.getByRole('heading', { name: 'Mon profil' }).waitFor();
}

async function versTableau(page: Page) {
  await page.locator('#onglet-dashboard').click();
  await page.locator('[data-carte="jauge"]').waitFor();
}

async function ouvrirCarte(page: Page, titre: string | RegExp) {
  const b = page.locator('.carte-repliable-entete', { hasText: titre }).first();
  if ((await b.getAttribute('aria-expanded')) !== 'true') await b.click();
}

async function ouvrirToutesLesCartes(page: Page) {
  for (;;) {
    const fermee = page.locator('.carte-repliable-entete[aria-expanded="false"]').first();
    if ((await fermee.count()) === 0) return;
    await fermee.click();
  }
}

async function chiffres(page: Page) {
  const lire = async (k: string) => espaces(await page.locator(`[data-chiffre="${k}"]`).first().textContent());
  return { compte: await lire('compte'), marge: await lire('marge'), variable: (await page.locator('.tdb-variable').count()) > 0 };
}

const periode = (page: Page, nom: 'Année' | '12 mois') =>
  page.getByRole('group', { name: /Période de la jauge/ }).getByRole('button', { name: nom }).click();

describe('profil : champs et tableau de bord', () => {
  it('foyer, pension, plafond daté relevé en avril, période de catégorie close en juin : chiffres du tableau de bord calculés à la main', async () => {
    const page = await ouvrir();
    // Before any change: rolling window 20,600 counted against 24,000.
    expect(await chiffres(page)).toEqual({ compte: '20 600 €', marge: '3 400 €', variable: false });

    await versProfil(page);
    await ouvrirCarte(page, 'Foyer');
    const foyer = page.locator('[data-champ="tailleFoyer"]');
    await foyer.fill('0');
    await foyer.blur();
    expect(await foyer.inputValue()).toBe('1');
    await foyer.fill('1,25');
    await foyer.blur();
    expect(await foyer.inputValue()).toBe('1,25');
    expect((await stocke(page)).profil.tailleFoyer).toBe(1.25);

    await ouvrirCarte(page, 'Pension d’invalidité');
    const an = page.locator('[data-champ="pensionAn"]');
    const mois = page.locator('[data-champ="pensionMensuelle"]');
    expect(espaces(await an.inputValue())).toBe('7 200');
    await an.fill('6300');
    await an.blur();
    expect(await mois.inputValue()).toBe('525');
    await an.fill('1000');
    await an.blur();
    // 1,000 a year is kept as typed, the monthly pension to the cent
    expect(espaces(await an.inputValue())).toBe('1 000');
    expect(await mois.inputValue()).toBe('83.33');
    await an.fill('');
    await an.blur();
    expect(await mois.inputValue()).toBe('');
    await mois.fill('600');
    await mois.blur();

    // The ceiling becomes dated (from January 2026), then moves to the 1 April 2026
    // period: the estimate 24,000 × 1.008 is pre-filled and marked, then replaced by 30,000.
    await ouvrirCarte(page, 'Plafond de cumul (SMC)');
    await page.getByLabel('Date d’effet de ce plafond').fill('2026-01-01');
    await page.getByRole('button', { name: /Revaloriser au 1ᵉʳ avril 2026/ }).click();
    const question = page.getByRole('alertdialog');
    expect(espaces(await question.textContent())).toContain('Passer à la période du 1ᵉʳ avril 2026 ?');
    expect(espaces(await question.textContent())).toContain('Une estimation (24 192 — à confirmer');
    await question.getByRole('button', { name: 'Confirmer' }).click();
    const smc = page.locator('[data-champ="smc"]');
    expect(espaces(await smc.inputValue())).toBe('24 192');
    expect(await page.locator('.prf-estime').isVisible()).toBe(true);
    await smc.fill('30000');
    await smc.blur();
    expect(espaces(await smc.inputValue())).toBe('30 000');
    expect(await page.locator('.prf-estime').count()).toBe(0);
    expect(await page.getByRole('button', { name: 'Vous êtes à jour (période du 1ᵉʳ avril 2026)' }).isVisible()).toBe(true);
    // History rows: the current value since April 2026, the filed one ending in March 2026.
    const lignes = (await page.locator('.prf-hist-liste li').allTextContents()).map(espaces);
    expect(lignes).toEqual(['Depuis Avril 2026 Plafond 30 000 € SAMB —', 'De Janvier 2026 à Mars 2026 Plafond 24 000 € SAMB —']);

    // Rolling: Aug–Mar 24,000 × 8/12 = 16,000, Apr–Jul 30,000 × 4/12 = 10,000, window
    // ceiling 26,000 − 20,600 counted = 5,400. Year 2026: 6,000 + 22,500 = 28,500 − 12,600 = 15,900.
    await versTableau(page);
    expect(await chiffres(page)).toEqual({ compte: '20 600 €', marge: '5 400 €', variable: true });
    await periode(page, 'Année');
    expect(await chiffres(page)).toEqual({ compte: '12 600 €', marge: '15 900 €', variable: true });

    // The category period ends in June 2026: the pause dialog asks about the reminders.
    await versProfil(page);
    await ouvrirCarte(page, 'Catégorie et périodes');
    const per = page.locator('[data-periode="0"]');
    expect(espaces(await per.textContent())).toContain('en cours');
    // the recognition of 2010 can be picked: the years reach back as far as the dossier
    expect(await per.getByRole('group', { name: 'Depuis' }).getByLabel('Année').inputValue()).toBe('2010');
    await per.getByRole('group', { name: 'Jusqu’à' }).getByLabel('Mois').selectOption({ label: 'Juin' });
    const pause = page.getByRole('dialog', { name: /Fin de la période d’invalidité/ });
    await pause.waitFor();
    await pause.getByRole('button', { name: 'Garder un rappel « vérifier l’absence de trop-perçu »' }).click();
    expect(await pause.count()).toBe(0);
    const d = await stocke(page);
    expect(d.reglages.modeRappelPause).toBe('troppercu');
    expect(d.profil.situationPeriodes).toEqual([{ id: 'seed', debut: '2010-05', fin: '2026-06', cat: 'CAT 1', smc: expect.any(String), smab: '' }]);

    // July 2026 is outside invalidity: no ceiling and nothing counted that month.
    // Rolling: 16,000 + 30,000 × 3/12 = 23,500 against 8,000 + 6 × 1,800 = 18,800 → 4,700.
    // Year 2026: 6,000 + 7,500 = 13,500 against 10,800 → 2,700.
    await versTableau(page);
    expect(await chiffres(page)).toEqual({ compte: '18 800 €', marge: '4 700 €', variable: true });
    await periode(page, 'Année');
    expect(await chiffres(page)).toEqual({ compte: '10 800 €', marge: '2 700 €', variable: true });

    // Every change went through the dossier's updater: undo takes the closed period back
    // (how many edits one undo step gathers is the history's business).
    await page.locator('#tdb-titre-jauge').click();
    await page.waitForTimeout(700);
    await page.keyboard.press('Control+z');
    await page.waitForFunction((id) => JSON.parse(localStorage.getItem('quillane:dossier:' + id) ?? '{}').profil?.situationPeriodes?.[0]?.fin !== '2026-06', ID);
    // July is counted again: 12,600 for the year
    expect((await chiffres(page)).compte).toBe('12 600 €');
    await versProfil(page);
    await ouvrirCarte(page, 'Catégorie et périodes');
    expect(espaces(await page.locator('[data-periode="0"]').textContent())).toContain('en cours');
  });

  it('ajouter une période en juillet 2026 ferme la période en cours en juin ; la catégorie suit', async () => {
    const page = await ouvrir();
    await versProfil(page);
    await ouvrirCarte(page, 'Catégorie et périodes');
    await page.getByRole('button', { name: '+ Ajouter une période' }).click();
    await page.locator('[data-periode="1"]').getByLabel('Catégorie').selectOption('CAT 2');
    const d = await stocke(page);
    expect(d.profil.situationPeriodes.map((p: { debut: string; fin: string | null; cat: string }) => [p.debut, p.fin, p.cat])).toEqual([
      ['2010-05', '2026-06', 'CAT 1'],
      ['2026-07', null, 'CAT 2'],
    ]);
    expect(d.profil.cat).toBe('CAT 2');
    expect(espaces(await page.locator('.carte-repliable-entete', { hasText: 'Catégorie et périodes' }).textContent())).toContain('CAT 2');
  });
});

describe('profil : organismes, courrier, accessibilité', () => {
  it('logo 200 × 100 mis dans un carré transparent de 64 × 64 ; dates ISO ; lien de site en https', async () => {
    const page = await ouvrir();
    await versProfil(page);
    await ouvrirCarte(page, 'Organismes qui me suivent');
    await page.getByRole('button', { name: 'Ajouter un organisme' }).click();
    const fiche = page.locator('#org-fiche-0');
    await fiche.getByPlaceholder('ex. www.ameli.fr').fill('www.exemple.fr');
    expect(await fiche.getByRole('link', { name: 'Ouvrir le site' }).getAttribute('href')).toBe('https://www.exemple.fr');
    await fiche.getByPlaceholder('ex. www.ameli.fr').fill('javascript:alert(1)');
    expect(await fiche.getByRole('link', { name: 'Ouvrir le site' }).count()).toBe(0);
    await fiche.getByLabel('Téléphone').fill('364');
    expect(await fiche.getByRole('link', { name: 'Appeler' }).count()).toBe(0);
    await fiche.getByLabel('Téléphone').fill('0102030405');
    expect(await fiche.getByRole('link', { name: 'Appeler' }).getAttribute('href')).toBe('tel:0102030405');
    await fiche.getByLabel('Département').fill('75013');
    expect(await fiche.getByLabel('Département').inputValue()).toBe('750');

    // A 200 × 100 opaque picture chosen as the logo.
    await page.evaluate(async () => {
      const c = document.createElement('canvas');
      c.width = 200;
      c.height = 100;
      const g = c.getContext('2d')!;
      g.fillStyle = '#ff0000';
      g.fillRect(0, 0, 200, 100);
      const blob: Blob = await new Promise((r) => c.toBlob((b) => r(b!), 'image/png'));
      const dt = new DataTransfer();
      dt.items.add(new File([blob], 'logo.png', { type: 'image/png' }));
      const input = document.querySelector('#org-fiche-0 input[type="file"]') as HTMLInputElement;
      input.files = dt.files;
      input.dispatchEvent(new Event('change', { bubbles: true }));
    });
    await fiche.getByRole('button', { name: 'Changer le logo' }).waitFor();
    const logo: string = (await stocke(page)).profil.organismes[0].logo;
    expect(logo.startsWith('data:image/png;base64,')).toBe(true);
    const pixels = await page.evaluate(async (src) => {
      const img = new Image();
      img.src = src;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext('2d')!;
      g.drawImage(img, 0, 0);
      const alpha = (x: number, y: number) => g.getImageData(x, y, 1, 1).data[3];
      return { l: img.width, h: img.height, haut: alpha(32, 8), milieu: alpha(32, 32), bas: alpha(32, 56), bordHaut: alpha(32, 16), bordBas: alpha(32, 47) };
    }, logo);
    expect(pixels).toEqual({ l: 64, h: 64, haut: 0, milieu: 255, bas: 0, bordHaut: 255, bordBas: 255 });

    // Dates: a one-off date of another year cannot be added, a monthly one can; stored as ISO.
    const ajouter = fiche.getByRole('button', { name: 'Ajouter la date' });
    await fiche.getByLabel('Quoi').fill('Contrôle');
    await fiche.getByLabel('Quand').fill('2025-09-10');
    expect(await ajouter.isDisabled()).toBe(true);
    await fiche.getByLabel('Répétition').selectOption({ label: 'Tous les mois' });
    expect(await ajouter.isDisabled()).toBe(false);
    await ajouter.click();
    expect(espaces(await fiche.locator('.prf-dates-liste').textContent())).toContain('10/09/2025 Contrôle Tous les mois');
    const ech = (await stocke(page)).profil.organismes[0].echeances;
    expect(ech).toEqual([{ id: expect.stringMatching(/^ech\d+$/), libelle: 'Contrôle', date: '2025-09-10', recurrence: 'mensuelle' }]);
    await fiche.getByRole('button', { name: 'Retirer cette date' }).click();
    expect((await stocke(page)).profil.organismes[0].echeances).toEqual([]);
    // the focus does not fall back to the page when what held it goes away
    const focus = () => page.evaluate(() => document.activeElement?.getAttribute('aria-label') ?? document.activeElement?.textContent ?? document.activeElement?.tagName);
    await page.waitForFunction(() => document.activeElement !== document.body);
    expect(await page.evaluate(() => (document.activeElement as HTMLInputElement).placeholder)).toBe('Contrôle, déclaration, envoi…');
    await fiche.getByRole('button', { name: 'Retirer cet organisme' }).click();
    await page.waitForFunction(() => document.activeElement?.textContent === 'Ajouter un organisme');
    expect(await focus()).toBe('Ajouter un organisme');
  });

  it('courrier copié (texte exact dans le presse-papiers), copie refusée sans « ✓ Copié » ; axe-core sur l’écran, les estimateurs et le courrier', async () => {
    const page = await ouvrir({ permissions: ['clipboard-read', 'clipboard-write'] });
    await versProfil(page);
    await ouvrirToutesLesCartes(page);
    expect(await violationsGraves(page)).toEqual([]);

    // Both estimators open: the engine's estimates on every keystroke.
    await page.locator('[data-champ="pensionMensuelle"]').fill('');
    await page.getByRole('button', { name: 'Je ne connais pas le montant — l’estimer' }).click();
    await page.getByLabel('Mon SAMB — base de ma pension (€ / an)').fill('20000');
    // CAT 1: 30 % of 20,000 ÷ 12 = 500 €
    expect(espaces(await page.locator('[data-chiffre="estimation-pension"]').textContent())).toBe('500,00 €');
    await page.locator('[data-champ="smc"]').fill('');
    await page.getByRole('button', { name: /Je ne connais pas mon plafond \(SMC\)/ }).click();
    expect(await page.getByText('Indiquez votre salaire pour voir l’estimation.').isVisible()).toBe(true);
    await page.getByLabel('Mon salaire annuel avant l’invalidité (€ brut / an)').fill('26000');
    expect(espaces(await page.locator('[data-chiffre="estimation-plafond"]').textContent())).toBe('26 000 €');
    expect(await violationsGraves(page)).toEqual([]);
    page.once('dialog', (d) => void d.dismiss());
    await page.getByRole('button', { name: 'Utiliser cette estimation comme plafond' }).click();
    expect(espaces(await page.locator('[data-champ="smc"]').inputValue())).toBe('26000');
    expect((await stocke(page)).profil.smcEstime).toBe(true);
    expect(await page.getByRole('button', { name: 'Plutôt l’estimer ? — comprendre le calcul' }).count()).toBe(1);

    await page.getByRole('button', { name: 'Demander mes montants à la CPAM' }).click();
    const lettre = page.getByRole('dialog', { name: 'Demander mes montants à la CPAM' });
    await lettre.waitFor();
    expect(await violationsGraves(page)).toEqual([]);
    await lettre.getByRole('button', { name: 'Copier le texte' }).click();
    await lettre.getByRole('button', { name: '✓ Copié' }).waitFor();
    const copie = await page.evaluate(() => navigator.clipboard.readText());
    expect(copie.split('\n')[0]).toBe("Objet : Pension d'invalidité — demande de renseignements — Louise BERNARD, n° SS [votre n° de sécurité sociale]");
    expect(copie.endsWith('Cordialement,\nLouise BERNARD')).toBe(true);
    await lettre.getByRole('button', { name: 'Copier le texte' }).waitFor({ timeout: 4000 });

    // A clipboard that refuses: no "✓ Copié", a message says to copy by hand.
    await page.evaluate(() => {
      Object.defineProperty(navigator, 'clipboard', { value: { writeText: () => Promise.reject(new Error('refus')) }, configurable: true });
    });
    await lettre.getByRole('button', { name: 'Copier le texte' }).click();
    await lettre.getByText(/La copie n’a pas pu se faire/).waitFor();
    expect(await lettre.getByRole('button', { name: '✓ Copié' }).count()).toBe(0);
    await page.keyboard.press('Escape');
    expect(await lettre.count()).toBe(0);
  });
});
