// Geometry of the synthesis tab's drawings: the situation timeline (its axis,
// blocks, marks and magnifier) and the twelve-month rolling chart (its window,
// scales, grid, dots and drag). Plain functions of numbers: the components
// only draw what these give.
import { indexMois } from '../../model';

type Objet = Record<string, unknown>;
const estObjet = (v: unknown): v is Objet => typeof v === 'object' && v !== null && !Array.isArray(v);

export const SANS_INVALIDITE = 'Sans invalidité';

export const COULEURS_CATEGORIE: Readonly<Record<string, string>> = {
  'CAT 1': '#2E5FC4',
  'CAT 2': '#0FA47A',
  'CAT 3': '#8B5CF6',
  [SANS_INVALIDITE]: '#AEB9CC',
};

export function couleurCategorie(cat: unknown): string {
  return (typeof cat === 'string' && COULEURS_CATEGORIE[cat]) || '#AEB9CC';
}

/** Mixes two #rrggbb colours, each channel round(first × (1 − t) + second × t). */
export function melanger(a: string, b: string, t: number): string {
  const canaux = (c: string) => [1, 3, 5].map((k) => parseInt(c.slice(k, k + 2), 16));
  const x = canaux(a);
  const y = canaux(b);
  return '#' + x.map((v, k) => Math.round(v * (1 - t) + y[k] * t).toString(16).padStart(2, '0')).join('');
}

// ---------------------------------------------------------------- timeline

export const FRISE = { largeur: 680, hauteur: 84, x0: 8, x1: 672, y: 28, h: 26, minTexte: 46 } as const;

export interface PeriodeFrise {
  debut: number;
  /** Last month, or null while it runs. */
  fin: number | null;
  cat: string;
  pause: boolean;
}

export interface Intervalle {
  a: number;
  b: number;
}

/**
 * The timeline's periods: the profile's situation periods, else one open period
 * from the recognition date when a ceiling or a category is entered, else none
 * (no timeline).
 */
export function periodesFrise(profil: unknown, courant: number): PeriodeFrise[] {
  const p: Objet = estObjet(profil) ? profil : {};
  const liste = Array.isArray(p.situationPeriodes) ? p.situationPeriodes.filter(estObjet) : [];
  const lues: PeriodeFrise[] = [];
  if (liste.length) {
    for (const q of liste) {
      const debut = indexMois(q.debut) ?? courant;
      const fin = q.fin == null || q.fin === '' ? null : indexMois(q.fin);
      const cat = typeof q.cat === 'string' && q.cat ? q.cat : 'CAT 1';
      lues.push({ debut, fin: fin !== null && fin < debut ? debut : fin, cat, pause: cat === SANS_INVALIDITE });
    }
  } else if (String(p.smc ?? '').trim() !== '' || String(p.cat ?? '').trim() !== '') {
    const cat = String(p.cat ?? '').trim() || 'CAT 1';
    lues.push({ debut: indexMois(String(p.dateReco ?? '').slice(0, 7)) ?? courant, fin: null, cat, pause: cat === SANS_INVALIDITE });
  }
  return lues.sort((x, y) => x.debut - y.debut);
}

/** Axis bounds: 36 months before the earliest start, to 60 months after today or the latest end. */
export function bornesFrise(periodes: readonly PeriodeFrise[], courant: number): Intervalle {
  const a = Math.min(...periodes.map((p) => p.debut)) - 36;
  const b = Math.max(courant + 60, ...periodes.map((p) => (p.fin === null ? -Infinity : p.fin)));
  return { a, b };
}

/** The months shown: the whole axis, or the magnifier with six months either side (within the axis). */
export function plageFrise(bornes: Intervalle, loupe?: Intervalle | null): Intervalle {
  if (!loupe) return { ...bornes };
  return { a: Math.max(bornes.a, loupe.a - 6), b: Math.min(bornes.b, loupe.b + 6) };
}

/** x of the start of month m in the shown range (the range's last month ends at x1). */
export function xFrise(m: number, plage: Intervalle): number {
  const n = Math.max(1, plage.b - plage.a + 1);
  return FRISE.x0 + ((m - plage.a) / n) * (FRISE.x1 - FRISE.x0);
}

export interface BlocFrise extends PeriodeFrise {
  x: number;
  largeur: number;
  /** Whether the block is wide enough to carry its category. */
  texte: boolean;
}

/** The visible blocks of the periods; an open period runs to the right bound. */
export function blocsFrise(periodes: readonly PeriodeFrise[], bornes: Intervalle, plage: Intervalle): BlocFrise[] {
  const out: BlocFrise[] = [];
  for (const p of periodes) {
    const de = Math.max(p.debut, plage.a);
    const a = Math.min(p.fin ?? bornes.b, plage.b);
    if (a < de) continue;
    const x = xFrise(de, plage);
    const largeur = xFrise(a + 1, plage) - x;
    out.push({ ...p, x, largeur, texte: largeur > FRISE.minTexte });
  }
  return out;
}

export interface MarqueFrise {
  m: number;
  x: number;
  /** "annee" at each January, "trimestre" at April, July and October when at most 20 months are shown. */
  genre: 'annee' | 'trimestre';
}

export function marquesFrise(plage: Intervalle): MarqueFrise[] {
  const trimestres = plage.b - plage.a + 1 <= 20;
  const out: MarqueFrise[] = [];
  for (let m = plage.a; m <= plage.b; m++) {
    const mo = ((m % 12) + 12) % 12;
    if (mo === 0) out.push({ m, x: xFrise(m, plage), genre: 'annee' });
    else if (trimestres && (mo === 3 || mo === 6 || mo === 9)) out.push({ m, x: xFrise(m, plage), genre: 'trimestre' });
  }
  return out;
}

/** The magnifier used when none is set: the rolling window ending with the current month. */
export function loupeDefaut(courant: number): Intervalle {
  return { a: courant - 12, b: courant };
}

/** A magnifier kept 12 months to the whole axis long and pushed back inside the axis. */
export function ajusterLoupe(v: Intervalle, bornes: Intervalle): Intervalle {
  const total = bornes.b - bornes.a;
  const longueur = Math.max(Math.min(12, total), Math.min(v.b - v.a, total));
  let a = v.a;
  if (a < bornes.a) a = bornes.a;
  if (a + longueur > bornes.b) a = bornes.b - longueur;
  return { a, b: a + longueur };
}

export type Prise = 'deplacer' | 'gauche' | 'droite';

/** Which part of the magnifier a press at month m takes (null outside it). */
export function priseLoupe(m: number, loupe: Intervalle, poignee = 0.6): Prise | null {
  if (Math.abs(m - loupe.a) <= poignee) return 'gauche';
  if (Math.abs(m - (loupe.b + 1)) <= poignee) return 'droite';
  if (m >= loupe.a && m <= loupe.b + 1) return 'deplacer';
  return null;
}

/** A magnifier of the same length centred on month m (a press outside it). */
export function recentrerLoupe(m: number, loupe: Intervalle, bornes: Intervalle): Intervalle {
  const l = loupe.b - loupe.a;
  const a = Math.round(m - l / 2);
  return ajusterLoupe({ a, b: a + l }, bornes);
}

/** The magnifier after a drag of `delta` months from where it was at the press. */
export function glisserLoupe(depart: Intervalle, prise: Prise, delta: number, bornes: Intervalle): Intervalle {
  let { a, b } = depart;
  if (prise === 'deplacer') {
    a += delta;
    b += delta;
  } else if (prise === 'gauche') {
    a = Math.max(bornes.a, Math.min(a + delta, b - 12));
  } else {
    b = Math.min(bornes.b, Math.max(b + delta, a + 12));
  }
  return ajusterLoupe({ a, b }, bornes);
}

/** Month under an x of the timeline's view box (fractional). */
export function moisSousX(x: number, plage: Intervalle): number {
  const n = Math.max(1, plage.b - plage.a + 1);
  return plage.a + ((x - FRISE.x0) / (FRISE.x1 - FRISE.x0)) * n;
}

// ---------------------------------------------------------------- rolling chart

export const GRAPHE = { largeur: 680, hauteur: 222, gauche: 10, droite: 12, haut: 16, bas: 37, base: 185 } as const;
const LARGEUR_TRACE = GRAPHE.largeur - GRAPHE.gauche - GRAPHE.droite; // 658
const HAUTEUR_TRACE = GRAPHE.base - GRAPHE.haut; // 169

/** The months the chart's window may range over. */
export function bornesGlissant(profil: unknown, today: number): Intervalle {
  const p: Objet = estObjet(profil) ? profil : {};
  const liste = Array.isArray(p.situationPeriodes) ? p.situationPeriodes.filter(estObjet) : [];
  // Without any situation period nor recognition date there is no past to
  // show: the window goes back twelve months only.
  let debut: number | null = null;
  let fin = today;
  if (liste.length) {
    debut = Math.min(...liste.map((q) => indexMois(q.debut) ?? today));
    fin = Math.max(...liste.map((q) => (q.fin == null || q.fin === '' ? today : indexMois(q.fin) ?? today)));
  } else {
    debut = indexMois(String(p.dateReco ?? '').slice(0, 7));
  }
  return { a: debut === null ? today - 12 : Math.min(debut - 36, today - 12), b: Math.max(today + 60, fin) };
}

export function fenetreDefaut(today: number): Intervalle {
  return { a: today - 12, b: today };
}

/** A window at least 12 months wide, at most the bounds, and inside them. */
export function serrerFenetre(f: Intervalle, bornes: Intervalle): Intervalle {
  const largeur = Math.max(12, Math.min(f.b - f.a, bornes.b - bornes.a));
  let a = f.a;
  let b = a + largeur;
  if (a < bornes.a) {
    a = bornes.a;
    b = a + largeur;
  }
  if (b > bornes.b) {
    b = bornes.b;
    a = b - largeur;
  }
  if (a < bornes.a) a = bornes.a;
  return { a, b };
}

export function xPosition(i: number, positions: number): number {
  return GRAPHE.gauche + (i * LARGEUR_TRACE) / Math.max(1, positions - 1);
}

/** The top of the amount scale. */
export function sommetEchelle(seuil: number, seuilsMois: readonly number[], totaux: readonly number[]): number {
  let haut = Math.max((seuil > 0 ? seuil : 0) * 1.15, 1);
  for (const s of seuilsMois) if (s > 0) haut = Math.max(haut, s * 1.05);
  for (const t of totaux) if (Number.isFinite(t)) haut = Math.max(haut, t);
  return haut;
}

export function yMontant(v: number, sommet: number): number {
  return GRAPHE.base - (v / sommet) * HAUTEUR_TRACE;
}

const PAS = [100, 200, 250, 500, 1000, 2000, 2500, 5000, 10000, 20000, 25000, 50000];

export function pasGrille(sommet: number): number {
  return PAS.find((p) => sommet / p <= 6) ?? 50000;
}

/** A grid amount: thousands as "2,5 k€", smaller amounts as "500 €". */
export function libelleGrille(v: number): string {
  if (v >= 1000) return String(Math.round((v / 1000) * 100) / 100).replace('.', ',') + ' k€';
  return String(v) + ' €';
}

export interface LigneGrille {
  v: number;
  y: number;
  texte: string;
}

/** Grid lines at each multiple of the step below 98 % of the top (0 included). */
export function lignesGrille(sommet: number): LigneGrille[] {
  const pas = pasGrille(sommet);
  const out: LigneGrille[] = [];
  for (let v = 0; v < sommet * 0.98; v += pas) out.push({ v, y: yMontant(v, sommet), texte: libelleGrille(v) });
  return out;
}

/** Every k-th position carries its month label. */
export function pasEtiquettes(positions: number): number {
  return Math.max(1, Math.ceil(positions / 9));
}

/**
 * A month dot's colour: red when the running total exceeds that month's
 * ceiling; a month without a ceiling above 0 is never "above" it.
 */
export function couleurPoint(total: number, seuilMois: number): string {
  return seuilMois > 0 && total > seuilMois ? '#D65A5A' : '#2E5FC4';
}

/** Months of travel for a drag of dx pixels over a chart drawn w pixels wide (to the left is forward). */
export function decalageGlisser(dx: number, largeurPx: number, positions: number): number {
  if (!(largeurPx > 0)) return 0;
  const d = -Math.round((dx / largeurPx) * positions);
  return d === 0 ? 0 : d;
}

/** The position whose x is nearest to x (drawing units). */
export function positionProche(x: number, positions: number): number {
  if (positions <= 1) return 0;
  const i = Math.round(((x - GRAPHE.gauche) * (positions - 1)) / LARGEUR_TRACE);
  return Math.max(0, Math.min(positions - 1, i));
}

export interface PointLu {
  finIdx: number;
  total: number;
  pct: number;
}

/** From today on (else from the last point), the point with the highest share of the ceiling (the earlier on ties). */
export function picAVenir<T extends PointLu>(courbe: readonly T[], today: number): T | null {
  if (!courbe.length) return null;
  let depart = courbe.findIndex((p) => p.finIdx === today);
  if (depart < 0) depart = courbe.length - 1;
  let pic: T | null = null;
  for (let i = depart; i < courbe.length; i++) {
    const p = courbe[i];
    if (!Number.isFinite(p.pct)) continue;
    if (pic === null || p.pct > pic.pct) pic = p;
  }
  return pic;
}

/** The position at which the solid part of the curve ends: today, else the nearer end of the window. */
export function finTraitPlein(fenetre: Intervalle, today: number): number {
  const n = fenetre.b - fenetre.a;
  if (today > fenetre.b) return n;
  if (today < fenetre.a) return 0;
  return today - fenetre.a;
}

/** A month label: the first letters of its name, a space and the year's last two digits. */
export function libelleMoisCourt(idx: number, noms: readonly string[], lettres = 3): string {
  const mo = ((idx % 12) + 12) % 12;
  const annee = Math.floor(idx / 12);
  return String(noms[mo] ?? '').slice(0, lettres) + ' ' + String(annee).slice(-2).padStart(2, '0');
}

/** A month written "name year". */
export function libelleMoisLong(idx: number, noms: readonly string[], lettres?: number): string {
  const mo = ((idx % 12) + 12) % 12;
  const nom = String(noms[mo] ?? '');
  return (lettres ? nom.slice(0, lettres) : nom) + ' ' + Math.floor(idx / 12);
}
