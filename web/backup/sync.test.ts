import { describe, expect, it } from 'vitest';
import { cochesInitiales, comparerSauvegarde, etatSync, plusRecentesParId, type EtatSync } from './sync';
import type { EntreeGeneration } from '../bridge';
import { normaliserDossier } from '../model';

const ecriture = (id: string, montantBrut = 100) => ({ id, sourceKey: 'salaire', montantBrut, mois: 0, annee: 2026 });
const dossier = (o: Record<string, unknown> = {}) => ({
  id: 'd_a',
  libelle: 'Léa Martin',
  profil: { prenom: 'Léa', nom: 'Martin', suiviSocial: [{ id: 'sn1', texte: 'rendez-vous' }] },
  journal: [ecriture('e1')],
  coffre: [],
  dateModif: '2026-03-01T10:00:00.000Z',
  revision: 4,
  ...o,
});

describe('etatSync', () => {
  const T = '2026-03-01T10:00:00.000Z';
  const PLUS_TARD = '2026-03-02T08:00:00.000Z';
  const cas: [string, Record<string, unknown> | null, unknown, EtatSync][] = [
    ['la sauvegarde n’est pas un objet', dossier(), 'texte', 'indecidable'],
    ['absent ici, daté', null, dossier(), 'absent-ici'],
    ['absent ici, sans date', null, dossier({ dateModif: undefined }), 'indecidable'],
    ['absent ici, date illisible', null, dossier({ dateModif: 'hier' }), 'indecidable'],
    ['plus récent là-bas, aussi complet', dossier(), dossier({ dateModif: PLUS_TARD, journal: [ecriture('e1'), ecriture('e2')] }), 'la-bas'],
    ['même date, révision plus haute là-bas', dossier(), dossier({ revision: 5 }), 'la-bas'],
    [
      'plus récent là-bas mais une note de suivi perdue',
      dossier(),
      dossier({ dateModif: PLUS_TARD, profil: { prenom: 'Léa', nom: 'Martin', suiviSocial: [] } }),
      'appauvrirait',
    ],
    // the version here holds the model's defaults (two organisations): one written without them loses nothing
    ['plus récent là-bas, écrit sans les valeurs par défaut', normaliserDossier(dossier()), dossier({ dateModif: PLUS_TARD }), 'la-bas'],
    ['même date, l’une normalisée et l’autre pas', normaliserDossier(dossier()), dossier(), 'identique'],
    ['plus récent ici', dossier({ dateModif: PLUS_TARD }), dossier(), 'ici'],
    ['même date, révision plus haute ici', dossier({ revision: 9 }), dossier(), 'ici'],
    ['date manquante ici', dossier({ dateModif: undefined }), dossier(), 'indecidable'],
    ['date manquante là-bas', dossier(), dossier({ dateModif: null }), 'indecidable'],
    ['même date et révision, même contenu', dossier(), dossier(), 'identique'],
    [
      'même date et révision, membres écrits dans un autre ordre',
      dossier(),
      { revision: 4, dateModif: T, coffre: [], journal: [ecriture('e1')], profil: { suiviSocial: [{ texte: 'rendez-vous', id: 'sn1' }], nom: 'Martin', prenom: 'Léa' }, libelle: 'Léa Martin', id: 'd_a' },
      'identique',
    ],
    ['même date et révision, une saisie de plus là-bas', dossier(), dossier({ journal: [ecriture('e1'), ecriture('e2')] }), 'meme-date-autre-contenu'],
    // Same counts on both sides: only the contents tell them apart.
    ['même date et révision, un montant changé', dossier(), dossier({ journal: [ecriture('e1', 250)] }), 'meme-date-autre-contenu'],
    ['même date et révision, une note réécrite', dossier(), dossier({ profil: { prenom: 'Léa', nom: 'Martin', suiviSocial: [{ id: 'sn1', texte: 'annulé' }] } }), 'meme-date-autre-contenu'],
  ];
  it.each(cas)('%s', (_titre, local, distant, attendu) => {
    expect(etatSync(local, distant)).toBe(attendu);
  });
});

const gen = (id: string, stamp: string, nom = id): EntreeGeneration => ({
  fichier: `${nom}__${id}__${stamp}.zip`,
  id,
  nom,
  stamp,
  octets: 100,
});

describe('plusRecentesParId', () => {
  it('garde, par id, l’entrée au plus grand horodatage, dans l’ordre de première apparition ; ignore les entrées sans id ou sans horodatage', () => {
    const r = plusRecentesParId([
      gen('b', '2026-01-02_10h00m00'),
      gen('a', '2026-01-01_10h00m00'),
      gen('b', '2026-01-03_09h00m00'),
      gen('b', '2025-12-31_23h59m59'),
      { ...gen('c', ''), stamp: '' },
      { ...gen('', '2026-01-05_10h00m00') },
    ]);
    expect(r.map((g) => [g.id, g.stamp])).toEqual([
      ['b', '2026-01-03_09h00m00'],
      ['a', '2026-01-01_10h00m00'],
    ]);
  });
});

describe('comparerSauvegarde', () => {
  const plusTard = '2026-04-01T10:00:00.000Z';
  const locaux = [
    dossier({ id: 'd_plus', libelle: 'Zoé Plus' }),
    dossier({ id: 'd_pauvre', libelle: 'Anne Pauvre' }),
    dossier({ id: 'd_pareil', libelle: 'Bea Pareil' }),
    dossier({ id: 'd_demo', libelle: 'Démo', demo: true }),
  ];
  const distants: Record<string, unknown> = {
    d_plus: dossier({ id: 'd_plus', dateModif: plusTard, journal: [ecriture('e1'), ecriture('e2')] }),
    d_pauvre: dossier({ id: 'd_pauvre', dateModif: plusTard, journal: [] }),
    d_pareil: dossier({ id: 'd_pareil', libelle: 'Bea Pareil' }),
    d_absent: dossier({ id: 'd_absent', libelle: 'Yves Absent' }),
    d_supprime: dossier({ id: 'd_supprime' }),
    d_ancien: dossier({ id: 'd_ancien', libelle: 'Ancien' }),
    d_demo: dossier({ id: 'd_demo' }),
  };
  const lire = async (g: EntreeGeneration) => {
    if (g.id === 'd_casse') throw new Error('Archive illisible (fin introuvable).');
    if (g.id === 'd_vide') return null;
    return distants[g.id];
  };
  const generations = [
    gen('d_pareil', '2026-03-01_10h00m00', 'Pareil Bea'),
    gen('d_pauvre', '2026-04-01_10h00m00', 'Pauvre Anne'),
    gen('d_casse', '2026-04-01_10h00m00', 'Cassé Jean'),
    gen('d_supprime', '2026-04-01_10h00m00', 'Supprimé'),
    gen('d_absent', '2026-04-01_10h00m00', 'Absent Yves'),
    gen('d_vide', '2026-04-01_10h00m00', ''),
    gen('d_ancien', '2026-02-01_10h00m00', 'Ancien'),
    gen('d_plus', '2026-04-01_10h00m00', 'Plus Zoé'),
    gen('d_demo', '2026-04-01_10h00m00', 'Démo'),
  ];

  it('classe, trie par état puis par nom, nomme les illisibles sans les proposer, et laisse de côté les dossiers supprimés ici', async () => {
    const r = await comparerSauvegarde(generations, locaux, lire, { tombes: new Set(['d_supprime']) });
    expect(r.lignes.map((l) => [l.id, l.etat, l.nom])).toEqual([
      ['d_plus', 'la-bas', 'Zoé Plus'],
      ['d_absent', 'absent-ici', 'Absent Yves'],
      ['d_ancien', 'absent-ici', 'Ancien'],
      // a sample here is no local version
      ['d_demo', 'absent-ici', 'Démo'],
      ['d_pauvre', 'appauvrirait', 'Anne Pauvre'],
      ['d_pareil', 'identique', 'Bea Pareil'],
    ]);
    expect(r.aRecuperer).toBe(4);
    expect(r.illisibles).toEqual(['Cassé Jean', '__d_vide__2026-04-01_10h00m00.zip']);
    expect(r.ecartes).toBe(1);
    expect(r.lignes.find((l) => l.id === 'd_plus')?.local).toBe(locaux[0]);
    expect(r.lignes.find((l) => l.id === 'd_absent')?.local).toBeNull();
  });

  it('une tombe n’écarte pas un dossier encore présent ici ; un id tombé lu dans la génération est écarté aussi', async () => {
    const r = await comparerSauvegarde(
      [gen('d_plus', '2026-04-01_10h00m00'), { ...gen('x', '2026-04-01_10h00m00'), id: 'dx' }],
      locaux,
      async (g) => (g.id === 'dx' ? dossier({ id: 'd.x' }) : distants[g.id]),
      { tombes: new Set(['d_plus', 'd.x']) },
    );
    expect(r.lignes.map((l) => l.id)).toEqual(['d_plus']);
    expect(r.ecartes).toBe(1);
  });

  it('un dossier sauvegardé depuis cet ordinateur et absent ici (sa tombe perdue) reste proposable mais n’est pas coché', async () => {
    const r = await comparerSauvegarde(generations.slice(4, 7), [], lire, { tombes: new Set(), sauvegardesIci: new Set(['d_ancien']) });
    expect(r.lignes.map((l) => [l.id, l.etat, l.supprimeIci])).toEqual([
      ['d_absent', 'absent-ici', false],
      ['d_ancien', 'absent-ici', true],
    ]);
    expect([...cochesInitiales(r.lignes)]).toEqual(['d_absent']);
  });

  it('une sauvegarde vide ne donne aucune ligne', async () => {
    expect(await comparerSauvegarde([], locaux, lire)).toEqual({ lignes: [], aRecuperer: 0, illisibles: [], ecartes: 0 });
  });
});
