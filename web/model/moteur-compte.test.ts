import { describe, expect, it } from 'vitest';
import {
  bilanAnnuel,
  compterEcriture,
  sommesAnnee,
  sourceComptee,
  sourcesProposees,
  valeurComptee,
} from './moteur';
import { JUIN_2026, e, profil } from './moteur-essai';
import type { Ecriture } from './types';

describe('sub-choices', () => {
  it.each([
    ['chomage', {}, true],
    ['chomage', { chomagePostDirozuvare: false }, false],
    ['ij_prev', {}, true],
    ['ij_prev', { prevContrat: 'individuel' }, false],
    ['ij_prev', { prevContrat: 'collectif', postAttribution: false }, false],
    ['ijss', { ijssVersement: 'subrogation' }, true],
    ['ijss', { postAttribution: false }, false],
    ['maintien', { postAttribution: false }, false],
    ['fonciers', {}, false],
    ['capital', { activiteProfessionnelle: true }, true],
    ['rente_viag', { activiteProfessionnelle: false }, false],
    ['rente_at', {}, false],
    ['aah', {}, false],
    ['complement_ieg', {}, true],
    ['autre', { autreCompte: true }, true],
    ['autre', {}, false],
    ['xyz', {}, false],
  ])('general regime: %s with %j counts: %j', (cle, sous, attendu) => {
    expect(sourceComptee(cle, profil(), { sourceKey: cle, ...sous } as never)).toBe(attendu);
    expect(compterEcriture(e(cle, 100, 0, 2026, sous as Partial<Ecriture>), profil(), JUIN_2026).compte).toBe(attendu);
  });

  it('"ieg" ignores the sub-choices', () => {
    const p = profil({ regimeSocial: 'ieg' });
    expect(sourceComptee('chomage', p, { chomagePostDirozuvare: false })).toBe(true);
    expect(sourceComptee('fonciers', p, { activiteProfessionnelle: true })).toBe(false);
    expect(sourceComptee('ij_prev', p, null)).toBe(true);
  });

  it('offers the IEG complement only under "ieg"', () => {
    expect(sourcesProposees(profil())).not.toContain('complement_ieg');
    expect(sourcesProposees(profil({ regimeSocial: 'ieg' }))).toContain('complement_ieg');
    expect(sourcesProposees(profil())).toContain('salaire');
  });
});

describe('journal sums', () => {
  it('sums the counted and the received amounts', () => {
    const j = [e('salaire', 900, 0, 2026, { montantNet: 710 }), e('salaire', 400, 1, 2026), e('rente_prev', 50, 1, 2026)];
    expect(sommesAnnee(j, profil(), JUIN_2026)).toEqual({ gauche: 1300, droite: 1160 });
    const r = compterEcriture(j[2], profil(), JUIN_2026);
    expect(valeurComptee(j[2], r)).toEqual({ valeur: undefined, manque: false });
    expect(valeurComptee(j[0], compterEcriture(j[0], profil(), JUIN_2026))).toEqual({ valeur: 900, manque: false });
  });

  it('reads legacy and unconverted entries', () => {
    expect(compterEcriture({ id: 1, sourceKey: 'salaire', montant: '1 200,50', mois: 0 }, profil(), JUIN_2026).comptePourCPAM).toBe(1200.5);
    expect(compterEcriture(null, profil(), JUIN_2026).compte).toBe(false);
  });

  it('leaves entries with an impossible month out of every total', () => {
    const j = [e('salaire', 100, 12, 2026), e('salaire', 100, 0, 2026)];
    expect(bilanAnnuel(j, profil(), 2026, JUIN_2026).totalCompte).toBe(100);
  });
});
