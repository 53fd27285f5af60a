// Reading a dossier file chosen on the home screen. The whole file is read and
// recognised before anything is handed on; each kind of bad file gets its own
// French answer. Nothing here stores anything.

export type RaisonFormat = 'format' | 'partage' | 'portefeuille' | 'futur' | string;

export type VerificationFormat =
  | { ok: true; dossier: unknown }
  | { ok: false; raison: RaisonFormat };

export interface LectureComplete {
  dossier: unknown;
  documents?: { nom: string; bytes: Uint8Array }[];
  [autre: string]: unknown;
}

export interface OutilsChargement {
  marque: string;
  verifierFormatDossier(valeur: unknown): VerificationFormat;
  ressembleZip(texte: string): boolean;
  importerDossierComplet(fichier: File): Promise<LectureComplete>;
}

export type ResultatChargement =
  | { ok: true; dossier: unknown; complet: LectureComplete | null }
  | { ok: false; message: string };

export function messageRefus(raison: RaisonFormat, marque: string): string {
  switch (raison) {
    case 'partage':
      return (
        'Ce fichier est un partage par rôle — un extrait filtré, pas un dossier complet.\n\n' +
        "Ouvrez-le depuis l'onglet Profil → « Charger un dossier » : il y est accueilli à part, en lecture seule selon le rôle."
      );
    case 'portefeuille':
      return (
        'Ce fichier est un portefeuille (plusieurs dossiers).\n\n' +
        "Utilisez le bouton « Importer » de l'accueil, qui le lit d'un coup."
      );
    case 'futur':
      return (
        `Ce fichier a été créé avec une version plus récente de l'application ${marque}. ` +
        "Mettez à jour l'application pour l'ouvrir.\n\nAucune donnée n'a été modifiée."
      );
    default:
      return `Fichier invalide : ce n'est pas un dossier ${marque}.`;
  }
}

export const MSG_ZIP_RENOMME =
  'Ce fichier est un dossier complet (.zip) renommé en .json.\n\n' +
  "Redonnez-lui l'extension .zip, puis rechargez-le : il s'ouvrira, documents compris.";
export const MSG_LECTURE = 'Impossible de lire le fichier.';

export const msgIllisible = (marque: string) => `Fichier illisible : ce n'est pas un dossier ${marque}.`;
export const msgZipIllisible = (marque: string) =>
  `Fichier illisible : ce n'est pas un dossier complet ${marque}.`;

/** Reads a chosen file as text (FileReader where Blob.text is missing). */
export function lireTexte(f: Blob): Promise<string> {
  if (typeof (f as Blob & { text?: unknown }).text === 'function') return f.text();
  return new Promise((ok, ko) => {
    const r = new FileReader();
    r.onload = () => ok(String(r.result ?? ''));
    r.onerror = () => ko(r.error);
    r.readAsText(f);
  });
}

function messageErreur(e: unknown): string {
  if (e instanceof Error) return e.message;
  if (typeof e === 'string') return e;
  return '';
}

export async function lireFichierDossier(fichier: File, outils: OutilsChargement): Promise<ResultatChargement> {
  let valeur: unknown;
  let complet: LectureComplete | null = null;
  if (/\.zip$/i.test(fichier.name)) {
    try {
      complet = await outils.importerDossierComplet(fichier);
    } catch (e) {
      return { ok: false, message: messageErreur(e) || msgZipIllisible(outils.marque) };
    }
    if (!complet || typeof complet !== 'object') return { ok: false, message: msgZipIllisible(outils.marque) };
    valeur = complet.dossier;
  } else {
    let texte: string;
    try {
      texte = await lireTexte(fichier);
    } catch {
      return { ok: false, message: MSG_LECTURE };
    }
    try {
      valeur = JSON.parse(texte);
    } catch {
      const debut = texte.replace(/^\uFEFF/, '');
      return { ok: false, message: outils.ressembleZip(debut) ? MSG_ZIP_RENOMME : msgIllisible(outils.marque) };
    }
  }
  let verif: VerificationFormat;
  try {
    verif = outils.verifierFormatDossier(valeur);
  } catch {
    verif = { ok: false, raison: 'format' };
  }
  if (!verif.ok) return { ok: false, message: messageRefus(verif.raison, outils.marque) };
  return { ok: true, dossier: verif.dossier, complet };
}
