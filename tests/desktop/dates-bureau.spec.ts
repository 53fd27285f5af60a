// A date typed in part in the real window. WebKit's date field does not move on
// from the day to the month by itself: "03032021" typed straight through leaves
// the month and year empty and the field without a value. The field says how to
// type the date and "Continuer" stays greyed with that message as its reason;
// "03/03/2021" then gives the date and the step goes on.
import { afterEach, describe, expect, it } from 'vitest';
import { aidesDossier } from './semis';
import { Banc, jusqua } from './webdriver';

const MESSAGE = "Date incomplète : tapez le jour, puis « / », le mois, « / » et l'année (jj/mm/aaaa).";

const AIDES = `
  window.__reco = () => [...document.querySelectorAll('label')]
    .find((l) => l.textContent.startsWith("Date de reconnaissance de l'invalidité"))?.querySelector('input');
  window.__continuer = () => [...document.querySelectorAll('button')].find((b) => b.textContent.trim().startsWith('Continuer'));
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

  it('« 03032021 » : le message sous le champ et « Continuer » grisé ; « 03/03/2021 » : la date et l’étape suivante', async () => {
    const s = await banc.ouvrir(banc.isoler());
    await s.attendreElement('main');
    await s.rechargerApres(`localStorage.setItem('ql_avertissement_v1', '1')`);
    await s.attendreElement('main');
    await s.executer(aidesDossier('') + AIDES);
    await jusqua(() => s.executer<boolean>(`return !document.getElementById('ql-ouverture')`));
    await s.executer(`__cliquer('Créer un nouveau dossier')`);
    await jusqua(() => s.executer<boolean>(`return !![...document.querySelectorAll('button')].find((b) => b.textContent.includes('Régime général · CPAM'))`));
    await s.executer(`[...document.querySelectorAll('button')].find((b) => b.textContent.includes('Régime général · CPAM')).click()`);
    await s.executer(`__continuer().click()`);
    await jusqua(() => s.executer<boolean>('return !!__reco()'));
    // a name, so that the date alone holds the step back
    await s.executer(`document.querySelector('input[autocomplete="family-name"]').focus()`);
    await s.taper('Martin');

    await s.executer('__reco().focus()');
    await s.taper('03032021');
    const partiel = await jusqua(async () => {
      const e = await s.executer<{ message: string | null }>('return __etat()');
      return e.message ? e : null;
    });
    expect(partiel).toEqual({ valeur: '', message: MESSAGE, decrit: true, grise: true, raison: true, alertes: 0 });
    // the message sits under the field, inside the window
    const boites = await s.executer<{ champ: DOMRect; message: DOMRect; hauteur: number }>(`
      return { champ: __reco().getBoundingClientRect().toJSON(), message: document.querySelector('.champ-date-incomplet:not(:empty)').getBoundingClientRect().toJSON(), hauteur: innerHeight };`);
    expect(boites.message.top).toBeGreaterThanOrEqual(boites.champ.bottom - 1);
    expect(boites.message.height).toBeGreaterThan(0);

    // the parts one at a time, as the field takes them
    await s.taper('03/03/2021');
    const entier = await jusqua(async () => {
      const e = await s.executer<{ valeur: string }>('return __etat()');
      return e.valeur ? e : null;
    });
    expect(entier).toEqual({ valeur: '2021-03-03', message: null, decrit: false, grise: false, raison: false, alertes: 0 });
    await s.executer(`__continuer().click()`);
    await jusqua(() => s.executer<boolean>(`return document.body.innerText.includes('Catégorie & pension')`));
  });
});
