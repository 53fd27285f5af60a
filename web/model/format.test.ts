import { describe, expect, it } from 'vitest';
import {
  arrondiCentimeSup,
  casseNom,
  dateValide,
  emailValide,
  formatEuros,
  formatNss,
  formatSaisie,
  formatTelephone,
  majusculeInitiale,
  majuscules,
  montantBrut,
  motsCapitalises,
  nomAffiche,
  parseMontant,
  retenueSurPension,
  telephoneValide,
} from './format';
import {
  anneeCouverte,
  couleurActivite,
  listeAnnees,
  pensionMinimum,
  seuilRsa,
  smicAnnuel,
  valeurReference,
  libelleTauxCrochets,
  libelleTauxAbattement,
} from './reference';

const F = '\u202f';

describe('parseMontant', () => {
  it.each([
    ['1 265,50', 1265.5],
    ['1\u00a0265,50', 1265.5],
    ['1' + F + '265,50', 1265.5],
    ['1.265,50', 1265.5],
    ['1,265.50', 1265.5],
    ['1.500', 1500],
    ['12.500', 12500],
    ['1.234.567', 1234567],
    ['1 234,56', 1234.56],
    ['1234.56', 1234.56],
    ['1234.5', 1234.5],
    ['0.500', 0.5],
    ['1.5', 1.5],
    ['1 234 €', 1234],
    ['12,5,3', 12.5],
    ['-300', -300],
    ['  42  ', 42],
    ['12abc', 12],
    [1.265, 1.265],
    [900, 900],
  ])('%j → %d', (texte, attendu) => {
    expect(parseMontant(texte)).toBe(attendu);
  });

  it.each([[''], ['abc'], [null], [undefined], ['€'], [',']])('%j → NaN', (texte) => {
    expect(parseMontant(texte)).toBeNaN();
  });

  it('reads an entry gross amount from the legacy field when needed', () => {
    expect(montantBrut({ montantBrut: 900 })).toBe(900);
    expect(montantBrut({ montant: '1 200,5' })).toBe(1200.5);
    expect(montantBrut({})).toBeNaN();
  });
});

describe('formatEuros and formatSaisie', () => {
  it.each([
    [1265.5, false, '1' + F + '266 €'],
    [1265.5, true, '1' + F + '265,50 €'],
    [0, false, '0 €'],
    ['abc', false, '0 €'],
    [NaN, true, '0,00 €'],
    [1234567.891, true, '1' + F + '234' + F + '567,89 €'],
    [-1500.4, false, '-1' + F + '500 €'],
    [1.005, true, '1,01 €'],
    [0.1 + 0.2, true, '0,30 €'],
    [999.5, false, '1' + F + '000 €'],
    [-0.4, false, '0 €'],
  ])('formatEuros(%j, %j) = %j', (n, c, attendu) => {
    expect(formatEuros(n, c)).toBe(attendu);
  });

  it.each([
    ['1234,5', '1' + F + '234,50'],
    ['1 500,50', '1' + F + '500,50'],
    ['1500,00', '1' + F + '500'],
    ['0,5', '0,50'],
    ['-12,3', '-12,30'],
    ['1 234,567', '1' + F + '234,57'],
    ['1.500', '1' + F + '500'],
    ['12', '12'],
    ['  pas un nombre ', 'pas un nombre'],
    ['', ''],
  ])('formatSaisie(%j) = %j', (t, attendu) => {
    expect(formatSaisie(t)).toBe(attendu);
  });

  it('keeps an amount through formatSaisie then parseMontant', () => {
    expect(parseMontant(formatSaisie('1234,5'))).toBe(1234.5);
    expect(parseMontant(formatSaisie('53 274,94'))).toBe(53274.94);
  });
});

describe('rounding up to the cent and pension withholding', () => {
  it.each([
    [10.001, 10.01],
    [0.1 + 0.2, 0.3],
    [10, 10],
    [12.341, 12.35],
  ])('arrondiCentimeSup(%d) = %d', (a, b) => {
    expect(arrondiCentimeSup(a)).toBe(b);
  });

  it.each([
    [500, 400, { retenue: 400, suspensionTotale: true }],
    [500, 0, { retenue: 500, suspensionTotale: false }],
    [120.001, '1 000,00', { retenue: 120.01, suspensionTotale: false }],
    [400, '400', { retenue: 400, suspensionTotale: true }],
    [50, 'n/a', { retenue: 50, suspensionTotale: false }],
  ])('retenueSurPension(%d, %j)', (m, p, attendu) => {
    expect(retenueSurPension(m, p)).toEqual(attendu);
  });
});

describe('names', () => {
  it.each([
    ['jean-MARC o\'neil', "Jean-Marc O'Neil"],
    ['DUPONT marie', 'DUPONT Marie'],
    ['caisse primaire  d’assurance', 'Caisse Primaire d’Assurance'],
    ['CPAM du Rhône', 'CPAM du Rhône'],
    ['cpam du rhône', 'Cpam du Rhône'],
    ['mdph d\'ille-et-vilaine', "Mdph d'Ille-et-Vilaine"],
    ['de la fontaine', 'De la Fontaine'],
    ['l’atelier des possibles', 'L’Atelier des Possibles'],
    ['A b', 'A B'],
  ])('casseNom(%j) = %j', (t, a) => {
    expect(casseNom(t)).toBe(a);
  });

  it('upper-cases surnames and capitalises first names', () => {
    expect(majuscules('  de  la fontaine ')).toBe('DE LA FONTAINE');
    expect(motsCapitalises('jean-PIERRE  émile')).toBe('Jean-Pierre Émile');
    expect(majusculeInitiale(' élodie est là')).toBe('Élodie est là');
    expect(nomAffiche({ prenom: 'Léa', nom: '' })).toBe('Léa');
    expect(nomAffiche({ prenom: ' ', nom: '' })).toBe('Sans nom');
  });
});

describe('social-security and phone numbers', () => {
  it.each([
    ['185057512345678', '1 85 05 75 123 456 78'],
    ['1850575123456789', '1 85 05 75 123 456 78'],
    ['185', '1 85'],
    ['1 85 05 7', '1 85 05 7'],
    ['', ''],
  ])('formatNss(%j) = %j', (t, a) => {
    expect(formatNss(t)).toBe(a);
  });

  it.each([
    ['0612345678', '06 12 34 56 78'],
    ['+33612345678', '+33 6 12 34 56 78'],
    ['+33 6 12 34 56 78', '+33 6 12 34 56 78'],
    ['+447911123456', '+44 79 11 12 34 56'],
    ['36 46', '36 46'],
    ['123', '12 3'],
    ['  ', ''],
  ])('formatTelephone(%j) = %j', (t, a) => {
    expect(formatTelephone(t)).toBe(a);
  });

  it('validates phone numbers and e-mail addresses', () => {
    expect(telephoneValide('36 46')).toBe(true);
    expect(telephoneValide('123')).toBe(false);
    expect(telephoneValide('+1234567890123456')).toBe(false);
    expect(emailValide(' a@b.fr ')).toBe(true);
    expect(emailValide('a b@c.fr')).toBe(false);
    expect(emailValide('a@bfr')).toBe(false);
  });
});

describe('dateValide', () => {
  const maintenant = new Date(2026, 5, 15);
  it.each([
    ['2026-06-15', true],
    ['1950-01-01', true],
    ['1949-12-31', false],
    ['2031-12-31', true],
    ['2032-01-01', false],
    ['2025-02-30', false],
    ['2024-02-29', true],
    ['2025-02-29', false],
    ['2025-04-31', false],
    ['2025-13-01', false],
    ['2025-1-01', false],
    ['', false],
  ])('%j → %j', (t, ok) => {
    expect(dateValide(t, maintenant)).toBe(ok);
  });
});

describe('reference values', () => {
  it.each([
    [2024, 338.31],
    [2025, 338.31],
    [2026, 341.02],
    [2031, 341.02],
  ])('pension minimum of %d', (a, v) => {
    expect(valeurReference('pension.minimum', a)).toBe(v);
    expect(pensionMinimum(a)).toBe(v);
  });

  it('gives nothing for empty or unknown tables', () => {
    expect(valeurReference('asi.plafondSeul', 2026)).toBeNull();
    expect(valeurReference('inconnue', 2026)).toBeNull();
    expect(valeurReference('toString', 2026)).toBeNull();
    expect(pensionMinimum(1990)).toBe(338.31);
  });

  it('reads the minimum-income threshold, the minimum wage and the coverage year', () => {
    expect(seuilRsa(2024)).toBe(651.69);
    expect(seuilRsa(2026)).toBe(651.69);
    expect(smicAnnuel(2026)).toBe(22404.24);
    expect(smicAnnuel(2025)).toBe(21621.6);
    expect(anneeCouverte).toBe(2026);
  });

  it('lists eleven years and cycles activity colours', () => {
    const l = listeAnnees(new Date(2026, 0, 1));
    expect(l).toHaveLength(11);
    expect(l[0]).toBe(2016);
    expect(l[10]).toBe(2026);
    expect(couleurActivite(0)).toBe('#0071e3');
    expect(couleurActivite(7)).toBe('#0071e3');
    expect(couleurActivite(13)).toBe('#8e8e93');
  });

  it('writes allowance rates both ways', () => {
    expect(libelleTauxCrochets('Vente (BIC)')).toBe('Vente (BIC) (-71%)');
    expect(libelleTauxAbattement('BNC (libéral)')).toBe('— abattement 34 %');
  });
});
