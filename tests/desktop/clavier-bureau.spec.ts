// The main road with the keyboard alone, in the real window: the conditions accepted
// at the first start, a first dossier made through the wizard, the shell's question
// about the backup folder answered, a payment saved from the "Saisie" tab and the
// dashboard again; in the window at its usual size, and in a 1024 × 640 window whose
// view the user zoomed to 150 % with the window's own keys. The keys are WebDriver's
// key actions, and once more real X key presses that go through GTK (the window's
// menu bar and shortcuts) before the page. After every key the focus is checked as
// in the Chromium walk.
import { execFileSync } from 'node:child_process';
import { afterEach, describe, expect, it } from 'vitest';
import {
  aller as allerCommun,
  etatFocusDansPage,
  focusSain as focusSainCommun,
  touche as toucheCommune,
  type Clavier,
  type EtatFocus,
} from '../commun/focus-visible';
import { Banc, jusqua, repondreBoite, type SessionBureau } from './webdriver';

function xdotool(...args: string[]): string {
  return execFileSync('xdotool', args, { encoding: 'utf8' }).trim();
}

const ETAT_FOCUS = `return (${etatFocusDansPage.toString()})()`;

/** X key names of the keys the walk presses (Playwright's names). */
const TOUCHES_X: Record<string, string> = {
  Tab: 'Tab', 'Shift+Tab': 'shift+Tab', Enter: 'Return', Space: 'space', Escape: 'Escape',
  ArrowRight: 'Right', ArrowLeft: 'Left', ArrowUp: 'Up', ArrowDown: 'Down', Home: 'Home', End: 'End',
};

/**
 * The walk's keyboard. "webdriver": WebDriver's key actions, handed by WebKitGTK to
 * the web view itself. "x": real key presses on the X server (XTEST) into the focused
 * window, which go through GTK first (its menu bar and shortcuts): each key is
 * awaited until the page has seen it released, so that a key GTK keeps is caught.
 */
function clavier(s: SessionBureau, voie: 'webdriver' | 'x'): { clavier: Clavier; taper: (texte: string) => Promise<void> } {
  const etat = () => s.executer<EtatFocus>(ETAT_FOCUS);
  // a loaded machine draws a coming screen later than a browser on an idle one
  const delai = 8000;
  if (voie === 'webdriver') return { clavier: { etat, presser: (k) => s.touche(k), delai }, taper: (t) => s.taper(t) };
  const relachees = () => s.executer<number>('return window.__relachees');
  const vu = async (avant: number, n: number, quoi: string) => {
    await jusqua(async () => (await relachees()) >= avant + n, delai).catch(() => {
      throw new Error(`${quoi} : la page n'a pas reçu la touche`);
    });
  };
  return {
    clavier: {
      etat,
      delai,
      presser: async (k) => {
        const avant = await relachees();
        xdotool('key', '--clearmodifiers', TOUCHES_X[k] ?? k);
        await vu(avant, 1, k);
      },
    },
    taper: async (texte) => {
      const avant = await relachees();
      xdotool('type', '--clearmodifiers', '--delay', '30', texte);
      await vu(avant, [...texte].length, `saisie de « ${texte} »`);
    },
  };
}

/** Page reads: a text shown, a heading, an attribute of the element named by a selector and its text. */
const AIDES = `
  const net = (t) => (t || '').replace(/\\s+/g, ' ').trim();
  window.__montre = (t) => net(document.body.innerText).includes(t);
  window.__titre = (t) => [...document.querySelectorAll('h1, h2, h3, [role="heading"]')].some((h) => net(h.textContent) === t);
  window.__attribut = (sel, texte, attr) => {
    const e = [...document.querySelectorAll(sel)].find((x) => net(x.textContent) === texte || x.getAttribute('aria-label') === texte);
    return e ? e.getAttribute(attr) : null;
  };
  window.__relachees = 0;
  addEventListener('keyup', () => window.__relachees++, true);
  window.__formulaire = () => [...document.querySelectorAll('[role="dialog"]')].some((d) =>
    net(d.getAttribute('aria-label') || document.getElementById(d.getAttribute('aria-labelledby'))?.textContent).startsWith("J'ai reçu un paiement"));`;

describe('parcours au clavier seul dans la fenêtre', () => {
  const banc = new Banc();
  afterEach(() => banc.nettoyer());

  it.each([
    { fenetre: '1280 × 860', taille: null, zoom: 1, voie: 'webdriver' as const },
    { fenetre: '1024 × 640 en texte 150 %', taille: { width: 1024, height: 640 }, zoom: 1.5, voie: 'webdriver' as const },
    { fenetre: '1280 × 860, touches réelles', taille: null, zoom: 1, voie: 'x' as const },
  ])('$fenetre : des conditions acceptées au premier paiement enregistré, puis le tableau de bord', async ({ taille, zoom, voie }) => {
    const s = await banc.ouvrir(banc.isoler());
    await s.attendreElement('main');
    await jusqua(() => s.executer<boolean>(`return !document.getElementById('ql-ouverture')`));
    await s.executer(AIDES);
    const { clavier: c, taper: saisir } = clavier(s, voie);
    const focusSain = (apres: string) => focusSainCommun(c, apres);
    const touche = (k: string) => toucheCommune(c, k);
    const taper = async (texte: string) => {
      await saisir(texte);
      return focusSain(`saisie de « ${texte} »`);
    };
    const aller = (nom: RegExp, k = 'Tab', max = 30) => allerCommun(c, nom, k, max);
    const montre = (t: string) => jusqua(() => s.executer<boolean>('return __montre(arguments[0])', [t]));
    const titre = (t: string) => jusqua(() => s.executer<boolean>('return __titre(arguments[0])', [t]));
    const attribut = (sel: string, texte: string, attr: string) =>
      s.executer<string | null>('return __attribut(arguments[0], arguments[1], arguments[2])', [sel, texte, attr]);

    // the window has the keyboard, as the one a user works in
    const fenetre = await jusqua(() => xdotool('search', '--onlyvisible', '--name', '^oravelis\\.fr$').split('\n')[0]);
    xdotool('windowfocus', '--sync', fenetre);
    if (taille) {
      await s.requete('POST', '/window/rect', taille);
      await jusqua(async () => (await s.executer<number>('return innerWidth')) === taille.width);
      // The window's zoom keys, pressed on the real keyboard (WebDriver's keys go to
      // the page alone, past the window's shortcuts): 110 %, 125 %, 150 %.
      for (let i = 0; i < 3; i++) xdotool('key', '--window', fenetre, '--clearmodifiers', 'ctrl+plus');
      await jusqua(async () => Math.abs((await s.executer<number>('return innerWidth')) * zoom - taille.width) <= 2);
    }

    // The conditions: their button holds the focus, Enter accepts them.
    expect(await focusSain('ouverture')).toBe("J'ai lu et j'accepte les CGU/CGV");
    await touche('Enter');
    await titre('Mes dossiers');
    expect(await s.executer(`return localStorage.getItem('ql_avertissement_v1')`)).toBe('1');

    // Home → the wizard.
    await aller(/Nouveau/);
    await touche('Enter');
    await montre('Étape 1 / 6 — Régime');
    await aller(/^Régime général · CPAM/);
    await touche('Enter');
    await aller(/^Continuer/);
    await touche('Enter');

    await montre('Étape 2 / 6 — Identité');
    await aller(/^NOM/);
    await taper('martin');
    await aller(/^Prénom/);
    await taper('lucie');
    await aller(/^Date de reconnaissance/);
    // WebKit's date field takes its parts one at a time: the day, "/", the month, "/", the year
    await taper('03/03/2021');
    await aller(/^Continuer/);
    await touche('Enter');

    await montre('Étape 3 / 6 — Catégorie & pension');
    await aller(/^CAT 2/);
    await touche('Space');
    expect(await attribut('button', 'CAT 2', 'aria-pressed')).toBe('true');
    await aller(/^Continuer/);
    await touche('Enter');

    await montre('Étape 4 / 6 — Sources de revenus');
    await aller(/^Salaire/);
    await touche('Space');
    expect(await attribut('[role="switch"]', 'Salaire', 'aria-checked')).toBe('true');
    await aller(/^Continuer/);
    await touche('Enter');

    await montre('Étape 5 / 6');
    await aller(/^SMC/);
    await taper('24500');
    await aller(/^Continuer/);
    await touche('Enter');

    await montre('Étape 6 / 6');
    // the contacts step is long: every organisation's fields come before the button
    await aller(/^Terminer/, 'Tab', 80);
    await touche('Enter');
    // the shell asks where to back up the first dossier: "Plus tard", from the keyboard
    await repondreBoite('Où sauvegarder vos dossiers ?', 'Escape');
    // the box gone, a window manager gives the keyboard back to the window it belonged to
    // (Xvfb has none: the X focus would fall wherever it reverts)
    xdotool('windowfocus', '--sync', fenetre);
    await jusqua(() => s.executer<boolean>('return document.hasFocus()'));
    await titre('Lucie MARTIN');
    await focusSain('question de la sauvegarde fermée');

    // The tab row is one stop: reached by Tab, then the arrow moves to "Saisie".
    await aller(/^Tableau de bord$/);
    // the arrow's tab holds the focus as soon as the key is handled
    expect(await touche('ArrowRight')).toBe('Saisie');
    expect(await attribut('[role="tab"]', 'Saisie', 'aria-selected')).toBe('true');
    await titre('Journal des paiements');
    await aller(/^J'ai reçu un paiement$/);
    await touche('Enter');

    // The guided form: the source, the amount, the month, then save.
    await montre('Étape 1 / 4 — La source');
    await aller(/Salaire$/);
    await touche('Enter');
    await aller(/^Suivant/);
    await touche('Enter');
    await montre('Étape 2 / 4 — Le montant');
    await aller(/^Brut/);
    await taper('1234,56');
    // Escape in the half-filled form asks first; the answer that keeps the amount holds the focus
    await touche('Escape');
    await montre('Abandonner ce paiement ?');
    expect(await focusSain('question')).toBe('Continuer la saisie');
    await touche('Enter');
    await jusqua(async () => !(await s.executer<boolean>(`return __montre('Abandonner ce paiement ?')`)));
    expect(await focusSain('question fermée')).toMatch(/^Brut/);
    expect(await s.executer(`return document.activeElement.value.replace(/\\s/g, '')`)).toBe('1234,56');
    await aller(/^Suivant/);
    await touche('Enter');
    await montre('Étape 3 / 4 — Quand');
    await aller(/^Suivant/);
    await touche('Enter');
    await montre('Étape 4 / 4 — Vérifier');
    // "Suivant" went away with its step: the save button that took its place holds the focus
    expect(await focusSain('étape Vérifier')).toBe('Enregistrer ✓');
    await touche('Enter');
    await jusqua(() => s.executer<boolean>(`return !__formulaire()`));
    await focusSain('formulaire fermé');
    // what was typed is what the dossier keeps
    const stocke = await s.executer<{ profil: unknown; journal: unknown }>(`
      const bac = JSON.parse(localStorage.getItem('quillane:bac') ?? '{}');
      return JSON.parse(localStorage.getItem('quillane:dossier:' + bac.ids[0]) ?? '{}');`);
    expect(stocke.profil).toMatchObject({ nom: 'MARTIN', prenom: 'Lucie', dateReco: '2021-03-03', cat: 'CAT 2' });
    expect(stocke.journal).toMatchObject([{ sourceKey: 'salaire', montantBrut: 1234.56 }]);

    // Back to the dashboard through the tab row.
    await aller(/^Saisie$/, 'Shift+Tab');
    expect(await touche('Home')).toBe('Tableau de bord');
    expect(await attribut('[role="tab"]', 'Tableau de bord', 'aria-selected')).toBe('true');
    // and Tab goes on into the dashboard itself
    await montre('SMC — votre plafond de cumul');
    const apres = await touche('Tab');
    expect(await s.executer(`return !!document.activeElement?.closest('#cadre-ecran')`), apres).toBe(true);

    // The language pin, reached backwards past the top of the page: Enter unfolds it, Escape folds it back onto the pin.
    await aller(/^Langues$/, 'Shift+Tab', 40);
    await touche('Enter');
    await jusqua(() => s.executer<boolean>(`return !!document.querySelector('.bl-colonne.deploye')`));
    await focusSain('langues dépliées');
    await touche('Escape');
    await jusqua(() => s.executer<boolean>(`return !document.querySelector('.bl-colonne.deploye')`));
    expect(await focusSain('langues repliées')).toBe('Langues');
  });
});
