import { describe, expect, it } from 'vitest';
import { enLectureSeule, ongletCourant, ongletsVisibles, ONGLETS } from './onglets';

describe('onglets visibles du cadre', () => {
  it('le dossier de la personne elle-même voit les douze onglets, dans l’ordre', () => {
    expect(ongletsVisibles({})).toEqual([...ONGLETS]);
    expect(ongletsVisibles({ role: 'personne', partageDe: { perimetre: {} } })).toEqual([...ONGLETS]);
  });

  it.each([
    ['rh_paie', { financier: true }, ['dashboard', 'saisie', 'synthese', 'declaration', 'calendrier', 'net', 'ressources']],
    ['rh_paie', { statut: true }, ['calendrier', 'ressources']],
    ['aidant', { statut: true }, ['dashboard', 'calendrier', 'suivi', 'ressources', 'profil']],
    ['aidant', { statut: true, financier: true }, ['dashboard', 'saisie', 'synthese', 'declaration', 'calendrier', 'suivi', 'net', 'ressources', 'profil']],
    ['manager', { statut: true, financier: true }, ['calendrier', 'ressources']],
    ['medecin_travail', null, ['calendrier', 'ressources']],
  ])('un partage %s de périmètre %j montre %j', (role, perimetre, attendu) => {
    expect(ongletsVisibles({ role, partageDe: { perimetre } })).toEqual(attendu);
  });

  it('un périmètre rangé à la racine du partage compte aussi', () => {
    expect(ongletsVisibles({ role: 'rh_paie', perimetre: { financier: true } })).toContain('saisie');
    expect(ongletsVisibles({ role: 'rh_paie', perimetre: 'financier' })).toEqual(['calendrier', 'ressources']);
  });

  it.each([
    [{ role: 'aidant' }, false],
    [{ role: 'aidant', lectureSeule: true }, true],
    [{ role: 'rh_paie' }, true],
    [{ role: 'voisin' }, true],
    [{ role: 'personne', lectureSeule: true }, false],
    [{}, false],
  ])('lecture seule de %j : %s', (d, attendu) => {
    expect(enLectureSeule(d)).toBe(attendu);
  });

  it('l’onglet courant caché retombe sur le premier visible, « dashboard » quand aucun', () => {
    const manager = ongletsVisibles({ role: 'manager', partageDe: { perimetre: { statut: true, financier: true } } });
    expect(ongletCourant('dashboard', manager)).toBe('calendrier');
    expect(ongletCourant('ressources', manager)).toBe('ressources');
    expect(ongletCourant('profil', [])).toBe('dashboard');
  });
});
