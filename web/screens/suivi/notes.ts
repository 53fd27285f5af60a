// Follow-up notes of the profile's `suiviSocial`: their order, a new pending note,
// the list after a save or a removal, and the date written in full. Plain logic.
import { aujourdhuiIso, estDateIso } from './courriers';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Objet = Record<string, any>;
const estObjet = (v: unknown): v is Objet => !!v && typeof v === 'object' && !Array.isArray(v);
const texte = (v: unknown): string => (v === undefined || v === null ? '' : String(v));

export interface Note {
  id: string;
  date: string;
  auteur: string;
  texte: string;
}

export function notesDe(profil: unknown): Objet[] {
  return estObjet(profil) && Array.isArray(profil.suiviSocial) ? profil.suiviSocial.filter(estObjet) : [];
}

/** The notes by date, newest first, in descending text order (notes of one date keep their order). */
export function notesTriees(notes: readonly Objet[]): Objet[] {
  return notes
    .map((n, i) => ({ n, i }))
    .sort((a, b) => {
      const x = texte(a.n.date);
      const y = texte(b.n.date);
      return x < y ? 1 : x > y ? -1 : a.i - b.i;
    })
    .map((e) => e.n);
}

/** A new note, not yet stored: dated today, empty, with an id "sn" + milliseconds not already taken. */
export function nouvelleNote(notes: readonly unknown[], maintenant: Date = new Date()): Note {
  const pris = new Set(notes.filter(estObjet).map((n) => texte(n.id)));
  let t = maintenant.getTime();
  while (pris.has('sn' + t)) t += 1;
  return { id: 'sn' + t, date: aujourdhuiIso(maintenant), auteur: '', texte: '' };
}

/** Whether a pending note has something to keep (its text or its author is not blank). */
export function aQuelqueChose(n: Objet): boolean {
  return texte(n.texte).trim() !== '' || texte(n.auteur).trim() !== '';
}

/** The list with `note` stored: it replaces the note of its id, or comes first. */
export function notesAvec(notes: readonly unknown[] | null | undefined, note: Objet): Objet[] {
  const l = Array.isArray(notes) ? notes.filter(estObjet) : [];
  const id = texte(note.id);
  if (id && l.some((n) => texte(n.id) === id)) return l.map((n) => (texte(n.id) === id ? { ...note } : n));
  return [{ ...note }, ...l];
}

export function notesSans(notes: readonly unknown[] | null | undefined, id: unknown): Objet[] {
  const l = Array.isArray(notes) ? notes.filter(estObjet) : [];
  return l.filter((n) => texte(n.id) !== texte(id));
}

/** White space collapsed and trimmed (the author's name when it loses focus). */
export function espacesReduits(v: unknown): string {
  return texte(v).replace(/\s+/g, ' ').trim();
}

/** The date written in full in the language (day, month name, year); empty when it is not a calendar date. */
export function dateLongue(iso: unknown, langue: string): string {
  if (!estDateIso(iso)) return '';
  const [a, m, j] = iso.split('-').map(Number);
  // Noon UTC formatted in UTC: the day shown is the one written, in every time zone.
  const d = new Date(Date.UTC(a, m - 1, j, 12));
  try {
    return new Intl.DateTimeFormat(langue || 'fr', { day: 'numeric', month: 'long', year: 'numeric', timeZone: 'UTC' }).format(d);
  } catch {
    return new Intl.DateTimeFormat('fr', { day: 'numeric', month: 'long', year: 'numeric', timeZone: 'UTC' }).format(d);
  }
}
