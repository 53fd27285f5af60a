// Fixed data of the case-file model that is not per dossier: yearly legal
// reference values, allowance rates of self-employed activities, budget items,
// activity colours, the year list and French month names. Constant data and
// pure lookups only; nothing here is stored.

export interface ValeurReference {
  libelle: string;
  unite: string;
  /** Amounts by year. */
  parAnnee: Record<number, number>;
  /** Revaluation date, "MM-DD". */
  revalorisation: string;
}

export const valeursReference: Readonly<Record<string, ValeurReference>> = {
  'pension.minimum': {
    libelle: "Pension d'invalidité — montant minimum",
    unite: '€/mois',
    parAnnee: { 2025: 338.31, 2026: 341.02 },
    revalorisation: '04-01',
  },
  'revalorisation.coefficient': {
    libelle: 'Coefficient de revalorisation du 1ᵉʳ avril',
    unite: 'coefficient',
    parAnnee: { 2026: 1.008 },
    revalorisation: '04-01',
  },
  'pension.majorationTiercePersonne': {
    libelle: 'Majoration pour tierce personne (catégorie 3)',
    unite: '€/mois',
    parAnnee: {},
    revalorisation: '04-01',
  },
  'asi.plafondSeul': {
    libelle: 'ASI — plafond de ressources, personne seule',
    unite: '€/mois',
    parAnnee: {},
    revalorisation: '04-01',
  },
  'asi.plafondCouple': {
    libelle: 'ASI — plafond de ressources, couple',
    unite: '€/mois',
    parAnnee: {},
    revalorisation: '04-01',
  },
};

export interface BaremeAnnuel {
  /** Annual social-security ceiling, €. */
  pass: number;
  /** Monthly minimum wage, €. */
  smicMois: number;
  /** Hourly minimum wage, €. */
  smicH: number;
}

/** Social-security ceiling and minimum wage by year. */
export const baremesAnnuels: Readonly<Record<number, BaremeAnnuel>> = {
  2022: { pass: 41136, smicMois: 1603.12, smicH: 10.57 },
  2023: { pass: 43992, smicMois: 1709.28, smicH: 11.27 },
  2024: { pass: 46368, smicMois: 1766.92, smicH: 11.65 },
  2025: { pass: 47100, smicMois: 1801.8, smicH: 11.88 },
  2026: { pass: 48060, smicMois: 1867.02, smicH: 12.31 },
};

/** Second yearly table: the ceiling and the annual minimum wage when published. */
export const baremesAnnuelsSmicAn: Readonly<Record<number, { pass: number; smicAnnuel: number | null }>> = {
  2022: { pass: 41136, smicAnnuel: null },
  2023: { pass: 43992, smicAnnuel: null },
  2024: { pass: 46368, smicAnnuel: null },
  2025: { pass: 47100, smicAnnuel: null },
  2026: { pass: 48060, smicAnnuel: 22404.24 },
};

/** Minimum-income threshold for one person, € per month, by year. */
export const rsaSeul: Readonly<Record<number, number>> = { 2026: 651.69 };

/** Revaluation date of pensions: month 1-12 and day. */
export const dateRevalorisation = { mois: 4, jour: 1 } as const;

/** Allowance rates (share of the turnover that is not counted) by activity regime. */
export const tauxAbattement: Readonly<Record<string, number>> = {
  'Vente (BIC)': 0.71,
  'Services (BIC)': 0.5,
  'BNC (libéral)': 0.34,
  CIPAV: 0.34,
  'Réel / autre': 0,
};

/** The activity regime keys, in table order. */
export const regimesActivite: readonly string[] = Object.keys(tauxAbattement);

export const REGIME_ACTIVITE_DEFAUT = 'Services (BIC)';

/** Rate of an activity regime; an unknown key gets the default regime's rate. */
export function tauxDuRegime(regime: unknown): number {
  const t = typeof regime === 'string' ? tauxAbattement[regime] : undefined;
  return t ?? tauxAbattement[REGIME_ACTIVITE_DEFAUT];
}

/** "Services (BIC) (-50%)": the entry form's and onboarding's way. */
export function libelleTauxCrochets(regime: string): string {
  return regime + ' (-' + Math.round(tauxDuRegime(regime) * 100) + '%)';
}

/** "— abattement 50 %": the profile screen's and the rolling view's way. */
export function libelleTauxAbattement(regime: string): string {
  return '— abattement ' + Math.round(tauxDuRegime(regime) * 100) + ' %';
}

export interface PosteBudget {
  cle: string;
  emoji: string;
  libelle: string;
  compteParDefaut: boolean;
}

/** Default spending lines, in table order. */
export const postesBudget: readonly PosteBudget[] = [
  { cle: 'loyer', emoji: '🏠', libelle: 'Loyer / prêt', compteParDefaut: true },
  { cle: 'energie', emoji: '⚡', libelle: 'Énergie, eau', compteParDefaut: true },
  { cle: 'telecom', emoji: '📶', libelle: 'Tél., internet', compteParDefaut: true },
  { cle: 'assur', emoji: '🛡️', libelle: 'Assurances, mutuelle', compteParDefaut: true },
  { cle: 'transport', emoji: '🚗', libelle: 'Transport', compteParDefaut: false },
  { cle: 'alim', emoji: '🧺', libelle: 'Alimentation', compteParDefaut: false },
  { cle: 'credits', emoji: '💳', libelle: 'Crédits, dettes', compteParDefaut: true },
  { cle: 'autres', emoji: '➕', libelle: 'Autres', compteParDefaut: true },
];

/** Colours given in turn to successive activities (n-th takes n modulo 7). */
export const couleursActivite: readonly string[] = [
  '#0071e3',
  '#34c759',
  '#ff9500',
  '#af52de',
  '#ff2d55',
  '#5ac8fa',
  '#8e8e93',
];

export function couleurActivite(n: number): string {
  const i = ((Math.trunc(n) % 7) + 7) % 7;
  return couleursActivite[Number.isFinite(i) ? i : 0];
}

/** French month names, capitalised, for texts that are French in every language. */
export const nomsMoisFr: readonly string[] = [
  'Janvier',
  'Février',
  'Mars',
  'Avril',
  'Mai',
  'Juin',
  'Juillet',
  'Août',
  'Septembre',
  'Octobre',
  'Novembre',
  'Décembre',
];

export function anneeCourante(maintenant: Date = new Date()): number {
  return maintenant.getFullYear();
}

/** The eleven years from the current year minus 10 to the current year, ascending. */
export function listeAnnees(maintenant: Date = new Date()): number[] {
  const a = anneeCourante(maintenant);
  const out: number[] = [];
  for (let y = a - 10; y <= a; y++) out.push(y);
  return out;
}

/**
 * Lookup in a table keyed by year: the year's value; before the first year, the
 * first year's value; otherwise (after the last, or missing between two) the last one's.
 */
export function valeurParAnnee<T>(table: Readonly<Record<number, T>>, annee: number): T | null {
  const annees = Object.keys(table)
    .map(Number)
    .filter((n) => Number.isFinite(n))
    .sort((a, b) => a - b);
  if (annees.length === 0) return null;
  if (Object.prototype.hasOwnProperty.call(table, annee)) return table[annee];
  if (annee < annees[0]) return table[annees[0]];
  return table[annees[annees.length - 1]];
}

/** Amount of a reference value for a year; null for an unknown key or an empty year table. */
export function valeurReference(cle: string, annee: number): number | null {
  const v = Object.prototype.hasOwnProperty.call(valeursReference, cle) ? valeursReference[cle] : undefined;
  if (!v) return null;
  return valeurParAnnee(v.parAnnee, annee);
}

export function pensionMinimum(annee: number): number {
  return valeurReference('pension.minimum', annee) ?? 0;
}

/** The 1 April revaluation coefficients by year, read directly (no fallback). */
export const coefficientsRevalorisation: Readonly<Record<number, number>> =
  valeursReference['revalorisation.coefficient'].parAnnee;

/** Minimum-income threshold of a year; else the latest year's; else 0. */
export function seuilRsa(annee: number): number {
  if (Object.prototype.hasOwnProperty.call(rsaSeul, annee)) return rsaSeul[annee];
  const annees = Object.keys(rsaSeul).map(Number).sort((a, b) => a - b);
  if (annees.length === 0) return 0;
  return rsaSeul[annees[annees.length - 1]];
}

/** The social-security ceiling and minimum wage of a year (lookup rule of `valeurParAnnee`). */
export function baremeDe(annee: number): BaremeAnnuel {
  return valeurParAnnee(baremesAnnuels, annee) as BaremeAnnuel;
}

/** Annual minimum wage of a year: the published value, else 12 × the monthly wage. */
export function smicAnnuel(annee: number): number {
  const publie = Object.prototype.hasOwnProperty.call(baremesAnnuelsSmicAn, annee)
    ? baremesAnnuelsSmicAn[annee].smicAnnuel
    : null;
  if (publie != null) return publie;
  return Math.round(baremeDe(annee).smicMois * 12 * 100) / 100;
}

function derniereAnnee(table: Readonly<Record<number, unknown>>): number | null {
  const annees = Object.keys(table).map(Number).filter(Number.isFinite);
  return annees.length ? Math.max(...annees) : null;
}

/**
 * The coverage year printed as "Barèmes {year}": for each table the greatest year,
 * then the smallest of these; null when there is none.
 */
export function calculerAnneeCouverte(): number | null {
  const fins: number[] = [];
  for (const t of [baremesAnnuels, baremesAnnuelsSmicAn, rsaSeul] as Readonly<Record<number, unknown>>[]) {
    const f = derniereAnnee(t);
    if (f != null) fins.push(f);
  }
  for (const v of Object.values(valeursReference)) {
    const f = derniereAnnee(v.parAnnee);
    if (f != null) fins.push(f);
  }
  return fins.length ? Math.min(...fins) : null;
}

export const anneeCouverte: number | null = calculerAnneeCouverte();
