// The documents' shared vocabulary: standard types and default issuers, the
// stored month names, file names from paths and the file
// kinds the import takes.
import { nomsMoisFr } from '../model/reference';

/** The eight standard types, stored as their French text, with the key of their displayed name. */
export const TYPES_DOCUMENT: readonly { valeur: string; cle: string }[] = [
  { valeur: 'Fiche de paye', cle: 'typeFiche' },
  { valeur: 'Notification / décision', cle: 'typeNotif' },
  { valeur: 'Attestation', cle: 'typeAttest' },
  { valeur: "Avis d'imposition", cle: 'typeAvis' },
  { valeur: 'Relevé / décompte', cle: 'typeReleve' },
  { valeur: 'Courrier', cle: 'typeCourrier' },
  { valeur: 'Justificatif', cle: 'typeJustif' },
  { valeur: 'Autre', cle: 'typeAutre' },
];
export const typesDocument: readonly string[] = TYPES_DOCUMENT.map((t) => t.valeur);

export const emetteursDocument: readonly string[] = [
  'CPAM',
  'URSSAF',
  'Impôts',
  'Prévoyance',
  'Mutuelle',
  'MDPH',
  'France Travail',
  'Employeur',
  'Autre',
];

/** The default issuers for a profile: the CNIEG in the CPAM's place under the ieg regime. */
export function emetteursPourProfil(profil: { regimeSocial?: unknown } | null | undefined): string[] {
  if (profil?.regimeSocial === 'ieg') return emetteursDocument.map((e) => (e === 'CPAM' ? 'CNIEG' : e));
  return [...emetteursDocument];
}

/** A value as text; null and undefined give the empty text. */
export const texteDe = (v: unknown): string => (v === undefined || v === null ? '' : String(v));

/** The stored month names, "janvier" to "décembre". */
export const MOIS_DOCUMENT: readonly string[] = nomsMoisFr.map((m) => m.toLowerCase());

/** The part of a path after its last "/" or "\", or the whole text when that part is empty. */
export function nomDepuisChemin(chemin: unknown): string {
  const c = texteDe(chemin);
  const nom = c.split(/[/\\]/).pop() ?? '';
  return nom === '' ? c : nom;
}

/** The file kinds the import offers and a drop keeps. */
export const EXTENSIONS_DOCUMENT: readonly string[] = ['pdf', 'jpg', 'jpeg', 'png', 'heic', 'webp'];

/** The text after the last dot, in lower case (empty without a dot). */
export function extension(nom: unknown): string {
  const n = texteDe(nom);
  const i = n.lastIndexOf('.');
  return i < 0 ? '' : n.slice(i + 1).toLowerCase();
}

/** The dropped paths that are documents the import takes. */
export function cheminsDocuments(chemins: readonly unknown[] | null | undefined): string[] {
  if (!Array.isArray(chemins)) return [];
  return chemins.filter((c): c is string => typeof c === 'string' && EXTENSIONS_DOCUMENT.includes(extension(c)));
}

// A vault file may be anything a user copied there by hand. Programs, scripts and
// launchers are never handed to the default application: on a desktop that would
// run them.
const EXTENSIONS_LANCEURS = new Set([
  'desktop', 'sh', 'bash', 'zsh', 'csh', 'ksh', 'fish', 'run', 'bin', 'appimage', 'flatpakref', 'snap',
  'deb', 'rpm', 'jar', 'py', 'pyc', 'pl', 'rb', 'php', 'js', 'mjs', 'elf', 'so', 'out', 'x86_64', 'exe',
  'msi', 'bat', 'cmd', 'com', 'scr', 'ps1', 'vbs', 'lnk', 'url', 'command', 'tool', 'app', 'kdelnk',
]);

/** False for a file name that would launch a program rather than show a document. */
export function ouvrableSansRisque(nom: unknown): boolean {
  return !EXTENSIONS_LANCEURS.has(extension(nom));
}
