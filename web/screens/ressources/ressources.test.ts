import { describe, expect, it } from 'vitest';
import { baremesAnnuels } from '../../model/reference';
import { t } from '../../i18n';
import { LEXIQUE_GENERAL, LEXIQUE_IEG, lexiqueDuRegime, lignesReperes } from './ressources';

const net = (s: string) => s.replace(/[\u00a0\u202f]/g, ' ');

describe('repères PASS et SMIC', () => {
  it('une ligne par année de la table, la plus récente d’abord, montants à la française', () => {
    const l = lignesReperes();
    expect(l.map((x) => x.annee)).toEqual(Object.keys(baremesAnnuels).map(Number).sort((a, b) => b - a));
    const a2026 = l.find((x) => x.annee === 2026)!;
    expect([a2026.pass, a2026.pass15, a2026.smicMois, a2026.smicH].map(net)).toEqual(['48 060 €', '72 090 €', '1 867,02 €', '12,31 €']);
  });

  it('une année ajoutée à la table donne une ligne de plus ; 1,5 × PASS arrondi à l’euro', () => {
    const l = lignesReperes({ ...baremesAnnuels, 2027: { pass: 49001, smicMois: 1900.5, smicH: 12.5 } });
    expect(l[0].annee).toBe(2027);
    expect(l).toHaveLength(Object.keys(baremesAnnuels).length + 1);
    expect([l[0].pass15, l[0].smicMois].map(net)).toEqual(['73 502 €', '1 900,50 €']);
  });
});

describe('lexique du régime', () => {
  it.each([
    ['ieg', 'Plafond de cumul', LEXIQUE_IEG],
    ['regime-general', 'SMC', LEXIQUE_GENERAL],
    ['cnracl', 'SMC', LEXIQUE_GENERAL],
    ['', 'SMC', LEXIQUE_GENERAL],
  ])('%s commence par %s', (regime, premier, liste) => {
    const l = lexiqueDuRegime(regime);
    expect(l).toBe(liste);
    expect(l).toHaveLength(16);
    expect(t('ress.' + l[0][0])).toBe(premier);
  });

  it('chaque terme et chaque définition a son texte français', () => {
    for (const [terme, def] of [...LEXIQUE_GENERAL, ...LEXIQUE_IEG]) {
      expect(t('ress.' + terme)).not.toBe('ress.' + terme);
      expect(t('ress.' + def)).not.toBe('ress.' + def);
    }
  });
});
