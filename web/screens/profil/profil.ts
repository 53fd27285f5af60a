// Logic of the profile screen: readings and storings of its fields, the dated
// periods of invalidity category, the ceiling's history with its yearly move and
// its 1 April revaluation. Plain functions from the old profile to the new one;
// nothing here changes its arguments.
import {
  coefficientsRevalorisation,
  formatEuros,
  formatSaisie,
  indexMois,
  nombreFr,
  parseMontant,
  plafondsDates,
  situationA,
  texteMois,
  type EnregistrementPlafond,
  type PeriodeSituation,
} from '../../model';

/* eslint-disable @typescript-eslint/no-explicit-any */
export type ProfilEdite = Record<string, any>;

export const CATEGORIES_PERIODE = ['CAT 1', 'CAT 2', 'CAT 3', 'Sans invalidité'] as const;

const texte = (v: unknown) => (typeof v === 'string' ? v : v == null ? '' : String(v));
const indexCourantDe = (maintenant: Date) => maintenant.getFullYear() * 12 + maintenant.getMonth();

// ---------------------------------------------------------------- household

/** The household size read while typing (comma as decimal mark): max(1, value), or null when it does not read. */
export function foyerSaisi(saisie: string): number | null {
  const t = saisie.trim().replace(',', '.');
  if (!/^(\d+(\.\d*)?|\.\d+)$/.test(t)) return null;
  const n = Number(t);
  return Number.isFinite(n) ? Math.max(1, n) : null;
}

/** The size stored when the field is left: the typed size, or 1 when empty or unreadable. */
export function foyerQuitte(saisie: string): number {
  return foyerSaisi(saisie) ?? 1;
}

/** The stored size as the field shows it, with a decimal comma. */
export function foyerAffiche(taille: unknown): string {
  const n = typeof taille === 'number' ? taille : parseMontant(taille);
  return Number.isFinite(n) && n > 0 ? String(n).replace('.', ',') : '1';
}

/** Keeps only the characters the household field accepts. */
export function filtreFoyer(saisie: string): string {
  return saisie.replace(/[^0-9.,]/g, '');
}

// ---------------------------------------------------------------- amounts

/** An amount field when it is left: a number rewritten the French way, anything else trimmed. */
export function montantQuitte(saisie: unknown): string {
  const t = texte(saisie).trim();
  return t === '' ? '' : formatSaisie(t);
}

/** The yearly pension shown from the stored monthly one: × 12 to the cent, the French way; empty without a pension. */
export function pensionAnnuelleAffichee(pensionMensuelle: unknown): string {
  const m = parseMontant(pensionMensuelle);
  if (!(Number.isFinite(m) && m > 0)) return '';
  return nombreFr(Math.round(m * 1200) / 100, null, 2);
}

/** The monthly pension stored from a yearly one: value ÷ 12 to the cent with a decimal point; empty unless above 0. */
export function pensionMensuelleDeAnnuelle(saisie: unknown): string {
  const a = parseMontant(saisie);
  if (!(Number.isFinite(a) && a > 0)) return '';
  return String(Math.round((a * 100) / 12) / 100);
}

/**
 * What the yearly field shows: the text the person typed there, as long as the
 * stored monthly pension is still the one that text gives (so that 1 000 a year
 * stays 1 000 instead of coming back as 83,33 × 12 = 999,96); otherwise the
 * stored monthly pension × 12.
 */
export function pensionAnnuelleVue(pensionMensuelle: unknown, saisie: string | null): string {
  if (saisie !== null && pensionMensuelleDeAnnuelle(saisie) === texte(pensionMensuelle).trim()) {
    return montantQuitte(saisie);
  }
  return pensionAnnuelleAffichee(pensionMensuelle);
}

export function montantRempli(v: unknown): boolean {
  const n = parseMontant(v);
  return Number.isFinite(n) && n > 0;
}

// ---------------------------------------------------------------- periods

function listePeriodes(profil: ProfilEdite): PeriodeSituation[] {
  return Array.isArray(profil.situationPeriodes) ? profil.situationPeriodes.filter((x: unknown) => x && typeof x === 'object') : [];
}

/** Whether the profile holds periods of its own (else the starting period is shown). */
export function periodesStockees(profil: ProfilEdite): boolean {
  return listePeriodes(profil).length > 0;
}

/** The periods shown: the stored ones, or one starting period drawn from the profile. */
export function periodesAffichees(profil: ProfilEdite): PeriodeSituation[] {
  const l = listePeriodes(profil);
  if (l.length > 0) return l;
  return [
    {
      id: 'seed',
      debut: texte(profil.dateReco).slice(0, 7),
      fin: null,
      cat: texte(profil.cat) || 'CAT 1',
      smc: texte(profil.smc),
      smab: texte(profil.smab),
    },
  ];
}

/** The category shown by a period's selector ("CAT 1" when it has none). */
export function categorieAffichee(p: PeriodeSituation): string {
  return (CATEGORIES_PERIODE as readonly string[]).includes(texte(p.cat)) ? texte(p.cat) : 'CAT 1';
}

/** Writes the whole list of periods and the category that it gives now. */
export function avecPeriodes(profil: ProfilEdite, periodes: PeriodeSituation[], maintenant: Date = new Date()): ProfilEdite {
  const cat = situationA(periodes, profil as never, maintenant).cat;
  return { ...profil, situationPeriodes: periodes, cat };
}

/**
 * Changes one period (by its position among the shown ones); the starting period
 * becomes a stored one. Without a recognition date the starting period has no
 * start: stored so, it would begin this month and leave every earlier month
 * outside invalidity, so a change of its category only sets the category until
 * a start month is chosen.
 */
export function changerPeriode(
  profil: ProfilEdite,
  position: number,
  champs: Partial<PeriodeSituation>,
  maintenant: Date = new Date(),
): ProfilEdite {
  const affichees = periodesAffichees(profil);
  const depart = !periodesStockees(profil);
  if (depart && indexMois(affichees[0].debut) === null && Object.keys(champs).every((k) => k === 'cat')) {
    return { ...profil, cat: champs.cat ?? profil.cat };
  }
  const l = affichees.map((p, i) => (i === position ? { ...p, ...champs } : p));
  return avecPeriodes(profil, l, maintenant);
}

export function retirerPeriode(profil: ProfilEdite, position: number, maintenant: Date = new Date()): ProfilEdite {
  const l = periodesAffichees(profil).filter((_p, i) => i !== position);
  return avecPeriodes(profil, l, maintenant);
}

/** Whether setting this end on this period opens the pause dialog: an end put on the last period. */
export function ouvrePause(position: number, nombre: number, avant: unknown, apres: unknown): boolean {
  return position === nombre - 1 && !!apres && !avant;
}

/**
 * "Ajouter une période": every running period is closed at the month before the
 * current month, and a new one opens at the current month with the last
 * period's category. A running period that starts at or after the current
 * month cannot end before its own start: it is closed at its start month, and
 * the new period opens the month after it.
 */
export function ajouterPeriode(profil: ProfilEdite, maintenant: Date = new Date()): ProfilEdite {
  const courant = indexCourantDe(maintenant);
  let debutNouvelle = courant;
  const fermees = periodesAffichees(profil).map((p) => {
    if (p.fin != null && p.fin !== '') return p;
    const debut = indexMois(p.debut);
    const fin = debut !== null && debut >= courant ? debut : courant - 1;
    debutNouvelle = Math.max(debutNouvelle, fin + 1);
    return { ...p, fin: texteMois(fin) };
  });
  const derniere = fermees[fermees.length - 1];
  const nouvelle: PeriodeSituation = {
    id: 'p' + maintenant.getTime(),
    debut: texteMois(debutNouvelle),
    fin: null,
    cat: derniere ? categorieAffichee(derniere) : 'CAT 1',
  };
  return avecPeriodes(profil, [...fermees, nouvelle], maintenant);
}

/** True when a stored period has no readable start month (shown as a hint beside it). */
export function debutManquant(p: PeriodeSituation): boolean {
  return indexMois(p.debut) === null;
}

/** True when a period's end is before its start (shown as a warning beside it). */
export function finAvantDebut(p: PeriodeSituation): boolean {
  const d = indexMois(p.debut);
  const f = p.fin ? indexMois(p.fin) : null;
  return d !== null && f !== null && f < d;
}

/**
 * Earliest year offered by the month pickers: 2015, or earlier when the
 * recognition date, a period or a ceiling of the history is earlier.
 */
export function anneeMinimaleMois(profil: ProfilEdite): number {
  let min = 2015;
  const voir = (v: unknown) => {
    const i = indexMois(v);
    if (i !== null) min = Math.min(min, Math.floor(i / 12));
  };
  voir(profil.dateReco);
  for (const p of Array.isArray(profil.situationPeriodes) ? profil.situationPeriodes : []) {
    voir(p?.debut);
    voir(p?.fin);
  }
  for (const r of Array.isArray(profil.plafonds) ? profil.plafonds : []) {
    voir(r?.dateEffet);
    const a = Number(r?.annee);
    if (Number.isInteger(a) && a > 0) min = Math.min(min, a);
  }
  return min;
}

// ---------------------------------------------------------------- ceiling: yearly move

export interface Demande {
  /** Nothing to change: the message to show. */
  message?: string;
  /** The question to confirm, then the new profile. */
  question?: string;
  appliquer?: (p: ProfilEdite) => ProfilEdite;
}

const anneeLue = (v: unknown): number | null => {
  const n = typeof v === 'number' ? v : typeof v === 'string' && v.trim() !== '' ? Number(v) : NaN;
  return Number.isInteger(n) && n > 0 ? n : null;
};

/**
 * The move of an undated ceiling to a new year. The current ceiling is filed in
 * the history under its own year; the field keeps it, ready to be overwritten,
 * but marked estimated: until the new year's figure is typed, the gauges go on
 * with it and the profile and the dashboard keep asking for the real one. With an
 * empty ceiling field the history keeps what it holds for that year.
 */
export function nouvelleAnneePlafond(profil: ProfilEdite, cible: number, ieg: boolean, maintenant: Date = new Date()): Demande {
  const ancienne = anneeLue(profil.annee) ?? maintenant.getFullYear();
  if (cible === ancienne) return { message: `Vous êtes déjà à jour pour l'année ${cible}. Rien à changer.` };
  const smc = parseMontant(profil.smc);
  const montant = Number.isFinite(smc) && smc > 0 ? formatEuros(smc) : '—';
  const question =
    `Passer à l'année ${cible} ?\n\n` +
    `Votre plafond actuel (${ancienne} : ${ieg ? 'plafond' : 'SMC'} ${montant}) sera rangé dans l'historique. ` +
    `Vous pourrez ensuite saisir votre nouveau plafond pour ${cible}.`;
  const appliquer = (p: ProfilEdite): ProfilEdite => {
    const v = parseMontant(p.smc);
    const aRanger = Number.isFinite(v) && v !== 0;
    let hist: EnregistrementPlafond[] = Array.isArray(p.plafonds) ? [...p.plafonds] : [];
    if (aRanger) {
      hist = hist.filter((r) => anneeLue(r?.annee) !== ancienne);
      hist.push({ annee: ancienne, smc: texte(p.smc), smab: texte(p.smab) });
    }
    hist.sort((a, b) => (anneeLue(a?.annee) ?? 0) - (anneeLue(b?.annee) ?? 0));
    return { ...p, plafonds: hist, annee: cible, smcEstime: aRanger ? true : p.smcEstime };
  };
  return { question, appliquer };
}

// ---------------------------------------------------------------- ceiling: 1 April revaluation

/** The due year of the 1 April revaluation: the current year from April on, else the previous one. */
export function anneeDue(maintenant: Date = new Date()): number {
  return maintenant.getMonth() >= 3 ? maintenant.getFullYear() : maintenant.getFullYear() - 1;
}

/** Whether the dated ceiling already starts on or after 1 April of the due year. */
export function revaloAJour(profil: ProfilEdite, maintenant: Date = new Date()): boolean {
  const e = indexMois(profil.smcEffet);
  return e !== null && e >= anneeDue(maintenant) * 12 + 3;
}

/** The current ceiling × the due year's revaluation coefficient, the French way; null without both. */
export function estimationRevalo(profil: ProfilEdite, annee: number): string | null {
  const coef = coefficientsRevalorisation[annee];
  const smc = parseMontant(profil.smc);
  if (!coef || !(Number.isFinite(smc) && smc > 0)) return null;
  return nombreFr(Math.round(smc * coef * 100) / 100, null, 2);
}

const memePlafond = (r: EnregistrementPlafond, p: ProfilEdite) =>
  texte(r.smc).trim() === texte(p.smc).trim() && (!texte(r.smab).trim() || texte(r.smab).trim() === texte(p.smab).trim());

export function revaloriserPremierAvril(profil: ProfilEdite, maintenant: Date = new Date()): Demande {
  const g = anneeDue(maintenant);
  if (revaloAJour(profil, maintenant)) {
    return { message: `Votre plafond est déjà daté du 1ᵉʳ avril ${g} (ou après). Rien à changer.` };
  }
  const estimation = estimationRevalo(profil, g);
  const smc = parseMontant(profil.smc);
  const question =
    `Passer à la période du 1ᵉʳ avril ${g} ?\n\n` +
    `Votre plafond actuel (${Number.isFinite(smc) && smc > 0 ? formatEuros(smc) : '—'}) sera rangé dans l'historique avec sa date d'effet.\n` +
    (estimation
      ? `Une estimation (${estimation} — à confirmer avec le chiffre officiel de votre caisse) sera pré-remplie.`
      : 'Saisissez ensuite la nouvelle valeur officielle.');
  const appliquer = (p: ProfilEdite): ProfilEdite => {
    let hist: EnregistrementPlafond[] = (Array.isArray(p.plafonds) ? p.plafonds : []).filter(
      (r: EnregistrementPlafond) => !(r && indexMois(r.dateEffet) === null && memePlafond(r, p)),
    );
    const v = parseMontant(p.smc);
    if (Number.isFinite(v) && v !== 0) {
      const dateEffet = indexMois(p.smcEffet) !== null ? texte(p.smcEffet) : `${anneeLue(p.annee) ?? g}-01-01`;
      hist = [...hist, { dateEffet, smc: texte(p.smc), smab: texte(p.smab) }];
    }
    const est = estimationRevalo(p, g);
    return { ...p, plafonds: hist, smc: est ?? '', smcEstime: est !== null, smcEffet: `${g}-04-01`, annee: g };
  };
  return { question, appliquer };
}

// ---------------------------------------------------------------- ceiling: history rows

export interface LigneHistorique {
  /** Position in `plafonds`, or -1 for the current ceiling. */
  position: number;
  cle: number;
  date: boolean;
  annee: string;
  smc: string;
  smab: string;
  courant: boolean;
  estime: boolean;
  /** Month index of its end (the month before the row above), or null for the latest. */
  finIdx: number | null;
}

/** The rows of the history in reading mode, latest first; empty when there is nothing to read. */
export function lignesHistorique(profil: ProfilEdite, maintenant: Date = new Date()): LigneHistorique[] {
  const dates = plafondsDates(profil as never);
  const hist: EnregistrementPlafond[] = Array.isArray(profil.plafonds) ? profil.plafonds : [];
  const smcRempli = texte(profil.smc).trim() !== '';
  if (hist.length === 0 && !(dates && smcRempli)) return [];
  const lignes: LigneHistorique[] = [];
  hist.forEach((r, position) => {
    if (!r || typeof r !== 'object') return;
    const idx = indexMois(r.dateEffet);
    if (dates && idx === null && memePlafond(r, profil)) return;
    const a = anneeLue(r.annee);
    lignes.push({
      position,
      cle: idx ?? (a ?? 0) * 12,
      date: idx !== null,
      annee: texte(r.annee),
      smc: texte(r.smc),
      smab: texte(r.smab),
      courant: false,
      estime: false,
      finIdx: null,
    });
  });
  if (dates && smcRempli) {
    const cle = indexMois(profil.smcEffet) ?? (anneeLue(profil.annee) ?? maintenant.getFullYear()) * 12;
    lignes.push({
      position: -1,
      cle,
      date: true,
      annee: texte(profil.annee),
      smc: texte(profil.smc),
      smab: texte(profil.smab),
      courant: true,
      estime: profil.smcEstime === true,
      finIdx: null,
    });
  }
  lignes.sort((a, b) => b.cle - a.cle);
  for (let i = 1; i < lignes.length; i++) lignes[i].finIdx = Math.max(lignes[i].cle, lignes[i - 1].cle - 1);
  return lignes;
}

/** The year given to a new history entry: the latest year, down from the current one, that no entry uses. */
export function anneeNouvelleEntree(profil: ProfilEdite, maintenant: Date = new Date()): number {
  const prises = new Set((Array.isArray(profil.plafonds) ? profil.plafonds : []).map((r: EnregistrementPlafond) => anneeLue(r?.annee)));
  let a = maintenant.getFullYear();
  while (prises.has(a)) a--;
  return a;
}

export function changerEntreeHistorique(profil: ProfilEdite, position: number, champs: Partial<EnregistrementPlafond>): ProfilEdite {
  const hist = (Array.isArray(profil.plafonds) ? profil.plafonds : []).map((r: EnregistrementPlafond, i: number) =>
    i === position ? { ...r, ...champs } : r,
  );
  return { ...profil, plafonds: hist };
}

// ---------------------------------------------------------------- ceiling: fields

/** Stale undated ceiling: the year of the ceiling, when it is before the current year and a ceiling is filled. */
export function plafondPerime(profil: ProfilEdite, maintenant: Date = new Date()): number | null {
  if (plafondsDates(profil as never)) return null;
  const a = anneeLue(profil.annee);
  const cal = maintenant.getFullYear();
  if (a !== null && a < cal && montantRempli(profil.smc)) return a;
  return null;
}

/** The ceiling estimate carried into the profile: the figure, marked estimated, the year set unless it already is. */
export function utiliserEstimationPlafond(profil: ProfilEdite, estimation: string, maintenant: Date = new Date()): ProfilEdite {
  return { ...profil, smc: estimation, smcEstime: true, annee: anneeLue(profil.annee) ?? maintenant.getFullYear() };
}

/** The message shown after the ceiling estimate is carried into the profile. */
export function messageEstimationReportee(estimation: string, ieg: boolean): string {
  return (
    'Estimation reportée comme votre plafond (' +
    formatEuros(parseMontant(estimation)) +
    '). Pensez à la confirmer avec ' +
    (ieg ? 'votre notification' : 'votre notification CPAM') +
    '.'
  );
}

/** The day and month of the manual revaluation date as "DD/MM". */
export function dateRevaloManuelle(jour: unknown, mois: unknown): string {
  const j = Math.min(31, Math.max(1, Math.trunc(Number(jour)) || 1));
  return String(j).padStart(2, '0') + '/' + String(Math.trunc(Number(mois)) || 1).padStart(2, '0');
}
