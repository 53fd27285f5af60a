// Deadlines of the profile's organisations: which dates of a year each one has,
// and which organisations still have none (the dashboard invites the user to add them).
import { estObjet } from '../../model';

type Objet = Record<string, unknown>;


function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

/** A YYYY-MM-DD text naming a day that exists (the 31st of April is refused). */
export function dateStricte(t: unknown): boolean {
  if (typeof t !== 'string') return false;
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(t);
  if (!m) return false;
  const a = Number(m[1]);
  const mo = Number(m[2]);
  const j = Number(m[3]);
  if (mo < 1 || mo > 12 || j < 1 || j > 31) return false;
  const d = new Date(Date.UTC(a, mo - 1, j));
  return d.getUTCFullYear() === a && d.getUTCMonth() === mo - 1 && d.getUTCDate() === j;
}

/** The year of a YYYY-MM-DD text, or null. */
export function anneeDeDate(t: unknown): number | null {
  if (typeof t !== 'string') return null;
  const m = /^(\d{4})-/.exec(t);
  return m ? Number(m[1]) : null;
}

export interface Echeance {
  id: string;
  libelle: string;
  date: string;
  recurrence: string;
}

function recurrente(r: unknown): boolean {
  const t = texte(r).trim();
  return t !== '' && t !== 'aucune';
}

export function echeancesOrganisme(org: unknown, annee: number): Echeance[] {
  if (!estObjet(org) || !Array.isArray(org.echeances)) return [];
  const out: Echeance[] = [];
  for (const e of org.echeances) {
    if (!estObjet(e) || !dateStricte(e.date)) continue;
    const date = e.date as string;
    if (!recurrente(e.recurrence) && anneeDeDate(date) !== annee) continue;
    const id = e.id != null && String(e.id) !== '' ? String(e.id) : date;
    out.push({ id, libelle: texte(e.libelle).trim(), date, recurrence: recurrente(e.recurrence) ? texte(e.recurrence).trim() : 'aucune' });
  }
  return out.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
}

export interface OrganismeSansEcheance {
  index: number;
  nom: string;
  type: string;
}

function organismes(profil: unknown): unknown[] {
  return estObjet(profil) && Array.isArray(profil.organismes) ? profil.organismes : [];
}

export function organismesSansEcheance(profil: unknown, annee: number): OrganismeSansEcheance[] {
  const out: OrganismeSansEcheance[] = [];
  organismes(profil).forEach((o, index) => {
    if (!estObjet(o)) return;
    const nom = texte(o.nom).trim();
    const type = texte(o.type).trim();
    if (!nom && (!type || type === 'Autre')) return;
    if (echeancesOrganisme(o, annee).length > 0) return;
    out.push({ index, nom: nom || type, type });
  });
  return out;
}

export interface EcheanceAnnee extends Echeance {
  orgIndex: number;
  orgNom: string;
  orgType: string;
}

export function echeancesDeLAnnee(profil: unknown, annee: number): EcheanceAnnee[] {
  const out: EcheanceAnnee[] = [];
  organismes(profil).forEach((o, orgIndex) => {
    if (!estObjet(o)) return;
    const orgType = texte(o.type).trim();
    const orgNom = texte(o.nom).trim() || orgType;
    for (const e of echeancesOrganisme(o, annee)) out.push({ ...e, orgIndex, orgNom, orgType });
  });
  return out.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
}
