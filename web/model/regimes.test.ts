import { describe, expect, it } from 'vitest';
import {
  avisRegimeApplicable,
  caisseDuProfil,
  caisseDuRegime,
  champsChoixRegime,
  couleurStatut,
  couleurTexteStatut,
  estRegimeCalcule,
  etatPorteRegime,
  fondPillStatut,
  libelleRegime,
  regimeCalcule,
  regimeListe,
  statutDuCumul,
  statutsListe,
  statutParPourcentage,
  statutsPlafond,
} from './regimes';

describe('regimes', () => {
  it.each([
    ['ieg', 'CNIEG'],
    ['regime-general', 'CPAM'],
    ['cnracl', 'CPAM'],
    ['', 'CPAM'],
    ['xyz', 'CPAM'],
    [undefined, 'CPAM'],
  ])('fund of %j is %s', (id, caisse) => {
    expect(caisseDuRegime(id)).toBe(caisse);
    expect(caisseDuProfil({ regimeSocial: id })).toBe(caisse);
  });

  it.each([
    ['fpe', "Fonction publique d'État (SRE) — dont La Poste, Orange fonctionnaires"],
    ['ieg', 'Industries Électriques et Gazières'],
    ['xyz', 'xyz'],
    ['', ''],
    [null, ''],
  ])('label of %j', (id, label) => {
    expect(libelleRegime(id)).toBe(label);
  });

  it('knows which regimes are calculated', () => {
    expect(regimeListe('ieg')?.entreprises).toContain('Autre entreprise IEG');
    expect(regimeListe('cnracl')).toBeUndefined();
    expect(estRegimeCalcule('regime-general')).toBe(true);
    expect(regimeCalcule('ferroviaire')).toBe(false);
  });

  it.each([
    [{}, 'aucun', ''],
    [{ regimeSocial: '  ' }, 'aucun', ''],
    [{ regimeSocial: 'regime-general' }, 'aucun', 'Régime général'],
    [{ regimeSocial: 'ieg' }, 'aucun', 'Industries Électriques et Gazières'],
    [{ regimeSocial: 'crpcen' }, 'nonCalcule', 'Clercs et employés de notaires (CRPCEN)'],
    [{ regimeSocial: 'inconnu-42' }, 'nonCalcule', 'inconnu-42'],
  ])('regime notice of %j', (p, type, libelle) => {
    expect(avisRegimeApplicable(p)).toEqual({ type, libelle });
  });

  it.each([
    [{ regimeSocial: '' }, 'porte'],
    [{}, 'porte'],
    [{ regimeSocial: '', regimeHorsListe: true }, 'horsListe'],
    [{ regimeSocial: 'ieg' }, 'aucune'],
    [{ regimeSocial: 'ieg', regimeHorsListe: true }, 'aucune'],
  ])('regime card of %j', (p, etat) => {
    expect(etatPorteRegime(p)).toBe(etat);
  });

  it('gives the fields the gate merges', () => {
    expect(champsChoixRegime('regime-general')).toEqual({ caisse: 'CPAM' });
    expect(champsChoixRegime('ieg', 'Autre entreprise IEG')).toEqual({ caisse: 'CNIEG', entrepriseIEG: 'Autre entreprise IEG' });
  });
});

describe('statuses', () => {
  it('draws unknown statuses in the ok colour', () => {
    expect(couleurStatut(undefined)).toBe('#10b981');
    expect(couleurStatut('bizarre')).toBe('#10b981');
    expect(couleurStatut('plafondInconnu')).toBe('#7C8288');
    expect(couleurTexteStatut('alerte')).toBe('#b91c1c');
    expect(fondPillStatut('vigilance')).toBe('#f59e0b18');
    expect(statutsPlafond.depassement.lblp).toBe('Dépassement projeté');
  });

  it.each([
    [70, 'ok'],
    [70.0001, 'vigilance'],
    [90, 'vigilance'],
    [100, 'alerte'],
    [100.01, 'depassement'],
    [0.7 * 100, 'ok'],
    [NaN, 'ok'],
  ])('a share of %d %% is %s', (pct, statut) => {
    expect(statutParPourcentage(pct)).toBe(statut);
  });

  it.each([
    [7007.000000000008, 10010, 'ok'],
    [9000.01, 10000, 'alerte'],
    [1, 0, 'plafondInconnu'],
  ])('%d against %d is %s', (cumul, seuil, statut) => {
    expect(statutDuCumul(cumul, seuil)).toBe(statut);
  });
});

describe('status text colours', () => {
  const lum = (hex: string) => {
    const [r, g, b] = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16) / 255);
    const c = (v: number) => (v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4);
    return 0.2126 * c(r) + 0.7152 * c(g) + 0.0722 * c(b);
  };
  const contraste = (a: string, b: string) => {
    const [x, y] = [lum(a), lum(b)].sort((p, q) => q - p);
    return (x + 0.05) / (y + 0.05);
  };
  // the pill's background: the fill colour at alpha 0x18 over white
  const teinte = (hex: string) =>
    '#' +
    [1, 3, 5]
      .map((i) => Math.round(255 - ((255 - parseInt(hex.slice(i, i + 2), 16)) * 0x18) / 255).toString(16).padStart(2, '0'))
      .join('');
  it.each(statutsListe)('%s is readable as text on white and on its pill', (s) => {
    const texte = couleurTexteStatut(s);
    expect(contraste(texte, '#ffffff')).toBeGreaterThanOrEqual(4.5);
    expect(contraste(texte, teinte(couleurStatut(s)))).toBeGreaterThanOrEqual(4.5);
  });
});
