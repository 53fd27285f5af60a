// The application shell in the real window: the Édition items follow whether a
// dossier is open, the menu's events reach the interface, the quit flow without a
// backup folder, and "Quitter" right after a change runs the same flow and keeps it. The shell's native
// question boxes are answered with real X key events (xdotool).
import { afterEach, describe, expect, it } from 'vitest';
import { execFileSync } from 'node:child_process';
import { attendre, Banc, jusqua, repondreBoite, type Isolement, type SessionBureau } from './webdriver';

const AIDES = `
  window.__cliquer = (texte) => {
    const b = [...document.querySelectorAll('button')].find((x) => x.textContent.trim() === texte || x.getAttribute('aria-label') === texte);
    if (!b) throw new Error('bouton absent : ' + texte);
    b.click();
  };
  window.__remplir = (libelle, valeur) => {
    const l = [...document.querySelectorAll('label')].find((x) => x.querySelector('.fld-texte')?.textContent.trim() === libelle);
    const champ = l?.querySelector('input');
    if (!champ) throw new Error('champ absent : ' + libelle);
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(champ, valeur);
    champ.dispatchEvent(new Event('input', { bubbles: true }));
    champ.dispatchEvent(new FocusEvent('focusout', { bubbles: true }));
  };`;

/** Creates a first dossier through the wizard, in one page turn. */
const ASSISTANT = `
  __cliquer('Créer un nouveau dossier');
  await new Promise((r) => setTimeout(r, 50));
  const suite = async () => { __cliquer('Continuer →'); await new Promise((r) => setTimeout(r, 260)); };
  __cliquer('Régime général · CPAMSalariés du privé — la plupart des situations'); await new Promise((r) => setTimeout(r, 20));
  await suite();
  __remplir('NOM', 'bernard'); __remplir("Date de reconnaissance de l'invalidité", '2020-05-04');
  await new Promise((r) => setTimeout(r, 20));
  await suite(); await suite(); await suite();
  __remplir('SMC — votre plafond (€ / an)', '21000'); await new Promise((r) => setTimeout(r, 20));
  await suite();
  __cliquer('Terminer ✓');`;

describe('coquille de l’application dans la fenêtre', () => {
  const banc = new Banc();
  afterEach(() => banc.nettoyer());
  const session = (iso: Isolement) => banc.ouvrirAvecAides(iso, AIDES);
  /** A session whose terms were accepted at an earlier start: no acceptance dialog over the page. */
  const sessionAcceptee = async (iso: Isolement) => {
    const s = await session(iso);
    await s.rechargerApres(`localStorage.setItem('ql_avertissement_v1', '1')`);
    await s.attendreElement('main');
    await s.executer(AIDES);
    return s;
  };

  /** Answers "Escape" to each box of `titres` that shows, until the application behind `s` has ended. */
  async function repondreJusquaFin(s: SessionBureau, titres: string[], delai = 40_000) {
    const visibles = () => {
      try {
        const ids = execFileSync('xdotool', ['search', '--onlyvisible', '--class', '.'], { encoding: 'utf8' }).split('\n').filter(Boolean);
        return ids.map((w) => {
          try {
            return execFileSync('xdotool', ['getwindowname', w], { encoding: 'utf8' }).trim();
          } catch {
            return '';
          }
        });
      } catch {
        return [];
      }
    };
    const fin = Date.now() + delai;
    let echecs = 0;
    while (Date.now() < fin) {
      const ouverte = titres.find((t) => visibles().includes(t));
      if (ouverte) {
        await repondreBoite(ouverte, 'Escape');
        echecs = 0;
        continue;
      }
      try {
        await s.executer('return 1');
        echecs = 0;
      } catch {
        // a page that no longer answers, with no box left: the application has ended
        if (++echecs >= 3) return;
      }
      await attendre(300);
    }
  }

  it('les éléments d’Édition suivent le cadre ; « À propos » du menu s’ouvre dans la page', async () => {
    const iso = banc.isoler();
    const s = await session(iso);
    await s.rechargerApres(`localStorage.setItem('ql_avertissement_v1', '1');
      localStorage.setItem('quillane:dossier:d_1', JSON.stringify({ id: 'd_1', libelle: 'Marie DURAND', schema: 5,
        profil: { prenom: 'Marie', nom: 'DURAND', regimeSocial: 'regime-general' }, journal: [] }));
      localStorage.setItem('quillane:bac', JSON.stringify({ schemaBac: 1, ids: ['d_1'], actifId: 'd_1' }));`);
    await s.attendreElement('[aria-label="Ouvrir le dossier de Marie DURAND"]');
    await s.executer(AIDES);
    await jusqua(async () => (await s.etatsEdition()).every((x) => !x));

    await s.executer(`__cliquer('Ouvrir le dossier de Marie DURAND')`);
    await s.attendreElement('[role="tablist"]');
    await jusqua(async () => (await s.etatsEdition()).every((x) => x));

    await s.invoke('__automatisation:choisir', { libelle: "À propos d'Oravelis" });
    await s.attendreElement('.app-carte-apropos');
    expect(await s.executer('return document.querySelector(".app-carte-apropos h2").textContent')).toBe('ℹ️ À propos — Oravelis');
    await s.executer(`window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' }))`);
    await jusqua(async () => !(await s.executer<boolean>('return !!document.querySelector(".app-carte-apropos")')));

    await s.executer(`__cliquer('← Mes dossiers')`);
    await jusqua(async () => (await s.etatsEdition()).every((x) => !x));
  });

  it('fermeture sans dossier de sauvegarde : la question, « Plus tard », la fenêtre se ferme et le dossier reste', async () => {
    const iso = banc.isoler();
    const s1 = await sessionAcceptee(iso);
    await s1.executerAsync(ASSISTANT);
    // first dossier inside the desktop shell: where to back up? "Plus tard"
    await repondreBoite('Où sauvegarder vos dossiers ?', 'Escape');
    await s1.attendreElement('[role="tablist"]');
    await s1.invoke('__automatisation:fermer');
    await repondreBoite('Quitter Oravelis', 'Escape');
    await s1.attendreFin();
    await s1.fermer();

    const s2 = await session(iso);
    await s2.attendreElement('[aria-label="Ouvrir le dossier de BERNARD"]');
    const stocke = await s2.executer<{ nom: string; smc: string }>(`const bac = JSON.parse(localStorage.getItem('quillane:bac'));
      const d = JSON.parse(localStorage.getItem('quillane:dossier:' + bac.ids[0]));
      return { nom: d.profil.nom, smc: d.profil.smc };`);
    expect(stocke.nom).toBe('BERNARD');
    expect(stocke.smc.replace(/\s/g, ' ')).toBe('21 000');
  });

  it('« Quitter » juste après un changement : le changement est là au redémarrage', async () => {
    const iso = banc.isoler();
    const s1 = await sessionAcceptee(iso);
    // the change and the menu's quit in the same page turn
    await s1
      .executerAsync(`${ASSISTANT}
        window.__ORAVELIS_IPC__.invoke('__automatisation:choisir', { libelle: 'Quitter' });
        return null;`)
      .catch(() => {});
    // the menu's quit runs the close button's flow: "Plus tard" to its question
    // (and to the first dossier's, when it is still open), until the application ends
    await repondreJusquaFin(s1, ['Quitter Oravelis', 'Où sauvegarder vos dossiers ?']);
    await s1.attendreFin();
    await s1.fermer();
    await attendre(200);
    const s2 = await session(iso);
    await s2.attendreElement('[aria-label="Ouvrir le dossier de BERNARD"]');
  });
});
