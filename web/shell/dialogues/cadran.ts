// Geometry of the text-size dial: one notch per zoom level around a 50-unit box.

export interface Encoche {
  niveau: number;
  /** +1 above the normal level (clockwise from the top), -1 below, 0 the top mark. */
  cote: -1 | 0 | 1;
  /** Distance from the normal level (1 for the nearest notch). */
  rang: number;
  d: string;
}

const CX = 25;
const CY = 25;
const R = 22.4;

function point(degres: number): string {
  const a = (degres * Math.PI) / 180;
  return `${(CX + R * Math.cos(a)).toFixed(2)} ${(CY + R * Math.sin(a)).toFixed(2)}`;
}

/** An arc of the ring between two angles (degrees, clockwise from the right). */
export function arc(debut: number, fin: number): string {
  const etendue = Math.abs(fin - debut);
  const grand = etendue > 180 ? 1 : 0;
  const sens = fin > debut ? 1 : 0;
  return `M ${point(debut)} A ${R} ${R} 0 ${grand} ${sens} ${point(fin)}`;
}

/** The notches of the dial for the given levels: the top mark, then each side. */
export function encoches(niveaux: readonly number[], normal = 1): Encoche[] {
  const iNormal = niveaux.indexOf(normal);
  const haut = -90;
  const r: Encoche[] = [{ niveau: normal, cote: 0, rang: 0, d: arc(haut - 4.5, haut + 4.5) }];
  const dessus = niveaux.slice(iNormal + 1);
  const dessous = niveaux.slice(0, Math.max(0, iNormal)).reverse();
  const cote = (liste: number[], sens: 1 | -1) => {
    const k = liste.length;
    if (k === 0) return;
    const part = 150 / k;
    liste.forEach((niveau, j) => {
      const debut = 5 + j * part;
      const fin = debut + part - 10;
      r.push({ niveau, cote: sens, rang: j + 1, d: arc(haut + sens * debut, haut + sens * fin) });
    });
  };
  cote(dessus, 1);
  cote(dessous, -1);
  return r;
}

/** Whether a notch is lit for the measured level (null: not measurable). */
export function encocheAllumee(e: Encoche, mesure: number | null, niveaux: readonly number[], normal = 1): boolean {
  if (mesure === null) return false;
  if (e.cote === 0) return true;
  const i = niveaux.indexOf(mesure);
  const iNormal = niveaux.indexOf(normal);
  if (i < 0) return false;
  const distance = i - iNormal;
  return Math.sign(distance) === e.cote && e.rang <= Math.abs(distance);
}

/** The level written as a percentage: "125 %". */
export function pourcentage(niveau: number): string {
  return `${Math.round(niveau * 100)} %`;
}
