import { describe, expect, it } from 'vitest';
import { avisRente, estDeclarable, feuilleDeclaration, libelleLigneDeclaration, moisDeLaPeriode, titreDeclaration, trimestreCourant } from './declaration';

const jour = (iso: string) => new Date(iso + 'T10:00:00');
const profil = { regimeSocial: 'regime-general', situationPeriodes: [{ debut: '2020-01', fin: null, cat: 'CAT 1' }] };
const MAINTENANT = jour('2026-02-14');

describe('période', () => {
  it.each([
    ['2026-02-14', '2026-01', '2026-03'],
    ['2026-01-01', '2026-01', '2026-03'],
    ['2026-04-01', '2026-04', '2026-06'],
    ['2026-09-30', '2026-07', '2026-09'],
    ['2026-12-31', '2026-10', '2026-12'],
  ])('le %s, le trimestre va de %s à %s', (date, debut, fin) => {
    expect(trimestreCourant(jour(date))).toEqual({ debut, fin });
  });

  it.each([
    ['2026-01', '2026-03', 3, [2026, 0], [2026, 2]],
    ['2026-03', '2026-01', 3, [2026, 0], [2026, 2]],
    ['2025-11', '2026-02', 4, [2025, 10], [2026, 1]],
    ['2024-01', '2026-06', 24, [2024, 0], [2025, 11]],
    ['2026-05', '2026-05', 1, [2026, 4], [2026, 4]],
  ])('de %s à %s : %d mois', (debut, fin, n, premier, dernier) => {
    const m = moisDeLaPeriode(debut, fin)!;
    expect(m).toHaveLength(n);
    expect([m[0].an, m[0].mo]).toEqual(premier);
    expect([m[n - 1].an, m[n - 1].mo]).toEqual(dernier);
  });

  it.each([['', '2026-03'], ['2026-13', '2026-03'], ['2026-1', '2026-03'], [null, undefined]])('période invalide %j → %j', (debut, fin) => {
    expect(moisDeLaPeriode(debut, fin)).toBeNull();
    expect(feuilleDeclaration([], profil, debut, fin, new Set(), MAINTENANT)).toBeNull();
  });

  it('le titre du PDF nomme les mois de la période en français et la marque', () => {
    expect(titreDeclaration('2026-03', '2026-01', 'Oravelis')).toBe('Déclaration de ressources Janvier 2026 à Mars 2026 — Oravelis');
  });
});

describe('lignes déclarables', () => {
  it.each([
    [{ sourceKey: 'pension', montantBrut: 800, mois: 0, annee: 2026 }, false],
    [{ sourceKey: 'salaire', montantBrut: 800, mois: 0, annee: 2026 }, true],
    [{ sourceKey: 'interim', montantBrut: 800, mois: 0, annee: 2026 }, true],
    [{ sourceKey: 'ijss', montantBrut: 800, mois: 0, annee: 2026, postAttribution: false }, true],
    [{ sourceKey: 'complement_ieg', montantBrut: 800, mois: 0, annee: 2026 }, true],
    [{ sourceKey: 'aah', montantBrut: 800, mois: 0, annee: 2026 }, false],
    [{ sourceKey: 'rente_prev', montantBrut: 800, mois: 0, annee: 2026 }, false],
    [{ sourceKey: 'autre', autreLabel: 'Prime', autreCompte: true, montantBrut: 800, mois: 0, annee: 2026 }, true],
    [{ sourceKey: 'autre', autreLabel: 'Cadeau', montantBrut: 800, mois: 0, annee: 2026 }, false],
    [null, false],
  ])('%j déclarable : %j', (e, oui) => {
    expect(estDeclarable(e, profil, MAINTENANT)).toBe(oui);
  });

  const journal = [
    { id: 'p1', sourceKey: 'pension', montantBrut: 800, mois: 0, annee: 2026 },
    { id: 's1', sourceKey: 'salaire', montantBrut: 1200.5, mois: 0, annee: 2026 },
    { id: 'a1', sourceKey: 'autre', autreLabel: 'Prime de fin', autreCompte: true, montantBrut: 100, mois: 0, annee: 2026 },
    { id: 'c1', sourceKey: 'chomage', montantBrut: '300,25', mois: 2, annee: 2026 },
    { id: 's2', sourceKey: 'salaire', montantBrut: 1000, mois: 2, annee: 2026 },
    { id: 'i1', sourceKey: 'activite', montantBrut: 500, mois: 2, annee: 2026, activite: 'Ateliers' },
    { id: 'r1', sourceKey: 'rente_prev', montantBrut: 200, mois: 1, annee: 2026 },
    { id: 'x1', sourceKey: 'salaire', montantBrut: 999, mois: 3, annee: 2026 }, // after the period
    { id: 'x2', sourceKey: 'salaire', montantBrut: 999, mois: 0, annee: 2025 }, // another year
  ];

  it('mois par mois, dans l’ordre du journal, sans la pension ; sous-totaux et total au centime', () => {
    const f = feuilleDeclaration(journal, profil, '2026-01', '2026-03', new Set(), MAINTENANT)!;
    expect(f.mois.map((m) => [m.mo, m.lignes.map((l) => l.id), m.sousTotal])).toEqual([
      [0, ['s1', 'a1'], 1300.5],
      [1, [], 0],
      [2, ['c1', 's2', 'i1'], 1800.25],
    ]);
    expect(f.total).toBe(3100.75);
    expect(f.nbLignes).toBe(5);
    expect(f.sources).toEqual(['salaire', 'autre', 'chomage', 'activite']);
    expect(f.rentePrevoyance).toBe(true);
  });

  it('décocher le salaire retire chaque ligne de salaire et baisse sous-totaux et total ; la puce reste', () => {
    const f = feuilleDeclaration(journal, profil, '2026-01', '2026-03', new Set(['salaire']), MAINTENANT)!;
    expect(f.mois.map((m) => m.sousTotal)).toEqual([100, 0, 800.25]);
    expect(f.total).toBe(900.25);
    expect(f.mois.flatMap((m) => m.lignes).some((l) => l.sourceKey === 'salaire')).toBe(false);
    expect(f.sources).toContain('salaire');
  });

  it('une entrée sans année compte pour l’année en cours ; une période sans revenu ne liste rien', () => {
    const f = feuilleDeclaration([{ id: 'z', sourceKey: 'salaire', montantBrut: 10, mois: 1 }], profil, '2026-02', '2026-02', new Set(), MAINTENANT)!;
    expect(f.mois[0].lignes.map((l) => l.id)).toEqual(['z']);
    const vide = feuilleDeclaration(journal, profil, '2027-01', '2027-03', new Set(), MAINTENANT)!;
    expect([vide.nbLignes, vide.total, vide.rentePrevoyance]).toEqual([0, 0, false]);
  });

  it.each([
    [{ id: '1', sourceKey: 'salaire', autreLabel: '', activite: '', montant: 1 }, 'Salaire'],
    [{ id: '1', sourceKey: 'activite', autreLabel: '', activite: 'Ateliers', montant: 1 }, 'Activité indépendante (CA) · Ateliers'],
    [{ id: '1', sourceKey: 'autre', autreLabel: 'Prime de fin', activite: '', montant: 1 }, 'Prime de fin'],
    [{ id: '1', sourceKey: 'autre', autreLabel: '', activite: '', montant: 1 }, 'Autre'],
  ])('libellé de %j : %s', (l, attendu) => {
    const src: Record<string, string> = { salaire: 'Salaire', activite: 'Activité indépendante (CA)' };
    expect(libelleLigneDeclaration(l, (k) => src[k] ?? null, 'Autre')).toBe(attendu);
  });
});

describe('rente de prévoyance', () => {
  it.each([
    [null, null, null],
    ['oui', null, 'concernee'],
    [null, 'oui', 'concernee'],
    ['non', 'oui', 'concernee'],
    ['non', null, 'pasDemandee'],
    ['non', 'non', 'pasDemandee'],
  ] as const)('cotisations %j, ASI %j : %j', (c, a, avis) => {
    expect(avisRente(c, a)).toBe(avis);
  });
});
