// Geometry and texts of the ceiling dial gauge (`CadranPlafond`): a half
// circle in a 280 × 170 box, a main arc up to 100 %, an inner excess arc up to
// 125 %, a ball at the tip. Pure functions; the component only animates the
// displayed fraction and draws what these return.

import { formatEuros } from './format';

export const CADRAN = {
  largeur: 280,
  hauteur: 170,
  cx: 140,
  cy: 136,
  rayon: 92,
  rayonExces: 75,
  couleurExces: '#b91c1c',
  couleurHalo: '#ef4444',
  couleurDefaut: '#10b981',
  dureeAnimation: 1100,
  dureePulsation: 2600,
} as const;

export interface Point {
  x: number;
  y: number;
}

/** Point at angle θ degrees (0° left end, 90° top, 180° right end) and radius r. */
export function pointCadran(angle: number, rayon: number): Point {
  const t = (angle * Math.PI) / 180;
  return { x: CADRAN.cx - rayon * Math.cos(t), y: CADRAN.cy - rayon * Math.sin(t) };
}

function n(v: number): string {
  return String(Math.round(v * 1000) / 1000);
}

/** SVG path of the arc from angle a to angle b at radius r, drawn clockwise. */
export function cheminArc(a: number, b: number, rayon: number): string {
  const p = pointCadran(a, rayon);
  const q = pointCadran(b, rayon);
  const grand = b - a > 180 ? 1 : 0;
  return `M ${n(p.x)} ${n(p.y)} A ${rayon} ${rayon} 0 ${grand} 1 ${n(q.x)} ${n(q.y)}`;
}

function hex(c: string): [number, number, number] {
  const m = /^#?([0-9a-f]{6})$/i.exec(c.trim());
  const v = m ? m[1] : '10b981';
  return [parseInt(v.slice(0, 2), 16), parseInt(v.slice(2, 4), 16), parseInt(v.slice(4, 6), 16)];
}

/** Mixes colour a with colour b at t, channel by channel, rounded, lower-case hex. */
export function melangerCouleurs(a: string, b: string, t: number): string {
  const x = hex(a);
  const y = hex(b);
  return (
    '#' +
    x
      .map((v, i) => Math.round(v * (1 - t) + y[i] * t))
      .map((v) => Math.min(255, Math.max(0, v)).toString(16).padStart(2, '0'))
      .join('')
  );
}

export interface EntreeCadran {
  utilise?: number;
  plafond?: number;
  pctDirect?: number | null;
}

export interface DonneesCadran {
  aDonnees: boolean;
  /** Percentage used. */
  c: number;
  depasse: boolean;
  /** Target fraction of the half circle, capped at 1.25. */
  cible: number;
}

function fini(v: unknown): v is number {
  return typeof v === 'number' && Number.isFinite(v);
}

export function donneesCadran(e: EntreeCadran): DonneesCadran {
  const direct = fini(e.pctDirect) ? e.pctDirect : null;
  const plafond = fini(e.plafond) ? e.plafond : 0;
  const utilise = fini(e.utilise) ? e.utilise : 0;
  const aDonnees = direct !== null || plafond > 0;
  const c = direct !== null ? direct : plafond > 0 ? (utilise / plafond) * 100 : 0;
  return {
    aDonnees,
    c,
    depasse: aDonnees && c > 100,
    cible: aDonnees ? Math.max(0, Math.min(c / 100, 1.25)) : 0,
  };
}

export interface AnglesCadran {
  /** Total sweep, degrees. */
  S: number;
  /** Main arc sweep. */
  L: number;
  /** Excess arc sweep. */
  j: number;
  billeSurExces: boolean;
  bille: Point;
}

export function anglesCadran(fractionAffichee: number): AnglesCadran {
  const S = Math.max(0, fractionAffichee) * 180;
  const L = Math.min(S, 180);
  const j = Math.max(S - 180, 0);
  const billeSurExces = S > 180.5;
  return {
    S,
    L,
    j,
    billeSurExces,
    bille: billeSurExces ? pointCadran(j, CADRAN.rayonExces) : pointCadran(L, CADRAN.rayon),
  };
}

/** The large figure: the percentage counting up with the animation, or "—". */
export function chiffreCadran(d: DonneesCadran, fractionAffichee: number): string {
  if (!d.aDonnees) return '—';
  const rapport = Math.min(fractionAffichee / (d.cible === 0 ? 1 : d.cible), 1);
  return String(Math.round(d.c * rapport)) + ' %';
}

export function descriptionCadran(
  e: EntreeCadran & { libelle?: string; depassement?: number },
  fmt: (montant: number) => string = (m) => formatEuros(m),
): string {
  const d = donneesCadran(e);
  if (!d.aDonnees) return 'Cadran du plafond : plafond non saisi.';
  let t = 'Cadran du plafond : ' + Math.round(d.c) + ' % utilisé';
  const plafond = fini(e.plafond) ? e.plafond : 0;
  if (plafond > 0) t += ' (' + fmt(fini(e.utilise) ? e.utilise : 0) + ' sur ' + fmt(plafond) + ')';
  t += '. Statut : ' + (e.libelle ? e.libelle : '—') + '.';
  if (d.depasse && fini(e.depassement) && e.depassement !== 0) t += ' Dépassement de ' + fmt(e.depassement) + '.';
  return t;
}

/** Ease-out cubic: p ↦ 1 − (1 − p)³. */
export function easeOutCubic(p: number): number {
  const q = Math.min(1, Math.max(0, p));
  return 1 - (1 - q) ** 3;
}
