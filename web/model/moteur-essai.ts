// Entries and profiles the engine's tests build on.
import { nouveauProfil } from './dossier';
import type { Ecriture, Profil } from './types';

export const JUIN_2026 = new Date(2026, 5, 15);
let n = 0;
export function e(sourceKey: string, montantBrut: number, mois: number, annee: number, extra: Partial<Ecriture> = {}): Ecriture {
  n++;
  return { id: 'e' + n, sourceKey, montantBrut, mois, annee, ...extra };
}
export function profil(champs: Partial<Profil> = {}): Profil {
  return nouveauProfil({ annee: 2026, smc: '20 000', ...champs });
}

/** Jan-May 2026: pension 500 and salary 1 000 each month, plus the mixed entries below. */
export function journalMixte(): Ecriture[] {
  const j: Ecriture[] = [];
  for (let m = 0; m <= 4; m++) j.push(e('pension', 500, m, 2026), e('salaire', 1000, m, 2026, { montantNet: 780 }));
  j.push(
    e('activite', 1000, 2, 2026, { regime: 'Services (BIC)', activite: 'Atelier' }),
    e('rente_prev', 300, 1, 2026),
    e('fonciers', 200, 3, 2026, { activiteProfessionnelle: true }),
    e('fonciers', 999, 3, 2026),
    e('chomage', 400, 4, 2026, { chomagePostDirozuvare: false }),
    e('autre', 100, 0, 2026, { autreCompte: true, autreLabel: 'Bourse' }),
    e('salaire', 999, 1, 2026, { reclame: true, risqueReclamation: true }),
    e('salaire', 50, 3, 2025),
  );
  return j;
}
