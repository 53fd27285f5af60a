// The document record of a dossier's `coffre` list, the screen's derived lists, and
// the reconciliation of the records with the files listed in the vault folder.
import { devinerDocument, type Devine } from './deviner';
import { liensEcritures } from './liens';
import { emetteursPourProfil, typesDocument, texteDe as texte } from './vocabulaire';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Objet = Record<string, any>;

export interface Periode {
  annee: string;
  mois: string;
}

/** What the classification dialog hands back, in this order. */
export interface ChampsClassement {
  source: string;
  type: string;
  periode: Periode;
  montant: string;
  note: string;
  personneId: string | null;
  ecritureIds: string[];
  ecritureId: string | null;
}

export interface FicheDocument extends ChampsClassement {
  id: string;
  nomFichier: string;
  sousDossier: string;
  dateAjout: string;
  [k: string]: unknown;
}

/** A file waiting for the classification dialog. */
export interface EnAttente {
  nomFichier: string;
  guess: Devine;
  /** Its path on disk, for a file not yet in the vault folder. */
  chemin?: string;
  /** True for a file already in the vault folder. */
  dejaPresent?: boolean;
}


/** "doc_", the time in milliseconds in base 36, four random base-36 characters. */
export function nouvelIdDocument(maintenant: number = Date.now(), hasard: () => number = Math.random): string {
  const r = hasard().toString(36);
  const point = r.indexOf('.');
  return 'doc_' + maintenant.toString(36) + (point < 0 ? '' : r.slice(point + 1, point + 5));
}

/** The file name a record names in the vault folder (older records carry `nom`). */
export function nomFichierDe(doc: unknown): string {
  if (!doc || typeof doc !== 'object') return '';
  const d = doc as Objet;
  return texte(d.nomFichier !== undefined && d.nomFichier !== null ? d.nomFichier : d.nom);
}

/** A new record for a classified file, its fields in the order they are built. */
export function nouvelleFiche(
  nomFichier: string,
  sousDossier: string,
  champs: ChampsClassement,
  maintenant: Date = new Date(),
): FicheDocument {
  return {
    id: nouvelIdDocument(maintenant.getTime()),
    nomFichier,
    sousDossier,
    source: champs.source,
    type: champs.type,
    periode: { annee: champs.periode.annee, mois: champs.periode.mois },
    montant: champs.montant,
    note: champs.note,
    personneId: champs.personneId,
    ecritureIds: [...champs.ecritureIds],
    ecritureId: champs.ecritureId,
    dateAjout: maintenant.toISOString(),
  };
}

/** The list with the record of that id corrected; its file, id, name, folder and date stay. */
export function corrigerFiche<T>(coffre: readonly T[], id: unknown, champs: ChampsClassement): T[] {
  return coffre.map((d) => {
    if (!d || typeof d !== 'object' || texte((d as Objet).id) !== texte(id) || texte(id) === '') return d;
    return {
      ...(d as Objet),
      source: champs.source,
      type: champs.type,
      periode: { annee: champs.periode.annee, mois: champs.periode.mois },
      montant: champs.montant,
      note: champs.note,
      personneId: champs.personneId,
      ecritureIds: [...champs.ecritureIds],
      ecritureId: champs.ecritureId,
    } as T;
  });
}

export interface Rapprochement {
  /** Listed files that no record names, each with its guess. */
  aClasser: EnAttente[];
  /** File names of records whose file is not listed. */
  manquants: Set<string>;
}

/** Compares the records with the vault folder's listing. */
export function rapprocher(
  coffre: readonly unknown[],
  listing: readonly unknown[],
  connus: readonly string[] = [],
): Rapprochement {
  const presents = new Set<string>();
  for (const n of listing) if (typeof n === 'string' && n !== '') presents.add(n);
  const nommes = new Set<string>();
  const manquants = new Set<string>();
  for (const d of coffre) {
    const n = nomFichierDe(d);
    if (n === '') continue;
    nommes.add(n);
    if (!presents.has(n)) manquants.add(n);
  }
  const aClasser: EnAttente[] = [];
  for (const n of presents) {
    if (!nommes.has(n)) aClasser.push({ nomFichier: n, guess: devinerDocument(n, connus), dejaPresent: true });
  }
  return { aClasser, manquants };
}

/** Files chosen or dropped, as the queue holds them. */
export function fileDepuisChemins(chemins: readonly string[], nomDe: (c: string) => string, connus: readonly string[]): EnAttente[] {
  return chemins.map((chemin) => {
    const nomFichier = nomDe(chemin);
    return { chemin, nomFichier, guess: devinerDocument(nomFichier, connus) };
  });
}

const distincts = (valeurs: Iterable<unknown>): string[] => {
  const vus = new Set<string>();
  const out: string[] = [];
  for (const v of valeurs) {
    const t = typeof v === 'string' ? v.trim() : '';
    if (t && !vus.has(t)) {
      vus.add(t);
      out.push(t);
    }
  }
  return out;
};

/** The profile's organisation names and activity aliases: the issuers the guess knows. */
export function emetteursConnus(profil: Objet | null | undefined): string[] {
  const org = Array.isArray(profil?.organismes) ? profil!.organismes : [];
  const act = Array.isArray(profil?.activites) ? profil!.activites : [];
  return distincts([...org.map((o: Objet) => o?.nom), ...act.map((a: Objet) => a?.alias)]);
}

/** Issuer options of the dialog: the profile's own, then the default issuers not already there. */
export function optionsEmetteurs(profil: Objet | null | undefined): string[] {
  const connus = emetteursConnus(profil);
  return [...connus, ...emetteursPourProfil(profil).filter((e) => !connus.includes(e))];
}

/** The records' distinct issuers, in ascending text order. */
export function emetteursDesFiches(coffre: readonly unknown[]): string[] {
  return distincts(coffre.map((d) => (d && typeof d === 'object' ? (d as Objet).source : ''))).sort((a, b) =>
    a < b ? -1 : a > b ? 1 : 0,
  );
}

/** Type filter options: the standard types, the recent types, then the records' types. */
export function optionsTypes(recents: readonly unknown[], coffre: readonly unknown[]): string[] {
  return distincts([
    ...typesDocument,
    ...recents,
    ...coffre.map((d) => (d && typeof d === 'object' ? (d as Objet).type : '')),
  ]);
}

/** The records kept by the filters, newest addition first. */
export function fichesFiltrees<T>(coffre: readonly T[], emetteur: string | null, type: string | null): T[] {
  const out: T[] = [];
  for (let i = coffre.length - 1; i >= 0; i--) {
    const d = coffre[i] as Objet;
    if (!d || typeof d !== 'object') continue;
    if (emetteur && d.source !== emetteur) continue;
    if (type && d.type !== type) continue;
    out.push(coffre[i]);
  }
  return out;
}

/** The years the period list offers: this year and the ten before, newest first, with
 * the given years (a stored or guessed one) outside that span kept in place. */
export function anneesProposees(courante: number, ...gardees: unknown[]): string[] {
  const annees = new Set<number>();
  for (let a = courante; a >= courante - 10; a--) annees.add(a);
  for (const g of gardees) {
    const t = texte(g).trim();
    if (/^[0-9]{4}$/.test(t)) annees.add(Number(t));
  }
  return [...annees].sort((a, b) => b - a).map(String);
}

export interface EcritureLiee {
  annee: number;
  mois: number;
}

/** The journal entries a record links, newest first (an entry without year counts as this year). */
export function ecrituresLiees(doc: unknown, journal: readonly unknown[], courante: number): EcritureLiee[] {
  const ids = new Set(liensEcritures(doc));
  if (ids.size === 0) return [];
  const out: EcritureLiee[] = [];
  for (const e of journal) {
    if (!e || typeof e !== 'object') continue;
    const x = e as Objet;
    if (x.id === undefined || x.id === null || !ids.has(String(x.id))) continue;
    const a = Number(x.annee);
    out.push({ annee: Number.isFinite(a) && x.annee !== null && x.annee !== '' ? a : courante, mois: Number(x.mois) || 0 });
  }
  return out.sort((p, q) => q.annee - p.annee || q.mois - p.mois);
}

/** The received letter tied to a record, if any. */
export function courrierDuDocument(profil: Objet | null | undefined, docId: unknown): Objet | null {
  const l = Array.isArray(profil?.courriersRecus) ? profil!.courriersRecus : [];
  const id = texte(docId);
  if (!id) return null;
  return l.find((c: Objet) => c && typeof c === 'object' && texte(c.docId) === id) ?? null;
}
