/**
 * Calculation engine — the calendar year (`bilanAnnuel`): the counted and
 * received totals of a year, month by month and source by source, judged
 * against the year's ceiling (by sub-period when it changes within the year;
 * see moteur-periodes.ts for the rules of judging).
 *
 * - An entry belongs to the year of its month index (see moteur-mois.ts); a
 *   year that does not read as one is the current year.
 * - `rows` gives each month's counted and received sums and the counted total
 *   from January; `parSource` one line per source, per "autre" label and per
 *   activity alias, in the order met, with its counted and received sums. Each
 *   line is an own property of the record whatever its key ("constructor" or
 *   "__proto__" included).
 */

import { CLE_AUTRE } from './sources';
import { anneeValide, estObjet, type Objet, type ProfilLu } from './moteur-mois';
import { contexte, type Contexte } from './moteur-invalidite';
import { centimesPoche, compteAuMois, libelleEcriture } from './moteur-compte';
import { champsDuPlafond, evaluer, moisVides, type Mois, type ChampsPlafond } from './moteur-periodes';

export interface LigneMois {
  mois: number;
  compte: number;
  poche: number;
  cumul: number;
}

export interface LigneSource {
  icon: string;
  label: string;
  activite: string;
  couleur: string;
  compte: number;
  poche: number;
}

export interface BilanAnnuel extends ChampsPlafond {
  annee: number;
  totalCompte: number;
  totalPoche: number;
  rows: LigneMois[];
  parSource: Record<string, LigneSource>;
}

/** The key of an entry's line by source. */
function cleLigne(e: Objet): { cle: string; activite: string } {
  const sk = e.sourceKey;
  const activite = sk === 'activite' && typeof e.activite === 'string' ? e.activite : '';
  if (sk === CLE_AUTRE) return { cle: 'autre:' + libelleEcriture(e).label, activite };
  if (activite) return { cle: 'activite|' + activite, activite };
  return { cle: typeof sk === 'string' ? sk : String(sk ?? ''), activite };
}

/**
 * The twelve months of year `y` with the sums of the journal's entries, and,
 * when asked, the lines by source.
 */
export function moisDeLAnnee(journal: readonly unknown[], ctx: Contexte, y: number, parSource: Map<string, LigneSource> | null): Mois {
  const debut = y * 12;
  const m = moisVides(ctx, debut, 12);
  for (const e of journal) {
    if (!estObjet(e)) continue;
    const { idx, c } = compteAuMois(e, ctx);
    if (idx === null || idx < debut || idx >= debut + 12) continue;
    const poche = centimesPoche(e);
    m.compteC[idx - debut] += c;
    m.pocheC[idx - debut] += poche;
    if (parSource === null) continue;
    const { cle, activite } = cleLigne(e);
    let ligne = parSource.get(cle);
    if (ligne === undefined) {
      const { label, icon } = libelleEcriture(e);
      ligne = { icon, label, activite, couleur: typeof e.couleur === 'string' ? e.couleur : '', compte: 0, poche: 0 };
      parSource.set(cle, ligne);
    }
    ligne.compte += c;
    ligne.poche += poche;
  }
  return m;
}

export function bilanAnnuel(
  journal: readonly unknown[] | null | undefined,
  profil: ProfilLu,
  annee: number,
  maintenant: Date = new Date(),
): BilanAnnuel {
  const ctx = contexte(profil, maintenant);
  const y = anneeValide(annee) ?? ctx.anneeCourante;
  const lignes = new Map<string, LigneSource>();
  const m = moisDeLAnnee(Array.isArray(journal) ? journal : [], ctx, y, lignes);
  const parSource: Record<string, LigneSource> = {};
  for (const [cle, l] of lignes) {
    l.compte /= 100;
    l.poche /= 100;
    Object.defineProperty(parSource, cle, { value: l, enumerable: true, writable: true, configurable: true });
  }
  const ev = evaluer(m);
  const rows: LigneMois[] = [];
  let cumul = 0;
  let pocheTotal = 0;
  for (let i = 0; i < 12; i++) {
    cumul += m.compteC[i];
    pocheTotal += m.pocheC[i];
    rows.push({ mois: i, compte: m.compteC[i] / 100, poche: m.pocheC[i] / 100, cumul: cumul / 100 });
  }
  return {
    annee: y,
    totalCompte: ev.totalC / 100,
    totalPoche: pocheTotal / 100,
    ...champsDuPlafond(ev, ctx),
    rows,
    parSource,
  };
}
