// A date typed in part in the real window. WebKit's date field does not move on
// from one part to the next by itself: "03042021" typed straight through leaves
// two parts empty and the field without a value. The field says how to type the
// date, in the order the window's language gives its parts (day first in French,
// month first in English), and "Continuer" stays greyed with that message as its
// reason; the parts typed as the message says give the date and the step goes on.
import { afterEach, describe, expect, it } from 'vitest';
import { aidesDossier } from './semis';
import { Banc, jusqua } from './webdriver';

const AIDES = `
  window.__reco = () => document.querySelectorAll('input[type="date"]')[1];
  window.__continuer = () => [...document.querySelectorAll('.onb-nav button')].pop();
  window.__etat = () => {
    const champ = __reco();
    const message = document.querySelector('.champ-date-incomplet:not(:empty)');
    return {
      valeur: champ.value,
      message: message ? message.textContent : null,
      decrit: (champ.getAttribute('aria-describedby') || '').split(' ').includes(message?.id),
      grise: __continuer().disabled,
      raison: !!message && __continuer().getAttribute('aria-describedby') === message.id,
      alertes: document.querySelectorAll('[role="alert"]').length,
    };
  };`;

describe('date tapée en partie, dans la fenêtre', () => {
  const banc = new Banc();
  afterEach(() => banc.nettoyer());

  it.each([
    {
      langue: 'fr',
      nouveau: 'Créer un nouveau dossier',
      trait: '03042021',
      parties: '03/04/2021',
      message: "Date incomplète : tapez le jour, puis « / », le mois, « / » et l'année (jj/mm/aaaa).",
      suite: 'Catégorie & pension',
    },
    {
      langue: 'en',
      nouveau: 'Create a new dossier',
      trait: '04032021',
      parties: '04/03/2021',
      message: 'Incomplete date: type the month, then “/”, the day, “/” and the year (mm/dd/yyyy).',
      suite: 'Category & pension',
    },
  ])('$langue : « $trait » montre le message sous le champ, « Continuer » grisé ; « $parties » donne la date et l’étape suivante', async (c) => {
    const s = await banc.ouvrir(banc.isoler());
    await s.attendreElement('main');
    await s.rechargerApres(`localStorage.setItem('ql_avertissement_v1', '1'); localStorage.setItem('ql_langue', arguments[0])`, [c.langue]);
    await s.attendreElement('main');
    await s.executer(aidesDossier('') + AIDES);
    await jusqua(() => s.executer<boolean>(`return !document.getElementById('ql-ouverture')`));
    await s.executer(`__cliquer(arguments[0])`, [c.nouveau]);
    await jusqua(() => s.executer<boolean>(`return !![...document.querySelectorAll('button')].find((b) => b.textContent.includes('Régime général · CPAM'))`));
    await s.executer(`[...document.querySelectorAll('button')].find((b) => b.textContent.includes('Régime général · CPAM')).click()`);
    await s.executer(`__continuer().click()`);
    await jusqua(() => s.executer<boolean>('return !!__reco()'));
    // a name, so that the date alone holds the step back
    await s.executer(`document.querySelector('input[autocomplete="family-name"]').focus()`);
    await s.taper('Martin');

    await s.executer('__reco().focus()');
    await s.taper(c.trait);
    const partiel = await jusqua(async () => {
      const e = await s.executer<{ message: string | null }>('return __etat()');
      return e.message ? e : null;
    });
    expect(partiel).toEqual({ valeur: '', message: c.message, decrit: true, grise: true, raison: true, alertes: 0 });
    // the message sits under the field, inside the window
    const boites = await s.executer<{ champ: DOMRect; message: DOMRect; hauteur: number }>(`
      return { champ: __reco().getBoundingClientRect().toJSON(), message: document.querySelector('.champ-date-incomplet:not(:empty)').getBoundingClientRect().toJSON(), hauteur: innerHeight };`);
    expect(boites.message.top).toBeGreaterThanOrEqual(boites.champ.bottom - 1);
    expect(boites.message.height).toBeGreaterThan(0);

    // the parts one at a time, as the field takes them
    await s.taper(c.parties);
    const entier = await jusqua(async () => {
      const e = await s.executer<{ valeur: string }>('return __etat()');
      return e.valeur ? e : null;
    });
    expect(entier).toEqual({ valeur: '2021-04-03', message: null, decrit: false, grise: false, raison: false, alertes: 0 });
    await s.executer(`__continuer().click()`);
    await jusqua(() => s.executer<boolean>(`return document.body.innerText.includes(arguments[0])`, [c.suite]));
  });
});
