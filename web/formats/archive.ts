// The complete-dossier archive: its manifest, its two layouts (documents inside,
// or the library variant whose documents lie beside it in the backup folder),
// the checks made on reading, and the naming rules of exported and backed-up files.

import { crc32, ecrireZip, lireZip, type EntreeZip } from './zip';
import { nomCourt, type Dossier } from './appuis';

export const LIMITE_OCTETS = 200 * 1024 * 1024;

export const NOM_MANIFESTE = 'vor-dossier.json';
export const NOM_MANIFESTE_BIBLIOTHEQUE = 'vor-dossier-bibliotheque.json';
const NOMS_MANIFESTE = [NOM_MANIFESTE, NOM_MANIFESTE_BIBLIOTHEQUE, 'quillane.json'];

export const ERREURS_DOSSIER = {
  vide: 'Fichier vide.',
  volumineux: 'Fichier trop volumineux (plus de 200 Mo).',
  manifeste: 'Manifeste illisible.',
  sansDossier: 'Aucun dossier dans ce fichier.',
} as const;

export function messagePasDossierComplet(): string {
  return `Ce fichier n'est pas un dossier complet ${nomCourt}.`;
}

export interface FicheDocument {
  nom: string;
  taille: number;
  empreinte: number;
  fichier?: string;
}

export interface Manifeste {
  app: string;
  type: string;
  schema: string;
  version: string;
  date: string;
  bibliotheque?: boolean;
  nbDocuments: number;
  documents: FicheDocument[];
  dossier: Dossier;
}

const encodeur = new TextEncoder();

/** The first members of the archive manifest and of the portfolio: the format, its schema, the version and the time of writing. */
export function enteteFichier<T extends string>(type: T, version?: string) {
  return { app: 'quillane', type, schema: `quillane/${type}` as const, version: version ?? '', date: new Date().toISOString() };
}

export function enteteManifeste(version?: string): Pick<Manifeste, 'app' | 'type' | 'schema' | 'version' | 'date'> {
  return enteteFichier('dossier-complet', version);
}

/** Name of a document inside an archive: no separators, no "..", at most 180 characters. */
export function nomDocumentZip(nom: unknown): string {
  const t = String(nom ?? '')
    .replace(/[\\/]/g, '_')
    .replace(/\.\./g, '_')
    .trim();
  const coupe = Array.from(t).slice(0, 180).join('');
  return coupe || 'document';
}

// Unicode White_Space, as the native side trims (the controls among them are already replaced).
const rogner = (t: string) =>
  t.replace(/^[ \u0085\u00a0\u1680\u2000-\u200a\u2028\u2029\u202f\u205f\u3000]+|[ \u0085\u00a0\u1680\u2000-\u200a\u2028\u2029\u202f\u205f\u3000]+$/g, '');

/**
 * The shared clean file name: what the native side makes of any name it is given.
 * Dots and spaces are taken off the front until neither leads, so that ". .."
 * cannot come out as "..".
 */
export function nomFichierPropre(nom: string): string {
  let t = rogner(String(nom).replace(/["*/:<>?\\|\u0000-\u001f]/g, '_'));
  while (t.startsWith('.')) t = rogner(t.replace(/^\.+/, ''));
  return t || 'document';
}

export interface DocumentArchive {
  nom: string;
  octets: Uint8Array;
}

export function zipDossierComplet(dossier: Dossier, documents: readonly DocumentArchive[], version?: string): Uint8Array {
  const fiches = documents.map((d) => ({ nom: nomDocumentZip(d.nom), taille: d.octets.length, empreinte: crc32(d.octets) }));
  const manifeste: Manifeste = {
    ...enteteManifeste(version),
    nbDocuments: fiches.length,
    documents: fiches,
    dossier,
  };
  const entrees: EntreeZip[] = [{ nom: NOM_MANIFESTE, octets: encodeur.encode(JSON.stringify(manifeste)) }];
  // The manifest's fingerprint is the entry's CRC-32: computed once, written twice.
  documents.forEach((d, i) => entrees.push({ nom: 'documents/' + fiches[i].nom, octets: d.octets, crc: fiches[i].empreinte }));
  return ecrireZip(entrees);
}

function nombreOuZero(v: unknown): number {
  const n = typeof v === 'number' ? v : typeof v === 'string' && v.trim() !== '' ? Number(v) : NaN;
  return Number.isFinite(n) ? n : 0;
}

export function zipBibliotheque(dossier: Dossier, fiches: readonly Partial<FicheDocument>[], version?: string): Uint8Array {
  const documents: FicheDocument[] = fiches.map((f) => {
    const fiche: FicheDocument = { nom: nomDocumentZip(f.nom), taille: nombreOuZero(f.taille), empreinte: nombreOuZero(f.empreinte) };
    if (f.fichier != null && nomDocumentZip(f.fichier) !== fiche.nom) fiche.fichier = nomDocumentZip(f.fichier);
    return fiche;
  });
  const manifeste: Manifeste = {
    ...enteteManifeste(version),
    bibliotheque: true,
    nbDocuments: documents.length,
    documents,
    dossier,
  };
  return ecrireZip([{ nom: NOM_MANIFESTE_BIBLIOTHEQUE, octets: encodeur.encode(JSON.stringify(manifeste)) }]);
}

export interface DossierLu {
  dossier: Dossier;
  manifeste: Manifeste;
  documents: DocumentArchive[];
  bibliotheque: boolean;
  fiches: FicheDocument[];
}

export function lireDossierComplet(octets: Uint8Array | null | undefined): DossierLu {
  if (!octets || octets.length === 0) throw new Error(ERREURS_DOSSIER.vide);
  if (octets.length > LIMITE_OCTETS) throw new Error(ERREURS_DOSSIER.volumineux);
  const entrees = lireZip(octets);
  const entreeManifeste = entrees.find((e) => NOMS_MANIFESTE.includes(e.nom));
  if (!entreeManifeste) throw new Error(messagePasDossierComplet());
  let manifeste: Manifeste;
  try {
    manifeste = JSON.parse(new TextDecoder('utf-8', { fatal: true }).decode(entreeManifeste.octets));
  } catch {
    throw new Error(ERREURS_DOSSIER.manifeste);
  }
  if (!manifeste || typeof manifeste !== 'object' || Array.isArray(manifeste)) throw new Error(ERREURS_DOSSIER.manifeste);
  if (!('dossier' in manifeste) || manifeste.dossier == null) throw new Error(ERREURS_DOSSIER.sansDossier);

  const documents: DocumentArchive[] = [];
  for (const e of entrees) {
    if (e === entreeManifeste || NOMS_MANIFESTE.includes(e.nom)) continue;
    if (!e.nom.startsWith('documents/')) continue;
    const reste = e.nom.slice('documents/'.length);
    if (reste === '' || reste.includes('..') || reste.includes('/') || reste.includes('\\')) continue;
    // The native side cleans every name it is given; cleaning here keeps the
    // name the dossier will know the document by equal to the stored one.
    documents.push({ nom: nomFichierPropre(reste), octets: e.octets });
  }
  const bibliotheque = manifeste.bibliotheque === true;
  const fiches = bibliotheque && Array.isArray(manifeste.documents) ? manifeste.documents : [];
  return { dossier: manifeste.dossier, manifeste, documents, bibliotheque, fiches };
}

export type EtatPiece = 'absente' | 'taille' | 'empreinte' | 'ok';

export function verifierPiece(fiche: Partial<FicheDocument> | null | undefined, octets: Uint8Array | null | undefined): EtatPiece {
  if (!octets || octets.length === 0) return 'absente';
  const taille = nombreOuZero(fiche?.taille);
  const empreinte = nombreOuZero(fiche?.empreinte);
  if (taille > 0 && taille !== octets.length) return 'taille';
  if (empreinte > 0 && empreinte !== crc32(octets)) return 'empreinte';
  return 'ok';
}

// --- naming rules -----------------------------------------------------------

const deux = (n: number) => String(n).padStart(2, '0');

/** Local date and time written YYYY-MM-DD_HHhMMmSS. */
export function horodatage(date: Date = new Date()): string {
  return (
    `${String(date.getFullYear()).padStart(4, '0')}-${deux(date.getMonth() + 1)}-${deux(date.getDate())}` +
    `_${deux(date.getHours())}h${deux(date.getMinutes())}m${deux(date.getSeconds())}`
  );
}

/** Local date YYYY-MM-DD. */
export function jourLocal(date: Date = new Date()): string {
  return horodatage(date).slice(0, 10);
}

const texte = (v: unknown) => (v == null ? '' : String(v));

export function nomPersonne(dossier: Dossier | null | undefined): string {
  const profil = dossier?.profil ?? {};
  let base = [texte(profil.nom), texte(profil.prenom)].filter((s) => s !== '').join(' ').trim();
  if (!base) base = texte(dossier?.libelle);
  if (!base) base = 'dossier';
  const propre = base
    .replace(/[/\\:*?"<>|]/g, ' ')
    .replace(/\s+/g, ' ')
    .trim();
  return Array.from(propre).slice(0, 60).join('') || 'dossier';
}

export function idCourt(dossier: Dossier | null | undefined): string {
  return texte(dossier?.id).replace(/[^A-Za-z0-9_-]/g, '').slice(0, 40) || 'dossier';
}

// --- file-name pieces that tell dossiers apart ------------------------------
//
// Generation names are matched by the native pruning through "__" + id + "__"
// anywhere in the name, and export-all names must not collide. With the plain
// pieces, a dossier whose id holds "__" or starts or ends with "_", or two ids
// that shorten to the same 40 characters, would share names (and one dossier's
// pruning could delete another's backups). These pieces keep the plain forms
// for ordinary ids and names and otherwise never contain "__".

/** `idCourt` for ordinary ids; otherwise a form without "__" carrying a checksum of the whole id. */
export function idFichier(dossier: Dossier | null | undefined): string {
  const brut = texte(dossier?.id);
  const nettoye = brut.replace(/[^A-Za-z0-9_-]/g, '');
  const ordinaire =
    nettoye === brut && nettoye.length <= 40 && !nettoye.includes('__') && !nettoye.startsWith('_') && !nettoye.endsWith('_');
  if (ordinaire) return idCourt(dossier);
  const base =
    nettoye
      .replace(/_+/g, '_')
      .replace(/^_+|_+$/g, '')
      .slice(0, 31)
      .replace(/_+$/, '') || 'dossier';
  return `${base}-${crc32(encodeur.encode(brut)).toString(16).padStart(8, '0')}`;
}

/** `nomPersonne` with runs of underscores made one and none at its end. */
export function personneFichier(dossier: Dossier | null | undefined): string {
  return nomPersonne(dossier).replace(/_{2,}/g, '_').replace(/_+$/, '').trim() || 'dossier';
}
