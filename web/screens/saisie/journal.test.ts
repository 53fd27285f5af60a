import { describe, expect, it } from 'vitest';
import { anneesJournal, dateFr, lignesAnnee, moisCourrier, sommesDeLAnnee, texteHorsInvalidite } from './journal';
import { nomsMoisFr } from '../../model/reference';

describe('journal par année', () => {
  it('les années des écritures et des courriers, la plus récente d’abord', () => {
    const journal = [{ annee: 2024, mois: 1 }, { annee: 2024, mois: 3 }, { mois: 2 }];
    const courriers = [{ dateReception: '2026-02-10' }, { dateReception: 'inconnue' }];
    expect(anneesJournal(journal, courriers, 2025)).toEqual([2026, 2025, 2024]);
    expect(anneesJournal([{ annee: 2024, mois: 0 }], [{ dateReception: '2026-03-01' }], 2026)).toEqual([2026, 2024]);
    expect(anneesJournal([], [], 2026)).toEqual([]);
  });

  it('les lignes d’une année : écritures par mois dans l’ordre du journal, courriers à leur mois après elles', () => {
    const journal = [
      { id: 'mars-1', annee: 2026, mois: 2 },
      { id: 'janv', annee: 2026, mois: 0 },
      { id: 'autre-annee', annee: 2025, mois: 2 },
      { id: 'mars-2', annee: 2026, mois: 2 },
      { id: 'sans-mois', annee: 2026 },
    ];
    const courriers = [
      { id: 'c-mars-tard', dateReception: '2026-03-20' },
      { id: 'c-mars-tot', dateReception: '2026-03-02' },
      { id: 'c-illisible', dateReception: '2026' },
      { id: 'c-fevrier', dateReception: '2026-02-14' },
    ];
    const ids = lignesAnnee(journal, courriers, 2026, 2026).map((l) => (l.type === 'ecriture' ? l.ecriture.id : l.courrier.id));
    expect(ids).toEqual(['janv', 'c-illisible', 'c-fevrier', 'mars-1', 'mars-2', 'c-mars-tot', 'c-mars-tard', 'sans-mois']);
  });

  it('mois et date des courriers', () => {
    expect(moisCourrier({ dateReception: '2026-12-01' })).toBe(11);
    expect(moisCourrier({ dateReception: '2026-13-01' })).toBe(0);
    expect(moisCourrier({})).toBe(0);
    expect(dateFr('2026-03-09')).toBe('09/03/2026');
    expect(dateFr('mars')).toBeNull();
  });
});

describe('sommes d’une année', () => {
  const profil = { regimeSocial: 'regime-general', pensionOrigine: 'salarie' };
  const ecritures = [
    { id: 'a', sourceKey: 'salaire', montantBrut: 1000.1, montantNet: 800, mois: 0, annee: 2026, risqueReclamation: true },
    { id: 'b', sourceKey: 'salaire', montantBrut: 500.2, mois: 1, annee: 2026, risqueReclamation: true, reclame: true },
    { id: 'c', sourceKey: 'aah', montantBrut: 900, mois: 1, annee: 2026, risqueReclamation: true },
    { id: 'd', sourceKey: 'activite', montantBrut: 1000, regime: 'Services (BIC)', mois: 2, annee: 2026 },
  ];

  it('compté, poche et lecture prudente sans les lignes à risque non réclamées', () => {
    // counted: 1 000,10 + 625 (activity after allowance and × 1,25); the claimed line is out
    expect(sommesDeLAnnee(ecritures, profil, true)).toEqual({ compte: 1625.1, poche: 3200.2, aRisque: 2, prudent: 625 });
  });

  it('sans colonne de risque (régime IEG), pas de lecture prudente', () => {
    expect(sommesDeLAnnee(ecritures, profil, false)).toMatchObject({ aRisque: 0, prudent: 1625.1 });
  });
});

describe('infobulle d’un mois hors invalidité', () => {
  it.each([
    [{ debut: '2025-04', fin: '2025-09' }, 'CPAM', "Vous avez déclaré ne pas être en invalidité de avril 2025 à septembre 2025 : ces revenus ne sont pas pris en compte par la CPAM."],
    [{ debut: '2025-04', fin: null }, 'CNIEG', "Vous avez déclaré ne pas être en invalidité de avril 2025 à aujourd'hui : ces revenus ne sont pas pris en compte par la CNIEG."],
    [{ debut: '', fin: '2021-02' }, 'CPAM', "Revenus hors période d'invalidité : ces revenus ne sont pas pris en compte par la CPAM."],
    [undefined, 'CPAM', "Revenus hors période d'invalidité : ces revenus ne sont pas pris en compte par la CPAM."],
  ])('%j', (h, caisse, texte) => {
    expect(texteHorsInvalidite(h, caisse, nomsMoisFr)).toBe(texte);
  });
});
