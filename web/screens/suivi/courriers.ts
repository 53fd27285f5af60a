// Received letters: the sender keys and their texts, the editor's sender and
// attachment choices, the letter built from the editor's fields, and the letter
// list after a save or a removal. Plain logic, no React.
import { tRegime } from '../../i18n';
import { liensEcritures } from '../../documents/liens';
import { nettoyerEntree } from '../../store/listes';
import { aujourdhui } from '../saisie/formulaire';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Objet = Record<string, any>;
const estObjet = (v: unknown): v is Objet => !!v && typeof v === 'object' && !Array.isArray(v);
const texte = (v: unknown): string => (v === undefined || v === null ? '' : String(v));

/** Sender keys, in the editor's order. */
export const CLES_EXPEDITEUR = ['caisse', 'employeur', 'cse', 'prevoyance', 'mutuelle', 'mdph', 'francetravail', 'autre'] as const;

const regimeDe = (profil: unknown): string => (estObjet(profil) ? texte(profil.regimeSocial) : '');

/** The text of a sender key (the regime's variant first), else the sender as typed; an absent sender is "autre". */
export function libelleExpediteur(profil: unknown, expediteur: unknown): string {
  const e = expediteur === undefined || expediteur === null || texte(expediteur).trim() === '' ? 'autre' : texte(expediteur);
  if (!(CLES_EXPEDITEUR as readonly string[]).includes(e)) return e;
  const cle = `courrierRecu.exp_${e}`;
  const v = tRegime(regimeDe(profil), cle);
  return v === cle ? e : v;
}

export interface OptionExpediteur {
  valeur: string;
  libelle: string;
}

/**
 * The sender select: the current sender first when it is neither a key nor a recent
 * sender, then the keys (one whose text repeats an earlier one's left out), then the
 * recent senders not already listed.
 */
export function optionsExpediteur(profil: unknown, recents: readonly unknown[], courant: unknown): OptionExpediteur[] {
  const options: OptionExpediteur[] = [];
  const vus = new Set<string>();
  for (const cle of CLES_EXPEDITEUR) {
    const libelle = libelleExpediteur(profil, cle);
    const k = libelle.toLowerCase();
    if (vus.has(k)) continue;
    vus.add(k);
    options.push({ valeur: cle, libelle });
  }
  for (const r of recents) {
    const e = nettoyerEntree(r);
    if (!e || vus.has(e.toLowerCase()) || (CLES_EXPEDITEUR as readonly string[]).includes(e)) continue;
    vus.add(e.toLowerCase());
    options.push({ valeur: e, libelle: e });
  }
  const c = texte(courant);
  if (c.trim() !== '' && !options.some((o) => o.valeur === c)) options.unshift({ valeur: c, libelle: c });
  return options;
}

/**
 * A sender typed in the editor: cleaned as the recent lists clean it; empty cancels
 * (null); a text equal, ignoring case, to a key or to a key's text selects that key;
 * any other text is a new sender (`nouveau` true: it goes into the recent list).
 */
export function resoudreExpediteur(profil: unknown, saisie: unknown): { valeur: string; nouveau: boolean } | null {
  const e = nettoyerEntree(saisie);
  if (!e) return null;
  const k = e.toLowerCase();
  for (const cle of CLES_EXPEDITEUR) {
    if (cle === k || libelleExpediteur(profil, cle).toLowerCase() === k) return { valeur: cle, nouveau: false };
  }
  return { valeur: e, nouveau: true };
}

/**
 * The documents a letter may be filed with: those that justify no payment entry and
 * are not filed with another letter than `courrierId`.
 */
export function documentsCandidats(coffre: readonly unknown[], courriers: readonly unknown[], courrierId: unknown): Objet[] {
  const id = texte(courrierId);
  const ranges = new Set(
    courriers
      .filter(estObjet)
      .filter((c) => id === '' || texte(c.id) !== id)
      .map((c) => texte(c.docId))
      .filter(Boolean),
  );
  return coffre.filter(estObjet).filter((d) => texte(d.id) !== '' && liensEcritures(d).length === 0 && !ranges.has(texte(d.id)));
}

/** A document's description in the attachment select: its type and file name, joined by " · ". */
export function descriptionDocument(d: Objet): string {
  return [texte(d.type), texte(d.nomFichier ?? d.nom)].filter((x) => x.trim() !== '').join(' · ');
}

/** The first letter in capitals (used when a title or note loses focus). */
export function majusculeInitiale(v: string): string {
  const i = v.search(/\S/);
  if (i < 0) return v;
  const [premier] = [...v.slice(i)];
  return v.slice(0, i) + premier.toLocaleUpperCase('fr') + v.slice(i + premier.length);
}

/** Today as YYYY-MM-DD in local time (the entry form's). */
export { aujourdhui as aujourdhuiIso };

/** Whether `v` is a real calendar date written YYYY-MM-DD. */
export function estDateIso(v: unknown): v is string {
  if (typeof v !== 'string') return false;
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(v);
  if (!m) return false;
  const [a, mo, j] = [Number(m[1]), Number(m[2]), Number(m[3])];
  const jours = new Date(Date.UTC(a, mo, 0)).getUTCDate();
  return mo >= 1 && mo <= 12 && j >= 1 && j <= jours;
}

export interface ChampsCourrier {
  dateReception: string;
  expediteur: string;
  titre: string;
  note: string;
  docId: string | null;
}

/**
 * The letter the editor saves, or the reason it cannot: a blank title ("titre"), a
 * missing or impossible date ("date"), a date after today ("futur"). The edited
 * letter keeps its id and its other members; a new one has none yet.
 */
export function preparerCourrier(
  edite: Objet | null | undefined,
  champs: ChampsCourrier,
  maintenant: Date = new Date(),
): { ok: true; courrier: Objet } | { ok: false; erreur: 'titre' | 'date' | 'futur' } {
  const titre = texte(champs.titre).trim();
  if (!titre) return { ok: false, erreur: 'titre' };
  const date = texte(champs.dateReception).trim();
  if (!estDateIso(date)) return { ok: false, erreur: 'date' };
  if (date > aujourdhui(maintenant)) return { ok: false, erreur: 'futur' };
  const expediteur = texte(champs.expediteur).trim() || 'autre';
  return {
    ok: true,
    courrier: {
      ...(estObjet(edite) ? edite : {}),
      dateReception: date,
      expediteur,
      titre,
      note: texte(champs.note).trim(),
      docId: champs.docId ? String(champs.docId) : null,
    },
  };
}

/** A new letter id, "cr" and the time in milliseconds, moved on until it is not already taken. */
export function nouvelIdCourrier(liste: readonly unknown[], maintenant: number = Date.now()): string {
  const pris = new Set(liste.filter(estObjet).map((c) => texte(c.id)));
  let t = Math.floor(maintenant);
  while (pris.has('cr' + t)) t += 1;
  return 'cr' + t;
}

/** The list with `courrier` stored: it replaces the letter of its id, or is appended with a new id. */
export function courriersAvec(liste: readonly unknown[] | null | undefined, courrier: Objet, maintenant: number = Date.now()): Objet[] {
  const l = Array.isArray(liste) ? liste.filter(estObjet) : [];
  const id = texte(courrier.id);
  if (id && l.some((c) => texte(c.id) === id)) return l.map((c) => (texte(c.id) === id ? { ...courrier } : c));
  return [...l, { ...courrier, id: nouvelIdCourrier(l, maintenant) }];
}

/** The list without the letter of that id. */
export function courriersSans(liste: readonly unknown[] | null | undefined, id: unknown): Objet[] {
  const l = Array.isArray(liste) ? liste.filter(estObjet) : [];
  const t = texte(id);
  return t === '' ? l : l.filter((c) => texte(c.id) !== t);
}
