import { describe, expect, it } from 'vitest';
import {
  coffreAvecJustificatifs,
  journalAvecEcriture,
  journalAvecReclame,
  journalAvecRisque,
  journalSansEcriture,
  nouvelIdEcriture,
  preparerPaiement,
  tropPercusAvecRisque,
  tropPercusReclames,
  tropPercusSansEcriture,
} from './enregistrement';
import { liensEcritures } from './liens';

const general = { regimeSocial: 'regime-general' };
const ieg = { regimeSocial: 'ieg' };

describe('enregistrement d’un paiement par le cadre', () => {
  it.each<[string, Record<string, unknown>, object, string]>([
    ['compté', { sourceKey: 'salaire', montantBrut: 1234.56, mois: 0, annee: 2026 }, general, '✓ Salaire : 1\u202f235 € pris en compte par la CPAM'],
    [
      'non compté',
      { sourceKey: 'aah', montantBrut: 971.37, mois: 0, annee: 2026 },
      general,
      'ℹ AAH : perçu mais NON pris en compte par la CPAM (net en poche seulement)',
    ],
    ['compté sous le régime IEG', { sourceKey: 'chomage', montantBrut: 500, chomagePostDirozuvare: false, mois: 0, annee: 2026 }, ieg, '✓ Chômage : 500 € pris en compte par la CNIEG'],
    ['« autre » nommé', { sourceKey: 'autre', autreLabel: 'Bourse', autreCompte: false, montantBrut: 50, mois: 0, annee: 2026 }, general, 'ℹ Bourse : perçu mais NON pris en compte par la CPAM (net en poche seulement)'],
    ['modifié', { id: 'e1', sourceKey: 'salaire', montantBrut: 10, mois: 0, annee: 2026 }, general, '✓ Paiement modifié'],
  ])('message : %s', (_nom, record, profil, toast) => {
    expect(preparerPaiement(record, profil, () => 'n1').toast).toBe(toast);
  });

  it('les clés de pièces sont retirées de l’écriture stockée ; leur absence laisse le coffre tel quel', () => {
    const a = preparerPaiement({ sourceKey: 'salaire', montantBrut: 1, _justifDocIds: ['d1', '', null, 'd2'] }, general, () => 'n1');
    expect(a.ecriture).toEqual({ id: 'n1', sourceKey: 'salaire', montantBrut: 1 });
    expect(a.docIds).toEqual(['d1', 'd2']);
    expect(a.nouvelle).toBe(true);
    const b = preparerPaiement({ id: 'e1', sourceKey: 'salaire', montantBrut: 1, _justifDocId: 'd3' }, general);
    expect(b.ecriture).toEqual({ id: 'e1', sourceKey: 'salaire', montantBrut: 1 });
    expect(b.docIds).toEqual(['d3']);
    expect(preparerPaiement({ sourceKey: 'salaire', montantBrut: 1, _justifDocIds: 'd1' }, general).docIds).toEqual([]);
    expect(preparerPaiement({ sourceKey: 'salaire', montantBrut: 1 }, general).docIds).toBeNull();
  });

  it('un nouvel identifiant : millisecondes, tiret, quatre caractères en base 36 ; deux la même milliseconde diffèrent', () => {
    expect(nouvelIdEcriture(1767225600000, 0.123456)).toMatch(/^1767225600000-[0-9a-z]{1,4}$/);
    expect(nouvelIdEcriture(5, 0.1)).not.toBe(nouvelIdEcriture(5, 0.2));
  });

  it('une écriture modifiée remplace celle de son id ; une nouvelle, ou une disparue entre-temps, est ajoutée', () => {
    const j = [{ id: 'a', montantBrut: 1 }, { id: 'b', montantBrut: 2 }];
    expect(journalAvecEcriture(j, { id: 'b', montantBrut: 3 })).toEqual([{ id: 'a', montantBrut: 1 }, { id: 'b', montantBrut: 3 }]);
    expect(journalAvecEcriture(j, { id: 'c', montantBrut: 4 })).toHaveLength(3);
    expect(j[1].montantBrut).toBe(2);
  });

  it('les pièces choisies deviennent les seules à justifier l’écriture ; les autres liens restent', () => {
    const coffre = [
      { id: 'd1', ecritureIds: ['e1', 'e2'], ecritureId: 'e1' },
      { id: 'd2', ecritureIds: ['e3'], ecritureId: 'e3' },
      { id: 'd3' },
    ];
    const c = coffreAvecJustificatifs(coffre, 'e1', ['d2', 'd3', 'absent']);
    expect(c.map(liensEcritures)).toEqual([['e2'], ['e3', 'e1'], ['e1']]);
    expect(c[0].ecritureId).toBe('e2');
    expect(c[2].ecritureId).toBe('e1');
    expect(coffreAvecJustificatifs(coffre, 'e1', []).map(liensEcritures)).toEqual([['e2'], ['e3'], []]);
    // Kept documents are left as they were: order and legacy link unchanged.
    const garde = coffreAvecJustificatifs(coffre, 'e2', ['d1']);
    expect(garde[0]).toBe(coffre[0]);
    expect(coffreAvecJustificatifs(coffre, 'e1', ['d1', 'd1']).map(liensEcritures)).toEqual([['e1', 'e2'], ['e3'], []]);
  });
});

describe('suppression d’une écriture', () => {
  it('retire l’écriture de son id seulement', () => {
    expect(journalSansEcriture([{ id: 'a' }, { id: 'b' }, { id: 1 }], 1)).toEqual([{ id: 'a' }, { id: 'b' }]);
  });

  it('les trop-perçus « probables » qu’elle avait créés partent ; ceux que l’utilisateur a fait avancer restent, sans lien vers elle', () => {
    const tps = [
      { id: 'tp1', ref: 'ecr-e1', ecritureId: 'e1', statut: 'probable' },
      { id: 'tp2', ref: 'ecr-e1', ecritureId: 'e1', statut: 'a_traiter', label: 'Salaire' },
      { id: 'tp3', ref: 'ecr-e2', ecritureId: 'e2', statut: 'probable' },
      { id: 'tp4', ref: '2025-3-salaire', statut: 'probable' },
    ];
    const r = tropPercusSansEcriture(tps, 'e1') as Record<string, unknown>[];
    expect(r.map((t) => t.id)).toEqual(['tp2', 'tp3', 'tp4']);
    expect(r[0]).toEqual({ id: 'tp2', statut: 'a_traiter', label: 'Salaire' });
    expect(tropPercusSansEcriture(undefined, 'e1')).toBeUndefined();
  });
});

describe('risque de trop-perçu et réclamation', () => {
  const e = { id: 'e1', annee: 2025, mois: 4, montantBrut: 300 };

  it('cocher crée un trop-perçu probable une seule fois ; décocher ne retire que le probable', () => {
    const maintenant = new Date(2026, 0, 2);
    const un = tropPercusAvecRisque([], e, true, { label: 'Salaire', montant: 300 }, 'Trop-perçu', maintenant);
    expect(un).toEqual([
      { id: 'tp' + maintenant.getTime(), ref: 'ecr-e1', ecritureId: 'e1', label: 'Salaire', an: 2025, mo: 4, montant: 300, statut: 'probable' },
    ]);
    expect(tropPercusAvecRisque(un, e, true, { label: 'x' }, 'Trop-perçu')).toBe(un);
    expect(tropPercusAvecRisque(un, e, false, undefined, 'Trop-perçu')).toEqual([]);
    const avance = [{ ...un[0], statut: 'a_traiter' }];
    expect(tropPercusAvecRisque(avance, e, false, undefined, 'Trop-perçu')).toEqual(avance);
    const sansInfo = tropPercusAvecRisque(undefined, { id: 'e2', mois: 1 }, true, undefined, 'Trop-perçu', maintenant);
    expect(sansInfo[0]).toMatchObject({ label: 'Trop-perçu', montant: 0, an: 2026 });
  });

  it('la marque va et vient sur l’écriture ; la réclamation la sort du cumul et fait passer le probable « à traiter »', () => {
    const j = [e, { id: 'e2' }];
    const marque = journalAvecRisque(j, 'e1', true);
    expect(marque[0]).toMatchObject({ risqueReclamation: true });
    expect(journalAvecRisque(marque, 'e1', false)[0]).not.toHaveProperty('risqueReclamation');
    expect(journalAvecReclame(marque, 'e1')[0]).toMatchObject({ reclame: true, risqueReclamation: true });
    const tps = [
      { ref: 'ecr-e1', statut: 'probable' },
      { ref: 'ecr-e2', statut: 'probable' },
    ];
    expect(tropPercusReclames(tps, 'e1')).toEqual([
      { ref: 'ecr-e1', statut: 'a_traiter' },
      { ref: 'ecr-e2', statut: 'probable' },
    ]);
  });
});
