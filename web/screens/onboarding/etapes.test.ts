import { describe, expect, it } from 'vitest';
import { etapesPresentes, etapeValide, type OutilsValidite } from './etapes';
import { erreurMontant } from '../saisie/formulaire';

const outils: OutilsValidite = {
  regimes: [{ id: 'regime-general' }, { id: 'ieg', entreprises: ['EDF', 'Autre entreprise IEG'] }],
  dateValide: (t) => /^\d{4}-\d{2}-\d{2}$/.test(t) && +t.slice(0, 4) >= 1950,
  erreurMontant,
};

describe('étapes de l’assistant', () => {
  it('« pas dans la liste » retire « Mes plafonds » ; srcIndep ajoute « Mes activités » avant les organismes', () => {
    expect(etapesPresentes({}, false).map((e) => e.cle)).toEqual(['regime', 'identite', 'catpension', 'sources', 'plafonds', 'organismes']);
    expect(etapesPresentes({}, true)).toHaveLength(5);
    expect(etapesPresentes({ srcIndep: true }, false).map((e) => e.cle).slice(-2)).toEqual(['activites', 'organismes']);
  });

  it.each([
    ['regime', {}, true, true],
    ['regime', {}, false, false],
    ['regime', { regimeSocial: 'regime-general' }, false, true],
    ['regime', { regimeSocial: 'ieg' }, false, false],
    ['regime', { regimeSocial: 'ieg', entrepriseIEG: 'Autre entreprise IEG' }, false, true],
    ['regime', { regimeSocial: 'ferroviaire' }, false, false],
    ['identite', { nom: '  ', dateReco: '2020-01-01' }, false, false],
    ['identite', { nom: 'DURAND', dateReco: '1949-12-31' }, false, false],
    ['identite', { nom: 'DURAND', dateReco: '2020-01-01' }, false, true],
    ['plafonds', { smc: '', smab: '0' }, false, false],
    ['plafonds', { smc: '12 345,50' }, false, true],
    ['plafonds', { smab: '0,01' }, false, true],
    ['sources', {}, false, true],
    // an amount the entry form would refuse is refused here too, not read as 0 or 12
    ['plafonds', { smc: 'abc-5', smab: '12 000' }, false, false],
    ['plafonds', { smc: '12abc' }, false, false],
    ['plafonds', { smc: '-5', smab: '12 000' }, false, false],
    ['plafonds', { smc: '12 345,678' }, false, false],
  ] as const)('%s %j (hors liste %s) → %s', (cle, profil, horsListe, attendu) => {
    expect(etapeValide(cle, profil, horsListe, outils)).toBe(attendu);
  });
});
