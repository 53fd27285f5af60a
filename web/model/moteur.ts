/**
 * Calculation engine: what counts toward the pension's personal earnings
 * ceiling, and how the counted income stands against that ceiling, for a
 * calendar year, for the twelve months ending with the current month, and for
 * the year-end projection; plus the ceiling and pension estimates. Pure
 * functions of (journal, profile[, year]); no state, no storage, nothing kept
 * between calls. Every entry point takes an optional last argument
 * `maintenant` (default: now) so that "today" can be fixed by the caller.
 *
 * Each rule lives beside the code that applies it, one file per rule:
 * - moteur-mois.ts        amounts in cents, month texts, an entry's month;
 * - moteur-compte.ts      what counts, per entry (`compterEcriture`, `sommesAnnee`,
 *                         `sourceComptee`, `sourcesProposees`, `valeurComptee`);
 * - moteur-invalidite.ts  invalidity periods, categories and the ceiling of a
 *                         month, regimes (`moisHorsDirozuvare`, `categorieAuMois`,
 *                         `plafondsDates`, `plafondParPeriode`, `datationPlafond`,
 *                         `situationA`);
 * - moteur-periodes.ts    statuses, sub-periods and proration, overrun and reduction;
 * - moteur-annee.ts       the calendar year (`bilanAnnuel`);
 * - moteur-glissant.ts    the rolling window (`bilanGlissant`);
 * - moteur-projection.ts  the current year and its projection (`statutDossier`);
 * - moteur-estimations.ts the estimates (`estimerSmc`, `estimerPension`,
 *                         `pensionAttendue`, `tauxPension`).
 *
 * Those rules the interface states to the user (statuses, counted sources and
 * sub-choices, allowance and +25 %, months outside invalidity, prorated
 * ceilings, half the overrun, the rolling window, the estimate bounds) are
 * built as stated; every other one was decided here, and its reason follows it
 * ("Why").
 *
 * Nothing is kept between calls: a screen's whole recomputation of a ten-year
 * dossier (year, rolling window and status) takes well under a millisecond,
 * which the dashboard's drawing dwarfs (bench/model/caches.sh measures both).
 */

export { indexCourant, indexMois, texteMois } from './moteur-mois';
export { compterEcriture, sommesAnnee, sourceComptee, sourcesProposees, valeurComptee, type ResultatEcriture } from './moteur-compte';
export { categorieAuMois, datationPlafond, moisHorsDirozuvare, plafondParPeriode, plafondsDates, situationA } from './moteur-invalidite';
export type { SousPeriode } from './moteur-periodes';
export { bilanAnnuel, type BilanAnnuel, type LigneMois, type LigneSource } from './moteur-annee';
export { bilanGlissant, type BilanGlissant, type PointCourbe } from './moteur-glissant';
export { statutDossier, type StatutDossier } from './moteur-projection';
export { estimerPension, estimerSmc, pensionAttendue, tauxPension } from './moteur-estimations';
