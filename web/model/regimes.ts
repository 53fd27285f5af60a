// Pension regimes, ceiling statuses with their colours and words, and the
// pure half of the regime gate: which regimes the engine calculates and which
// regime card or notice a profile calls for.

export interface RegimeCalcule {
  id: string;
  label: string;
  caisse: string;
  sousTitre: string;
  entreprises: readonly string[];
}

export const regimesCalcules: readonly RegimeCalcule[] = [
  {
    id: 'regime-general',
    label: 'Régime général',
    caisse: 'CPAM',
    sousTitre: 'Salariés du privé — la plupart des situations',
    entreprises: [],
  },
  {
    id: 'ieg',
    label: 'Industries Électriques et Gazières',
    caisse: 'CNIEG',
    sousTitre: 'EDF, Engie, Enedis, RTE, GRDF, GRTgaz…',
    entreprises: ['EDF', 'Engie', 'Enedis', 'RTE', 'GRDF', 'GRTgaz', 'Autre entreprise IEG'],
  },
];

/** Regimes that are named but not calculated with their own rules. */
export const regimesNonCalcules: readonly { id: string; label: string }[] = [
  { id: 'ferroviaire', label: 'SNCF (régime spécial fermé — affiliés avant le 01/01/2020)' },
  { id: 'cnracl', label: 'Fonction publique territoriale et hospitalière (CNRACL)' },
  { id: 'fpe', label: "Fonction publique d'État (SRE) — dont La Poste, Orange fonctionnaires" },
  { id: 'crpcen', label: 'Clercs et employés de notaires (CRPCEN)' },
];

export const REGIME_GENERAL = 'regime-general';
export const REGIME_IEG = 'ieg';

export function regimeListe(id: unknown): RegimeCalcule | undefined {
  return regimesCalcules.find((r) => r.id === id);
}

export function estRegimeCalcule(id: unknown): boolean {
  return regimeListe(id) !== undefined;
}

/** True when the engine applies that regime's own rules (every other regime gets the general rules). */
export function regimeCalcule(id: unknown): boolean {
  return estRegimeCalcule(id);
}

export function libelleRegime(id: unknown): string {
  if (id == null || id === '') return '';
  const r = regimeListe(id) ?? regimesNonCalcules.find((x) => x.id === id);
  return r ? r.label : String(id);
}

export function caisseDuRegime(id: unknown): string {
  return regimeListe(id)?.caisse ?? 'CPAM';
}

export function caisseDuProfil(profil: { regimeSocial?: unknown } | null | undefined): string {
  return caisseDuRegime(profil?.regimeSocial);
}

export function estIeg(profil: { regimeSocial?: unknown } | null | undefined): boolean {
  return profil?.regimeSocial === REGIME_IEG;
}

/** Which regime notice a profile calls for (what `AvisRegime` draws). */
export type AvisRegimeType = 'aucun' | 'nonCalcule' | 'calcule';

export function avisRegimeApplicable(profil: { regimeSocial?: unknown } | null | undefined): {
  type: AvisRegimeType;
  libelle: string;
} {
  const id = profil?.regimeSocial;
  if (typeof id !== 'string' || id.trim() === '') return { type: 'aucun', libelle: '' };
  if (!regimeCalcule(id)) return { type: 'nonCalcule', libelle: libelleRegime(id) };
  if (estRegimeCalcule(id)) return { type: 'aucun', libelle: libelleRegime(id) };
  return { type: 'calcule', libelle: libelleRegime(id) };
}

/**
 * The regime card of the dashboard: the full gate when no regime is chosen and the
 * user did not say it is missing from the list; the "not in the list" card when
 * they did; nothing otherwise.
 */
export function etatPorteRegime(
  profil: { regimeSocial?: unknown; regimeHorsListe?: unknown } | null | undefined,
): 'porte' | 'horsListe' | 'aucune' {
  const id = profil?.regimeSocial;
  const sansRegime = typeof id !== 'string' || id.trim() === '';
  if (profil?.regimeHorsListe === true) return sansRegime ? 'horsListe' : 'aucune';
  return sansRegime ? 'porte' : 'aucune';
}

/** The fields the gate's choice merges into the profile. */
export function champsChoixRegime(id: string, entreprise?: string): { caisse: string; entrepriseIEG?: string } {
  const r = regimeListe(id);
  const caisse = r?.caisse ?? 'CPAM';
  if (r && r.entreprises.length > 0) return { caisse, entrepriseIEG: entreprise ?? '' };
  return { caisse };
}

// ---------------------------------------------------------------- statuses

export type Statut = 'ok' | 'vigilance' | 'alerte' | 'depassement' | 'plafondInconnu';

export interface InfoStatut {
  couleur: string;
  couleurTexte: string;
  lbl: string;
  lblp: string;
}

export const statutsPlafond: Readonly<Record<Statut, InfoStatut>> = {
  ok: { couleur: '#10b981', couleurTexte: '#047857', lbl: 'Conforme', lblp: 'Sur la bonne voie' },
  vigilance: { couleur: '#f59e0b', couleurTexte: '#b45309', lbl: 'Vigilance', lblp: 'Vigilance' },
  alerte: { couleur: '#ef4444', couleurTexte: '#b91c1c', lbl: 'Alerte', lblp: 'Alerte' },
  depassement: { couleur: '#ef4444', couleurTexte: '#b91c1c', lbl: 'Dépassement', lblp: 'Dépassement projeté' },
  plafondInconnu: {
    couleur: '#7C8288',
    // the fill grey gives 3.9:1 on white, too faint for words: texts take a darker grey
    couleurTexte: '#4b5157',
    lbl: 'Plafond non exploitable',
    lblp: 'Plafond non exploitable',
  },
};

export const statutsListe: readonly Statut[] = ['ok', 'vigilance', 'alerte', 'depassement', 'plafondInconnu'];

function info(statut: unknown): InfoStatut {
  return typeof statut === 'string' && Object.prototype.hasOwnProperty.call(statutsPlafond, statut)
    ? statutsPlafond[statut as Statut]
    : statutsPlafond.ok;
}

/** Gauge (fill) colour; a missing or unknown status draws with the ok colour. */
export function couleurStatut(statut: unknown): string {
  return info(statut).couleur;
}

export function couleurTexteStatut(statut: unknown): string {
  return info(statut).couleurTexte;
}

/** Background of a status pill: the fill colour with "18" appended. */
export function fondPillStatut(statut: unknown): string {
  return info(statut).couleur + '18';
}

/**
 * Status of a share of the ceiling given as a percentage, for screens that compute
 * one themselves: strictly above 100 "depassement", above 90 "alerte", above 70
 * "vigilance", otherwise "ok".
 */
export function statutParPourcentage(pct: number): Statut {
  // Floating-point noise (0.7 × 100 = 70.00000000000001) must not flip a status.
  pct = Math.round(pct * 1e6) / 1e6;
  if (!(pct > 70)) return 'ok';
  if (pct > 100) return 'depassement';
  if (pct > 90) return 'alerte';
  return 'vigilance';
}

/**
 * Status of a counted amount against a ceiling, both in euros, compared in
 * cents; "plafondInconnu" without a ceiling above 0.
 */
export function statutDuCumul(cumul: number, seuil: number): Statut {
  const c = Math.round(Math.round((Number.isFinite(cumul) ? cumul : 0) * 1e6) / 1e4);
  const s = Math.round(Math.round((Number.isFinite(seuil) ? seuil : 0) * 1e6) / 1e4);
  return statutCentimes(c, s);
}

/** The same with integer cents. */
export function statutCentimes(cumulC: number, seuilC: number): Statut {
  if (!(seuilC > 0)) return 'plafondInconnu';
  if (cumulC > seuilC) return 'depassement';
  if (cumulC * 10 > seuilC * 9) return 'alerte';
  if (cumulC * 10 > seuilC * 7) return 'vigilance';
  return 'ok';
}
