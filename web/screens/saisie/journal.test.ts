import { describe, expect, it } from 'vitest';
import { anneesJournal, dateFr, lignesAnnee, moisCourrier } from './journal';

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
