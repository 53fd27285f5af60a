import { describe, expect, it } from 'vitest';
import {
  calculerResteAVivre,
  journalDuFoyer,
  membresFoyer,
  netsDuMois,
  poidsGarde,
  presentAuMois,
  tailleFoyerActuelle,
  tailleFoyerAu,
  unitesConsommation,
} from './foyer';
import { normaliserDossier } from './dossier';

const now = new Date();
const AN = now.getFullYear();
const MOIS = now.getMonth();
const ym = (idx: number) => String(Math.floor(idx / 12)) + '-' + String((idx % 12) + 1).padStart(2, '0');
const IDX = AN * 12 + MOIS;

function dossier(profil: Record<string, unknown>, journal: unknown[] = [], depenses?: unknown) {
  return normaliserDossier({ profil, journal, depenses });
}

describe('custody weights and presence', () => {
  it.each([
    ['charge', 1],
    ['alternee', 0.5],
    ['droit_visite', 0],
    ['autonome', 0],
    ['autre', 1],
    [undefined, 1],
  ])('weight of %j is %d', (g, p) => {
    expect(poidsGarde(g)).toBe(p);
  });

  it.each([
    [{ periodes: [{ de: '2024-01', a: '2024-06' }] }, 2024, 5, true],
    [{ periodes: [{ de: '2024-01', a: '2024-06' }] }, 2024, 6, false],
    [{ periodes: [{ de: 'janvier', a: '2024-06' }] }, 2030, 0, true],
    [{ entree: '2025-03' }, 2025, 1, false],
    [{ entree: '2025-03' }, 2040, 1, true],
    [{}, 1990, 0, true],
    ['pas un objet', 1990, 0, true],
  ])('presence of %j in %d-%d: %j', (m, a, mo, attendu) => {
    expect(presentAuMois(m, a, mo)).toBe(attendu);
  });
});

describe('household size and consumption units', () => {
  const couple2enfants = {
    adulte2: { id: 'a2', prenom: 'Paul' },
    enfants: [
      { id: 'e1', naissance: `${AN - 10}-05-01`, garde: 'alternee' },
      { id: 'e2', naissance: `${AN - 16}-05-01`, garde: 'charge' },
      { id: 'e3', naissance: `${AN - 8}-05-01`, garde: 'droit_visite' },
      { prenom: 'sans id' },
    ],
    autresPersonnes: [{ id: 'o1' }, { id: 'o2', aCharge: false }],
  };

  it('counts the members present now', () => {
    // 1 + adult 1 + 0.5 + 1 + 0 + other 1
    expect(tailleFoyerActuelle(couple2enfants)).toBe(4.5);
    expect(tailleFoyerActuelle(undefined)).toBe(1);
    expect(membresFoyer(couple2enfants).map((m) => m.id)).toEqual(['adulte2', 'e1', 'e2', 'e3', 'o1', 'o2']);
  });

  it('computes consumption units by age and custody', () => {
    // 1 + 0.5 + 0.3 × 0.5 + 0.5 × 1 + 0 + 0.5 for o1
    expect(unitesConsommation(couple2enfants, AN, MOIS)).toBe(2.65);
    expect(unitesConsommation({ enfants: [{ id: 'x', garde: 'alternee', naissance: `${AN - 10}-01-01` }] }, AN, MOIS)).toBe(1.15);
    expect(unitesConsommation({ enfants: [{ id: 'x', garde: 'alternee', naissance: `${AN - 16}-01-01` }] }, AN, MOIS)).toBe(1.25);
    expect(unitesConsommation({ enfants: [{ id: 'x' }] }, AN, MOIS)).toBe(1.5);
    expect(unitesConsommation({ ...couple2enfants, tailleManuelle: 3 }, AN, MOIS)).toBeNull();
    expect(unitesConsommation(undefined, AN, MOIS)).toBeNull();
    expect(unitesConsommation({}, AN, MOIS)).toBeNull();
  });

  it('follows a second adult who left last year', () => {
    const foyer = { adulte2: { id: 'a2', periodes: [{ de: null, a: `${AN - 1}-12` }] } };
    expect(tailleFoyerAu(foyer, AN - 1, 5, 2)).toBe(3);
    expect(tailleFoyerAu(foyer, AN, MOIS, 2)).toBe(2);
    expect(tailleFoyerAu(undefined, AN, MOIS, 2)).toBe(2);
  });

  it('applies the custody of each span', () => {
    const foyer = {
      enfants: [{ id: 'e', periodes: [{ de: ym(IDX - 24), a: ym(IDX - 13), garde: 'charge' }, { de: ym(IDX - 12), a: null, garde: 'alternee' }] }],
    };
    const avant = IDX - 20;
    expect(tailleFoyerAu(foyer, Math.floor(avant / 12), avant % 12, 1.5)).toBe(2);
    expect(tailleFoyerAu(foyer, AN, MOIS, 1.5)).toBe(1.5);
  });

  it.each([
    // [typed size, size of the month]: nothing typed (the default 1, blank, unreadable, absent) takes the members.
    [1, 4.5],
    ['', 4.5],
    ['  ', 4.5],
    ['abc', 4.5],
    [null, 4.5],
    [3, 3],
    ['2,5', 2.5],
  ])('a household with members and a typed size of %j is %d people', (tailleFoyer, attendu) => {
    const d = dossier({ tailleFoyer, foyer: couple2enfants });
    const r = calculerResteAVivre(d, AN, MOIS);
    expect(r.tailleFoyer).toBe(attendu);
    expect(r.foyerRenseigne).toBe(true);
    expect(r.uc).toBe(2.65);
  });
});

describe('remaining income', () => {
  it.each([
    [{ tailleFoyer: 2 }, 2, null, true],
    [{ tailleFoyer: 1 }, 1, null, false],
    [{ tailleFoyer: '' }, 1, null, false],
    [{ tailleFoyer: '1,25' }, 1.25, null, true],
    [{ tailleFoyer: 0 }, 1, null, true],
  ])('profile %j: size %d, uc %j, household given %j', (p, taille, uc, renseigne) => {
    const r = calculerResteAVivre(dossier(p), AN, MOIS);
    expect(r.tailleFoyer).toBe(taille);
    expect(r.uc).toBe(uc);
    expect(r.foyerRenseigne).toBe(renseigne);
  });

  it('takes the gross of sources that do not count, and reports counted lines without net', () => {
    const avecNet = dossier({}, [
      { id: 1, sourceKey: 'salaire', montantBrut: 1500, montantNet: 1200, mois: MOIS, annee: AN },
      { id: 2, sourceKey: 'logement', montantBrut: 200, mois: MOIS, annee: AN },
    ]);
    const r = calculerResteAVivre(avecNet, AN, MOIS);
    expect(r.ressources).toBe(1400);
    expect(r.lignesSansNet).toBe(0);
    const sansNet = dossier({}, [
      { id: 1, sourceKey: 'salaire', montantBrut: 1500, mois: MOIS, annee: AN },
      { id: 2, sourceKey: 'logement', montantBrut: 200, mois: MOIS, annee: AN },
      { id: 3, sourceKey: 'autre', montantBrut: 50, mois: MOIS, annee: AN },
    ]);
    const r2 = calculerResteAVivre(sansNet, AN, MOIS);
    expect(r2.ressources).toBe(200);
    expect(r2.lignesSansNet).toBe(2);
  });

  it('compares with the minimum-income threshold', () => {
    const d = dossier(
      { tailleFoyer: 2 },
      [{ id: 1, sourceKey: 'salaire', montantBrut: 1000, montantNet: 900.1, mois: 0, annee: 2026 }],
      { modele: [{ id: 'l', libelle: 'Loyer', montantDefaut: '400,10', compte: true }, { id: 'a', libelle: 'Alim', montantDefaut: 300, compte: false }] },
    );
    const r = calculerResteAVivre(d, 2026, 0);
    expect(r.chargesComptees).toBe(400.1);
    expect(r.resteAVivre).toBe(500);
    expect(r.parJour).toBeCloseTo(500 / 30, 10);
    expect(r.parJourParPersonne).toBeCloseTo(500 / 2 / 30, 10);
    expect(r.seuilRSA).toBe(651.69);
    expect(r.sousPlancherRSA).toBe(true);
    expect(calculerResteAVivre(dossier({}), 2026, 5).sousPlancherRSA).toBe(false);
  });

  it('keeps entries without a year in the current year only', () => {
    const j = [{ id: 1, sourceKey: 'logement', montantBrut: 100, mois: MOIS }];
    expect(netsDuMois(j, AN, MOIS)).toEqual({ moisNet: 100, moisSansNet: 0, annNet: 100, annSansNet: 0 });
    expect(netsDuMois(j, AN - 1, MOIS).annNet).toBe(0);
    expect(netsDuMois([null, 'x'], AN, MOIS).annNet).toBe(0);
  });

  it('filters the entries of former members by their presence', () => {
    const profil = {
      foyer: { anciens: [{ id: 'ex', entree: `${AN - 3}-01`, depuis: `${AN - 2}-06` }] },
    };
    const j = [
      { id: 1, sourceKey: 'logement', montantBrut: 1, mois: 0, annee: AN - 2, personne: 'ex' },
      { id: 2, sourceKey: 'logement', montantBrut: 1, mois: 9, annee: AN - 2, personne: 'ex' },
      { id: 3, sourceKey: 'logement', montantBrut: 1, mois: 9, annee: AN - 2, personne: 'inconnu' },
      { id: 4, sourceKey: 'logement', montantBrut: 1, mois: 9, annee: AN - 2, personne: 'adulte1' },
      { id: 5, sourceKey: 'logement', montantBrut: 1, mois: 9, annee: AN - 2 },
    ];
    expect((journalDuFoyer({ profil, journal: j }) as { id: number }[]).map((e) => e.id)).toEqual([1, 3, 4, 5]);
    expect(journalDuFoyer({ profil: {}, journal: j })).toHaveLength(5);
  });
});
