// The documents' shared vocabulary: standard types and default issuers with their
// displayed names, the stored month names, file names from paths and the file
// kinds the import takes.
import { traduire, moisNoms, localeCourante } from '../i18n';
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

const CLES_EMETTEURS: Record<string, string> = {
  Impôts: 'srcImpots',
  Employeur: 'srcEmployeur',
  Autre: 'srcAutre',
  Banque: 'srcBanque',
  Bailleur: 'srcBailleur',
  Mutuelle: 'srcMutuelle',
};

const texteDe = (v: unknown): string => (v === undefined || v === null ? '' : String(v));

export function libelleType(type: unknown): string {
  const v = texteDe(type);
  const t = TYPES_DOCUMENT.find((x) => x.valeur === v);
  return t ? traduire('doc.' + t.cle, v) : v;
}

export function libelleEmetteur(source: unknown): string {
  const v = texteDe(source);
  const cle = Object.prototype.hasOwnProperty.call(CLES_EMETTEURS, v) ? CLES_EMETTEURS[v] : null;
  return cle ? traduire('doc.' + cle, v) : v;
}

/** The stored month names, "janvier" to "décembre". */
export const MOIS_DOCUMENT: readonly string[] = nomsMoisFr.map((m) => m.toLowerCase());

/** A stored month in the current language (lower case in French); any other value unchanged. */
export function libelleMois(mois: unknown): string {
  const v = texteDe(mois);
  const i = MOIS_DOCUMENT.indexOf(v);
  if (i < 0) return v;
  const nom = moisNoms()[i] ?? v;
  return localeCourante().startsWith('fr') ? nom.toLowerCase() : nom;
}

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
