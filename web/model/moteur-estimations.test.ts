import { describe, expect, it } from 'vitest';
import {
  estimerPension,
  estimerSmc,
  pensionAttendue,
  situationA,
} from './moteur';
import { JUIN_2026, profil } from './moteur-essai';

describe('estimates and expected pension', () => {
  it.each([
    ['regime-general', '30 000', 30000],
    ['regime-general', '80 000', 72090],
    ['regime-general', '10 000', 22404.24],
    ['ieg', '80 000', 80000],
    ['regime-general', '', 0],
  ])('estimerSmc %s %j', (reg, sal, est) => {
    expect(estimerSmc(profil({ regimeSocial: reg }), sal, JUIN_2026)).toEqual({ est, smicAn: 22404.24, plafondHaut: 72090 });
  });

  it.each([
    ['regime-general', 'CAT 2', '30 000', 1250, 0.5],
    ['regime-general', 'CAT 2', '60 000', 2002.5, 0.5],
    ['regime-general', 'CAT 1', '24 000', 600, 0.3],
    ['ieg', 'CAT 1', '60 000', 2000, 0.4],
    ['regime-general', 'Sans invalidité', '30 000', 0, 0],
  ])('estimerPension %s %s %j', (reg, cat, base, mens, taux) => {
    expect(estimerPension(profil({ regimeSocial: reg, cat }), base, JUIN_2026)).toEqual({ mens, taux, pass: 48060 });
  });

  it('prorates the expected pension by category', () => {
    expect(pensionAttendue(profil({ smab: '24 000', pensionMensuelle: '600' }), 2026, JUIN_2026)).toEqual({ annuel: 7200, mensActuel: 600, multiCat: false });
    const p = profil({
      smab: '24 000',
      situationPeriodes: [
        { debut: '2020-01', fin: '2026-06', cat: 'CAT 1' },
        { debut: '2026-07', fin: null, cat: 'CAT 2' },
      ],
    });
    expect(pensionAttendue(p, 2026, JUIN_2026)).toEqual({ annuel: 9600, mensActuel: null, multiCat: true });
    expect(pensionAttendue(profil({ smab: '' }), 2026, JUIN_2026).annuel).toBe(0);
  });

  it('reads the situation in force', () => {
    const periodes = [
      { debut: '2020-01', fin: '2025-12', cat: 'CAT 1', smc: '10 000' },
      { debut: '2026-01', fin: null, cat: 'CAT 3', smc: '' },
    ];
    expect(situationA(periodes, profil({ smab: '9' }), JUIN_2026)).toEqual({ cat: 'CAT 3', smc: '20 000', smab: '9' });
    expect(situationA([], profil({ cat: 'CAT 2' }), JUIN_2026).cat).toBe('CAT 2');
    expect(situationA([{ debut: '2027-01', fin: null, cat: 'CAT 2' }], profil(), JUIN_2026).cat).toBe('CAT 2');
  });
});
