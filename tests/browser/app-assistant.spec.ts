// The onboarding wizard in Chromium: each step's rules as a user meets them
// (steps that come and go, what blocks "Continuer", fields cleaned on leaving),
// axe-core on every step and on its two confirmations, the dossier made at the
// end, and a cancel that creates nothing.
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { ouvrirApp } from './app-outils';

const navigateur = chromiumDuFichier();

const progression = (page: Page) => page.locator('.onb-progression').textContent();
const continuer = (page: Page) => page.getByRole('button', { name: 'Continuer →' });
const etape = async (page: Page, texte: string) => {
  await page.getByText(texte, { exact: true }).waitFor();
  // the card has finished its step animation before axe looks at it
  await page.locator('section.card.stepIn').waitFor();
};

describe('assistant de création', () => {
  it('chaque étape, ses règles et ses confirmations, sans violation grave ; le dossier créé à la fin', async () => {
    const page = await ouvrirApp(navigateur());
    await page.getByRole('button', { name: 'Créer un nouveau dossier' }).click();

    // Régime
    await etape(page, 'Étape 1 / 6 — Régime');
    expect(await continuer(page).isDisabled()).toBe(true);
    expect(await violationsGraves(page)).toEqual([]);
    await page.getByRole('button', { name: /Industries Électriques et Gazières · CNIEG/ }).click();
    expect(await continuer(page).isDisabled()).toBe(true);
    await page.getByRole('button', { name: 'Autre entreprise IEG' }).click();
    expect(await continuer(page).isDisabled()).toBe(false);
    await page.getByRole('button', { name: /Mon régime n'est pas dans la liste/ }).click();
    expect(await progression(page)).toBe('Étape 1 / 5 — Régime');
    expect(await page.getByText(/^Vous pourrez continuer sans régime\./).isVisible()).toBe(true);
    expect(await continuer(page).isDisabled()).toBe(false);
    expect(await violationsGraves(page)).toEqual([]);
    await page.getByRole('button', { name: /Régime général · CPAM/ }).click();
    expect(await progression(page)).toBe('Étape 1 / 6 — Régime');
    await continuer(page).click();

    // Identité
    await etape(page, 'Étape 2 / 6 — Identité');
    expect(await continuer(page).isDisabled()).toBe(true);
    const nom = page.getByLabel('NOM', { exact: true });
    await nom.fill('  dupont   de la  tour ');
    await nom.press('Enter');
    expect(await nom.inputValue()).toBe('DUPONT DE LA TOUR');
    const prenom = page.getByLabel('Prénom', { exact: true });
    await prenom.fill('jean-paul');
    await prenom.blur();
    expect(await prenom.inputValue()).toBe('Jean-Paul');
    await page.getByLabel('N° de sécurité sociale').fill('1 850575-123456789x');
    expect(await page.getByLabel('N° de sécurité sociale').inputValue()).toBe('1 85 05 75 123 456 78');
    const reco = page.getByLabel("Date de reconnaissance de l'invalidité");
    await reco.fill('1949-12-31');
    expect(await page.getByRole('alert').textContent()).toBe("Date invalide — vérifiez l'année saisie.");
    expect(await continuer(page).isDisabled()).toBe(true);
    expect(await violationsGraves(page)).toEqual([]);
    await reco.fill('2019-04-02');
    expect(await page.getByRole('alert').count()).toBe(0);
    expect(await continuer(page).isDisabled()).toBe(false);
    await continuer(page).click();

    // Catégorie & pension, with the independent-pension confirmation
    await etape(page, 'Étape 3 / 6 — Catégorie & pension');
    await page.getByRole('button', { name: 'CAT 3' }).click();
    await page.getByRole('button', { name: 'Pension indépendante' }).click();
    const confirmation = page.getByRole('dialog', { name: 'Un choix important — êtes-vous sûr ?' });
    await confirmation.waitFor();
    expect(await violationsGraves(page)).toEqual([]);
    await confirmation.getByRole('button', { name: 'Annuler' }).click();
    expect(await page.getByRole('button', { name: 'Pension indépendante' }).getAttribute('aria-pressed')).toBe('false');
    await page.getByRole('button', { name: 'Pension indépendante' }).click();
    await confirmation.getByRole('button', { name: 'Oui, pension indépendante' }).click();
    expect(await page.getByRole('button', { name: 'Pension indépendante' }).getAttribute('aria-pressed')).toBe('true');
    await continuer(page).click();

    // Sources: the self-employed toggle adds "Mes activités"
    await etape(page, 'Étape 4 / 6 — Sources de revenus');
    await page.getByRole('switch', { name: /^Activité indépendante/ }).click();
    expect(await progression(page)).toBe('Étape 4 / 7 — Sources de revenus');
    expect(await violationsGraves(page)).toEqual([]);
    await continuer(page).click();

    // Plafonds: both empty or 0 blocks
    await etape(page, 'Étape 5 / 7 — Mes plafonds');
    // The new step's heading holds the focus, never the page body.
    await expect.poll(() => page.evaluate(() => document.activeElement?.id)).toBe('onb-titre');
    expect(await continuer(page).isDisabled()).toBe(true);
    const smc = page.getByLabel('SMC — votre plafond (€ / an)');
    await smc.fill('0');
    expect(await continuer(page).isDisabled()).toBe(true);
    // An amount that does not read is not taken silently: its message, and no way on.
    await smc.fill('abc-5');
    await smc.blur();
    expect(await smc.inputValue()).toBe('abc-5');
    expect(await smc.getAttribute('aria-invalid')).toBe('true');
    await page.getByText('Montant illisible. Écrivez-le en chiffres, par exemple 1 234,56.').waitFor();
    expect(await continuer(page).isDisabled()).toBe(true);
    await smc.fill('18000,5');
    await smc.blur();
    expect((await smc.inputValue()).replace(/\s/g, ' ')).toBe('18 000,50');
    expect(await continuer(page).isDisabled()).toBe(false);
    expect(await violationsGraves(page)).toEqual([]);
    await continuer(page).click();

    // Activités, and their confirmation
    await etape(page, 'Étape 6 / 7 — Mes activités');
    await page.getByRole('button', { name: '+ Ajouter une activité' }).click();
    const alias = page.getByLabel("Nom de l'activité (ex. : Couture)");
    await alias.fill('  couture   retouches ');
    await alias.blur();
    expect(await alias.inputValue()).toBe('Couture retouches');
    expect(await violationsGraves(page)).toEqual([]);
    await continuer(page).click();
    const verif = page.getByRole('dialog', { name: 'Vérifiez bien vos activités' });
    await verif.waitFor();
    expect(await violationsGraves(page)).toEqual([]);
    await verif.getByRole('button', { name: '← Revérifier' }).click();
    expect(await progression(page)).toBe('Étape 6 / 7 — Mes activités');
    await continuer(page).click();
    await verif.getByRole('button', { name: "C'est vérifié, continuer →" }).click();

    // Organismes, with the URSSAF card
    await etape(page, 'Étape 7 / 7 — Mes organismes');
    const legendes = await page.locator('fieldset legend').allTextContents();
    expect(legendes).toEqual(['CPAM', 'Employeur', 'Prévoyance', 'MDPH', 'Assistante sociale', 'URSSAF']);
    expect(await page.getByText(/^L'URSSAF ne verse pas d'argent\./).isVisible()).toBe(true);
    expect(await violationsGraves(page)).toEqual([]);
    await page.getByRole('button', { name: 'Terminer ✓' }).click();

    await page.getByRole('heading', { name: 'Jean-Paul DUPONT DE LA TOUR' }).waitFor();
    const stocke = await page.evaluate(() => {
      const bac = JSON.parse(localStorage.getItem('quillane:bac') ?? '{}');
      return JSON.parse(localStorage.getItem('quillane:dossier:' + bac.ids[0]) ?? '{}').profil;
    });
    expect(stocke).toMatchObject({
      regimeSocial: 'regime-general',
      caisse: 'CPAM',
      nom: 'DUPONT DE LA TOUR',
      prenom: 'Jean-Paul',
      nss: '1 85 05 75 123 456 78',
      dateReco: '2019-04-02',
      cat: 'CAT 3',
      pensionOrigine: 'independant',
      srcIndep: true,
      activites: [{ alias: 'Couture retouches', regime: 'Services (BIC)', couleur: '#0071e3' }],
    });
    expect(stocke.organismes.filter((o: { type: string }) => o.type === 'Assistante sociale')).toHaveLength(1);
  });

  it('« Précédent » revient d’une étape ; « Annuler » à la première ramène à l’accueil sans rien créer', async () => {
    const page = await ouvrirApp(navigateur());
    await page.getByRole('button', { name: 'Créer un nouveau dossier' }).click();
    await etape(page, 'Étape 1 / 6 — Régime');
    await page.getByRole('button', { name: /Régime général · CPAM/ }).click();
    await continuer(page).click();
    await etape(page, 'Étape 2 / 6 — Identité');
    await page.getByLabel('NOM', { exact: true }).fill('martin');
    await page.getByRole('button', { name: '← Précédent' }).click();
    await etape(page, 'Étape 1 / 6 — Régime');
    expect(await page.getByRole('button', { name: /Régime général · CPAM/ }).getAttribute('aria-pressed')).toBe('true');
    await page.getByRole('button', { name: 'Annuler' }).click();
    await page.getByRole('heading', { name: 'Bienvenue' }).waitFor();
    const cles = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('quillane:dossier:')));
    expect(cles).toEqual([]);
    expect(await page.evaluate(() => JSON.parse(localStorage.getItem('quillane:bac') ?? '{"ids":[]}').ids)).toEqual([]);
  });
});
