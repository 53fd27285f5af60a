// The main road with the keyboard alone, in Chromium: the conditions accepted at the
// first start, a first dossier made through the wizard, a payment saved from the
// "Saisie" tab and the dashboard again, in a large window and in a small one with large
// text. After every key the focus sits on an element of the screen that can be seen,
// that nothing floating covers and that shows its focus ring, never on the page body.
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { chromiumDuFichier } from './navigateur';
import { ouvrirApp } from './app-outils';
import { aller as allerCommun, etatFocusDansPage, focusSain as focusSainCommun, touche as toucheCommune, type Clavier } from '../commun/focus-visible';

const navigateur = chromiumDuFichier();

/** The keyboard of `page`, for the checks shared with the desktop window's walk. */
function clavier(page: Page): Clavier {
  return { etat: () => page.evaluate(etatFocusDansPage), presser: (k) => page.keyboard.press(k), delai: 3000 };
}

/** The focus once settled (a screen that comes moves it at its next frames). */
const focusSain = (page: Page, apres: string) => focusSainCommun(clavier(page), apres);

/** One key, then the focus checked. */
const touche = (page: Page, k: string) => toucheCommune(clavier(page), k);

/** Text typed key by key into the focused field, the focus checked after it. */
async function taper(page: Page, texte: string) {
  await page.keyboard.type(texte);
  return focusSain(page, `saisie de « ${texte} »`);
}

/** Tab (or Shift+Tab) until the focused element's name matches, each step checked. */
const aller = (page: Page, nom: RegExp, k = 'Tab', max = 30) => allerCommun(clavier(page), nom, k, max);

describe('parcours au clavier seul', () => {
  // the usual window, and a 1024 × 640 one whose web view is zoomed to 150 % (683 × 427 CSS pixels)
  it.each([
    { fenetre: '1280 × 860', viewport: { width: 1280, height: 860 }, deviceScaleFactor: 1 },
    { fenetre: '1024 × 640 en texte 150 %', viewport: { width: 683, height: 427 }, deviceScaleFactor: 1.5 },
  ])('$fenetre : des conditions acceptées au premier paiement enregistré, puis le tableau de bord', async ({ viewport, deviceScaleFactor }) => {
    const page = await ouvrirApp(navigateur(), { accepte: false, contexte: { viewport, deviceScaleFactor, locale: 'fr-FR' } });
    page.setDefaultTimeout(10_000);

    // The conditions: their button holds the focus, Enter accepts them.
    expect(await focusSain(page, 'ouverture')).toBe("J'ai lu et j'accepte les CGU/CGV");
    await touche(page, 'Enter');
    await page.getByRole('heading', { name: 'Mes dossiers' }).waitFor();
    expect(await page.evaluate(() => localStorage.getItem('ql_avertissement_v1'))).toBe('1');

    // Home → the wizard.
    await aller(page, /Nouveau/);
    await touche(page, 'Enter');
    await page.getByText('Étape 1 / 6 — Régime').waitFor();
    await aller(page, /^Régime général · CPAM/);
    await touche(page, 'Enter');
    await aller(page, /^Continuer/);
    await touche(page, 'Enter');

    await page.getByText('Étape 2 / 6 — Identité').waitFor();
    await aller(page, /^NOM/);
    await taper(page, 'martin');
    await aller(page, /^Prénom/);
    await taper(page, 'lucie');
    await aller(page, /^Date de reconnaissance/);
    // day and month alike: the digits read the same in either order of the browser's date field
    await taper(page, '03032021');
    await aller(page, /^Continuer/);
    await touche(page, 'Enter');

    await page.getByText('Étape 3 / 6 — Catégorie & pension').waitFor();
    await aller(page, /^CAT 2/);
    await touche(page, 'Space');
    expect(await page.getByRole('button', { name: 'CAT 2' }).getAttribute('aria-pressed')).toBe('true');
    await aller(page, /^Continuer/);
    await touche(page, 'Enter');

    await page.getByText('Étape 4 / 6 — Sources de revenus').waitFor();
    await aller(page, /^Salaire/);
    await touche(page, 'Space');
    expect(await page.getByRole('switch', { name: 'Salaire' }).getAttribute('aria-checked')).toBe('true');
    await aller(page, /^Continuer/);
    await touche(page, 'Enter');

    await page.getByText(/^Étape 5 \/ 6/).waitFor();
    await aller(page, /^SMC/);
    await taper(page, '24500');
    await aller(page, /^Continuer/);
    await touche(page, 'Enter');

    await page.getByText(/^Étape 6 \/ 6/).waitFor();
    // the contacts step is long: every organisation's fields come before the button
    await aller(page, /^Terminer/, 'Tab', 80);
    await touche(page, 'Enter');
    await page.getByRole('heading', { name: 'Lucie MARTIN' }).waitFor();

    // The tab row is one stop: reached by Tab, then the arrow moves to "Saisie".
    await aller(page, /^Tableau de bord$/);
    await touche(page, 'ArrowRight');
    expect(await page.getByRole('tab', { name: 'Saisie' }).getAttribute('aria-selected')).toBe('true');
    // the screen comes in once its code is loaded, as a user sees it
    await page.getByRole('heading', { name: 'Journal des paiements' }).waitFor();
    await aller(page, /^J'ai reçu un paiement$/);
    await touche(page, 'Enter');

    // The guided form: the source, the amount, the month, then save.
    const f = page.getByRole('dialog', { name: /J'ai reçu un paiement/ });
    await f.getByText('Étape 1 / 4 — La source').waitFor();
    await aller(page, /Salaire$/);
    await touche(page, 'Enter');
    await aller(page, /^Suivant/);
    await touche(page, 'Enter');
    await f.getByText('Étape 2 / 4 — Le montant').waitFor();
    await aller(page, /^Brut/);
    await taper(page, '1234,56');
    await aller(page, /^Suivant/);
    await touche(page, 'Enter');
    await f.getByText('Étape 3 / 4 — Quand').waitFor();
    await aller(page, /^Suivant/);
    await touche(page, 'Enter');
    await f.getByText('Étape 4 / 4 — Vérifier').waitFor();
    // "Suivant" went away with its step: the save button that took its place holds the focus
    expect(await focusSain(page, 'étape Vérifier')).toBe('Enregistrer ✓');
    await touche(page, 'Enter');
    await f.waitFor({ state: 'detached' });
    await focusSain(page, 'formulaire fermé');
    // what was typed is what the dossier keeps
    const stocke = await page.evaluate(() => {
      const bac = JSON.parse(localStorage.getItem('quillane:bac') ?? '{}');
      return JSON.parse(localStorage.getItem('quillane:dossier:' + bac.ids[0]) ?? '{}');
    });
    expect(stocke.profil).toMatchObject({ nom: 'MARTIN', prenom: 'Lucie', dateReco: '2021-03-03', cat: 'CAT 2' });
    expect(stocke.journal).toMatchObject([{ sourceKey: 'salaire', montantBrut: 1234.56 }]);

    // Back to the dashboard through the tab row.
    await aller(page, /^Saisie$/, 'Shift+Tab');
    await touche(page, 'Home');
    expect(await page.getByRole('tab', { name: 'Tableau de bord' }).getAttribute('aria-selected')).toBe('true');
    // and Tab goes on into the dashboard itself
    await touche(page, 'Tab');
    expect(await page.evaluate(() => !!document.activeElement?.closest('#cadre-ecran'))).toBe(true);
  });
});
