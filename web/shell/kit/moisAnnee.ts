// Logic of the month and year picker: a period "YYYY-MM".

export interface MoisAnnee {
  /** 1 to 12, or 0 when empty. */
  mois: number;
  /** The year, or 0 when empty. */
  annee: number;
}

export function lireMoisAnnee(value: string | null | undefined): MoisAnnee {
  const m = typeof value === 'string' ? /^(\d{4})-(\d{2})$/.exec(value.trim()) : null;
  if (!m) return { mois: 0, annee: 0 };
  const mois = Number(m[2]);
  return mois >= 1 && mois <= 12 ? { mois, annee: Number(m[1]) } : { mois: 0, annee: 0 };
}

/** The years offered: the current year plus one down to 2015, or down to `anneeMin` when it is earlier. */
export function anneesProposees(maintenant: Date = new Date(), anneeMin = 2015): number[] {
  const r: number[] = [];
  const bas = Number.isInteger(anneeMin) && anneeMin > 0 ? Math.min(2015, anneeMin) : 2015;
  for (let a = maintenant.getFullYear() + 1; a >= bas; a--) r.push(a);
  return r;
}

/**
 * The value after a change of one of the two lists: a month chosen with no year
 * takes the current year, a year chosen with no month the current month; either
 * list empty gives null when `vide`, else the empty text.
 */
export function changerMoisAnnee(
  value: string | null | undefined,
  changement: { mois?: number; annee?: number },
  vide: boolean,
  maintenant: Date = new Date(),
): string | null {
  const actuel = lireMoisAnnee(value);
  let { mois, annee } = actuel;
  if (changement.mois !== undefined) {
    mois = changement.mois;
    if (mois && !annee) annee = maintenant.getFullYear();
  }
  if (changement.annee !== undefined) {
    annee = changement.annee;
    if (annee && !mois) mois = maintenant.getMonth() + 1;
  }
  if (!mois || !annee) return vide ? null : '';
  return `${annee}-${String(mois).padStart(2, '0')}`;
}
