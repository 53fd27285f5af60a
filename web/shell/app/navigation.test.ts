import { describe, expect, it } from 'vitest';
import { ecranAffiche, lireEntree } from './navigation';
import { actionClavier, entreeQuitteChamp } from './clavier';

describe('entrées d’historique et écran affiché', () => {
  it.each([
    [null, { screen: 'dossiers', actif: null }],
    [{ screen: 'app', actif: 2 }, { screen: 'app', actif: 2 }],
    [{ screen: 'inconnu', actif: -1 }, { screen: 'dossiers', actif: null }],
    [{ screen: 'onboarding' }, { screen: 'onboarding', actif: null }],
  ])('lireEntree(%j)', (e, attendu) => expect(lireEntree(e)).toEqual(attendu));

  it('le cadre ne s’affiche qu’avec un dossier actif qui existe', () => {
    expect(ecranAffiche('app', 1, 2)).toBe('app');
    expect(ecranAffiche('app', 2, 2)).toBe('dossiers');
    expect(ecranAffiche('app', null, 2)).toBe('dossiers');
    expect(ecranAffiche('dossiers', 0, 2)).toBe('dossiers');
    expect(ecranAffiche('onboarding', null, 0)).toBe('onboarding');
  });
});

describe('raccourcis clavier', () => {
  const corps = { tagName: 'BODY' } as unknown as EventTarget;
  const champ = { tagName: 'INPUT', type: 'text' } as unknown as EventTarget;
  it.each([
    [{ key: 'z', ctrlKey: true }, corps, 'app:annuler'],
    [{ key: 'Z', metaKey: true, shiftKey: true }, corps, 'app:retablir'],
    [{ key: 'y', ctrlKey: true }, corps, 'app:retablir'],
    [{ key: 'z', ctrlKey: true }, champ, null],
    [{ key: 'z' }, corps, null],
  ])('%j', (e, cible, attendu) => expect(actionClavier(e, cible)).toBe(attendu));

  it('Entrée quitte un champ texte, pas une case à cocher', () => {
    expect(entreeQuitteChamp({ key: 'Enter' }, champ)).toBe(true);
    expect(entreeQuitteChamp({ key: 'Enter' }, { tagName: 'INPUT', type: 'checkbox' } as unknown as EventTarget)).toBe(false);
  });
});
