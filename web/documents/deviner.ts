// What a file name tells of a document: its issuer, its type and the period it concerns.

export interface Devine {
  source: string;
  type: string;
  annee: string;
  mois: string;
}

/** Lower case, accents removed (decomposed, combining marks dropped). */
export function sansAccents(texte: string): string {
  return texte.toLowerCase().normalize('NFD').replace(/[\u0300-\u036f]/g, '');
}

/** Lower case, accents removed, letters a to z and digits only. */
export function compacter(texte: unknown): string {
  return sansAccents(typeof texte === 'string' ? texte : texte == null ? '' : String(texte)).replace(/[^a-z0-9]/g, '');
}

const EMETTEURS_RECONNUS: [string[], string][] = [
  [['cnieg', 'camieg'], 'CNIEG'],
  [['cpam', 'caisseprimaire', 'assurancemaladie', 'ameli'], 'CPAM'],
  [['urssaf'], 'URSSAF'],
  [['impot', 'impots', 'dgfip', 'imposition'], 'Impôts'],
  [['prevoyance', 'malakoff', 'apicil', 'ag2r'], 'Prévoyance'],
  [['mutuelle'], 'Mutuelle'],
  [['mdph'], 'MDPH'],
  [['francetravail', 'poleemploi'], 'France Travail'],
];

const TYPES_RECONNUS: [string[], string][] = [
  [['bulletin', 'paie', 'paye', 'salaire', 'fichedepaye'], 'Fiche de paye'],
  [['notif', 'notification', 'decision'], 'Notification / décision'],
  [['attestation'], 'Attestation'],
  [['avis', 'imposition'], "Avis d'imposition"],
  [['releve', 'decompte'], 'Relevé / décompte'],
  [['courrier', 'lettre'], 'Courrier'],
  [['justif'], 'Justificatif'],
];

const MOIS: [string, string][] = [
  ['janv', 'janvier'],
  ['fevr', 'février'],
  ['mars', 'mars'],
  ['avri', 'avril'],
  ['mai', 'mai'],
  ['juin', 'juin'],
  ['juil', 'juillet'],
  ['aout', 'août'],
  ['sept', 'septembre'],
  ['octo', 'octobre'],
  ['nove', 'novembre'],
  ['dece', 'décembre'],
];

const premier = (table: [string[], string][], compact: string): string =>
  table.find(([mots]) => mots.some((m) => compact.includes(m)))?.[1] ?? '';

/** The issuer a compacted name names among the usual ones, or the empty text. */
export function devinerEmetteur(compact: string): string {
  return premier(EMETTEURS_RECONNUS, compact);
}

// A month number followed, after at most one separator, by a year 20xx.
const MOIS_CHIFFRE = /(?<![0-9])(0[1-9]|1[0-2])[-_./ ]?20[0-9]{2}/;

export function devinerDocument(nomFichier: unknown, connus: readonly unknown[] = []): Devine {
  const nom = typeof nomFichier === 'string' ? nomFichier : nomFichier == null ? '' : String(nomFichier);
  const simple = sansAccents(nom);
  const compact = simple.replace(/[^a-z0-9]/g, '');

  let source = '';
  for (const e of Array.isArray(connus) ? connus : []) {
    if (typeof e !== 'string') continue;
    const c = compacter(e);
    if (c.length >= 3 && compact.includes(c)) {
      source = e;
      break;
    }
  }
  if (!source) source = devinerEmetteur(compact);

  const type = premier(TYPES_RECONNUS, compact);

  let annee = /20[0-9]{2}/.exec(simple)?.[0] ?? '';

  let mois = MOIS.find(([debut]) => compact.includes(debut))?.[1] ?? '';
  if (!mois) {
    const m = MOIS_CHIFFRE.exec(nom);
    if (m) mois = MOIS[Number(m[1]) - 1][1];
  }

  if (type === "Avis d'imposition") {
    mois = '';
    if (annee) annee = String(Number(annee) - 1);
  }
  return { source, type, annee, mois };
}
