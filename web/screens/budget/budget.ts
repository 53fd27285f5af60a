// The budget screen's plain parts: navigation bounds and the twelve-month
// window, the chart's scale, grid labels, bars and year bands, the months with
// a payment received in another month, the spending tiles of a month and how
// an edit is written back. The figures themselves (net totals, remaining
// income) come from the household module.
//
// Decisions kept here:
// - Spending lines are saved in their stored order (fixed items first, then the
//   custom lines); the display moves the unticked ones last without reordering
//   what is stored, so ticking a line again puts it back where it was.
// - A drag moves the window by the nearest whole number of bar widths.
import { cleMois, estObjet, formatSaisie, nombreFr, parseMontant, postesBudget } from '../../model';

type Objet = Record<string, unknown>;

export const indexMois = (annee: number, mois: number) => annee * 12 + mois;
export const anneeDe = (idx: number) => Math.floor(idx / 12);
export const moisDe = (idx: number) => ((idx % 12) + 12) % 12;

export interface Bornes {
  min: number;
  max: number;
}

/** Month index of an entry (no `annee`: the current year), or null when its month is unreadable. */
export function indexEcriture(e: unknown, anneeCourante: number): number | null {
  if (!estObjet(e)) return null;
  const m = Number(e.mois);
  if (!Number.isInteger(m) || m < 0 || m > 11) return null;
  const a = e.annee === undefined || e.annee === null || e.annee === '' ? anneeCourante : Number(e.annee);
  if (!Number.isInteger(a)) return null;
  return indexMois(a, m);
}

/** From 12 months before the first entry to 12 months after the last one, the current month always inside. */
export function bornesNavigation(journal: readonly unknown[], courant: number): Bornes {
  let premier = Infinity;
  let dernier = -Infinity;
  for (const e of journal) {
    const i = indexEcriture(e, anneeDe(courant));
    if (i === null) continue;
    premier = Math.min(premier, i);
    dernier = Math.max(dernier, i);
  }
  if (premier === Infinity) premier = dernier = courant;
  return { min: Math.min(courant, premier - 12), max: Math.max(courant, dernier + 12) };
}

const borner = (x: number, a: number, b: number) => Math.min(Math.max(x, a), b);

/** The window's end kept between the earliest month + 11 and the latest month. */
export function bornerFin(fin: number, b: Bornes): number {
  return borner(fin, b.min + 11, b.max);
}

/** Moving the selection to month x: clamped, and the window follows when x leaves it. */
export function allerAuMois(x: number, fin: number, b: Bornes): { selection: number; fin: number } {
  const selection = borner(x, b.min, b.max);
  let f = fin;
  if (selection > f) f = selection;
  else if (selection < f - 11) f = selection + 11;
  return { selection, fin: bornerFin(f, b) };
}

/** The window's end after a drag of dx pixels from `finDepart` (to the left: later months). */
export function finApresGlisse(finDepart: number, dx: number, largeur: number, b: Bornes): number {
  const barre = (largeur > 0 ? largeur : 360) / 12;
  const pas = Math.round(-dx / barre);
  return bornerFin(finDepart + (pas === 0 ? 0 : pas), b);
}

/** A movement beyond this many pixels makes a press a drag. */
export const SEUIL_GLISSE = 5;

// ------------------------------------------------------------ chart

export const PAS_GRILLE: readonly number[] = [100, 200, 250, 500, 1000, 2000, 2500, 5000, 10000, 20000, 25000, 50000];
export const HAUTEUR_BARRES = 120;

export interface Echelle {
  haut: number;
  pas: number;
  lignes: number[];
}

export function echelle(totaux: readonly number[]): Echelle {
  const haut = Math.max(1, ...totaux.filter(Number.isFinite)) * 1.08;
  const pas = PAS_GRILLE.find((p) => haut / p <= 6) ?? 50000;
  const lignes: number[] = [];
  for (let v = pas; v < 0.98 * haut; v += pas) lignes.push(v);
  return { haut, pas, lignes };
}

/** "500 €", "1 k€", "1,5 k€", "2,5 k€", "10 k€". */
export function libelleGrille(v: number): string {
  return v >= 1000 ? nombreFr(v / 1000, null) + ' k€' : nombreFr(v, null) + ' €';
}

export function hauteurBarre(total: number, haut: number): number {
  const h = haut > 0 && Number.isFinite(total) ? (total / haut) * HAUTEUR_BARRES : 0;
  return Math.max(8, h);
}

/** Runs of consecutive months of one year in the window: their year, first position and length. */
export function bandesAnnees(fin: number): { annee: number; debut: number; n: number }[] {
  const out: { annee: number; debut: number; n: number }[] = [];
  for (let k = 0; k < 12; k++) {
    const a = anneeDe(fin - 11 + k);
    const der = out[out.length - 1];
    if (der && der.annee === a) der.n++;
    else out.push({ annee: a, debut: k, n: 1 });
  }
  return out;
}

/** The year and month (0-11) of a readable payment date "YYYY-MM-DD...", else null. */
export function moisDeDate(date: unknown): number | null {
  if (typeof date !== 'string') return null;
  const r = /^(\d{4})-(\d{2})-(\d{2})/.exec(date.trim());
  if (!r) return null;
  const a = Number(r[1]);
  const m = Number(r[2]);
  const j = Number(r[3]);
  if (m < 1 || m > 12 || j < 1 || j > 31) return null;
  return indexMois(a, m - 1);
}

/** Month index of the reception when it falls in another month than the entry's, else null. */
export function receptionDecalee(e: unknown, anneeCourante: number): number | null {
  const pour = indexEcriture(e, anneeCourante);
  if (pour === null || !estObjet(e)) return null;
  const recu = moisDeDate(e.date);
  return recu !== null && recu !== pour ? recu : null;
}

/** The months holding a payment received in another month. */
export function moisDecales(journal: readonly unknown[], anneeCourante: number): Set<number> {
  const out = new Set<number>();
  for (const e of journal) if (receptionDecalee(e, anneeCourante) !== null) out.add(indexEcriture(e, anneeCourante) as number);
  return out;
}

// ------------------------------------------------------------ spending tiles

export const ID_FIXE = (cle: string) => 'd_' + cle;

/** The budget item of a line: by its fixed id, else by its label, else null. */
export function cleDePoste(ligne: { id?: unknown; libelle?: unknown }): string | null {
  const parId = postesBudget.find((p) => ID_FIXE(p.cle) === ligne.id);
  if (parId) return parId.cle;
  const lib = typeof ligne.libelle === 'string' ? ligne.libelle.trim() : '';
  const parLib = postesBudget.find((p) => p.libelle === lib);
  return parLib ? parLib.cle : null;
}

export interface Tuile {
  id: string;
  libelle: string;
  /** As stored (a number or a text), or the text being typed. */
  valeur: string | number;
  compte: boolean;
  fixe: boolean;
  cle: string | null;
  /** Whether the line is in the stored record (a fixed item without line is not). */
  stocke: boolean;
}

export interface SourceTuiles {
  passe: boolean;
  tuiles: Tuile[];
}

/**
 * The month's tiles in stored order: the eight fixed items, then the custom
 * lines. A past month shows its snapshot, else the model's lines at their
 * default amounts as numbers; the current month and later ones the model.
 */
export function tuilesDuMois(depenses: unknown, annee: number, mois: number, courant: number): SourceTuiles {
  const dep = estObjet(depenses) ? depenses : {};
  const passe = indexMois(annee, mois) < courant;
  const modele = Array.isArray(dep.modele) ? dep.modele.filter(estObjet) : [];
  const snaps = estObjet(dep.snapshots) ? dep.snapshots : {};
  const snap = snaps[cleMois(annee, mois)];
  let lignes: { l: Objet; valeur: string | number }[];
  if (passe && Array.isArray(snap)) {
    lignes = snap.filter(estObjet).map((l) => ({ l, valeur: valeurStockee(l.montant) }));
  } else if (passe) {
    lignes = modele.map((l) => ({ l, valeur: lireNombre(l.montantDefaut) }));
  } else {
    lignes = modele.map((l) => ({ l, valeur: valeurStockee(l.montantDefaut !== undefined ? l.montantDefaut : l.montant) }));
  }
  const tuiles: Tuile[] = [];
  for (const p of postesBudget) {
    const trouve = lignes.find((x) => x.l.id === ID_FIXE(p.cle));
    tuiles.push({
      id: ID_FIXE(p.cle),
      libelle: trouve && typeof trouve.l.libelle === 'string' ? trouve.l.libelle : p.libelle,
      valeur: trouve ? trouve.valeur : '',
      compte: trouve && trouve.l.compte !== undefined ? trouve.l.compte !== false : p.compteParDefaut,
      fixe: true,
      cle: p.cle,
      stocke: !!trouve,
    });
  }
  for (const { l, valeur } of lignes) {
    if (postesBudget.some((p) => ID_FIXE(p.cle) === l.id)) continue;
    tuiles.push({
      id: typeof l.id === 'string' ? l.id : String(l.id ?? ''),
      libelle: typeof l.libelle === 'string' ? l.libelle : '',
      valeur,
      compte: l.compte !== false,
      fixe: false,
      cle: cleDePoste(l),
      stocke: true,
    });
  }
  return { passe, tuiles };
}

function valeurStockee(v: unknown): string | number {
  if (typeof v === 'number') return v;
  if (typeof v === 'string') return v;
  return '';
}

function lireNombre(v: unknown): number {
  const n = parseMontant(v);
  return Number.isFinite(n) ? n : 0;
}

/** The tiles as shown: the counted ones in order, then the others. */
export function ordreAffiche(tuiles: readonly Tuile[]): Tuile[] {
  return [...tuiles.filter((t) => t.compte), ...tuiles.filter((t) => !t.compte)];
}

/** The text shown in an amount field: a text as it stands, a number written the French way. */
export function texteValeur(v: string | number): string {
  return typeof v === 'number' ? formatSaisie(v) : v;
}

/** The spending record after an edit of the month's tiles. */
export function enregistrerTuiles(depenses: unknown, annee: number, mois: number, passe: boolean, tuiles: readonly Tuile[]): Objet {
  const dep = estObjet(depenses) ? depenses : {};
  const champ = passe ? 'montant' : 'montantDefaut';
  const lignes = tuiles
    .filter((t) => t.stocke)
    .map((t) => ({ id: t.id, libelle: t.libelle, [champ]: t.valeur, compte: t.compte }));
  if (passe) {
    const snaps = estObjet(dep.snapshots) ? dep.snapshots : {};
    return { ...dep, snapshots: { ...snaps, [cleMois(annee, mois)]: lignes } };
  }
  return { ...dep, modele: lignes };
}

/** A new custom line's id: "d" and seven base-36 characters. */
export function nouvelIdLigne(alea: () => number = Math.random): string {
  let s = '';
  while (s.length < 7) s += Math.floor(alea() * 36).toString(36);
  return 'd' + s;
}

// ------------------------------------------------------------ gauge

/** Share of the income taken by the counted spending, 0 to 100 (0 without income). */
export function partJauge(ressources: number, charges: number): number {
  if (!(ressources > 0)) return 0;
  return Math.min(100, Math.max(0, (charges / ressources) * 100));
}

export function couleurJauge(part: number): string {
  return part > 85 ? '#ef4444' : part > 70 ? '#E8913A' : '#0FA47A';
}
