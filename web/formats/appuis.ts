// What the archive, export and backup code needs from the rest of the
// interface, gathered in one place: the bridge to the native commands, the
// shell's dialog and file services, the dossier model, the translation lookup
// and the brand's short name, all from their owning modules; only the browser
// download and the role's data-entry right (until the sharing module offers it)
// are written here.

import { enregistrerDialogue, ecrireFichierTexte } from '../bridge/coquille';
import { boiteMessage, choisirDossier as choisirDossierCoquille } from '../bridge/dialogue';
import { nomCourt } from '../boot/marque';
import { estBureau } from '../bridge';
import type { EntreeGeneration } from '../bridge';

export { nomCourt } from '../boot/marque';
export { traduire } from '../i18n';
export { normaliserDossier, verifierFormatDossier as verifierSchemaDossier } from '../model';
export { libelleCoffre, nomDossierCoffre } from '../store';
export {
  dossierExiste,
  ecrireDocumentCoffre,
  ecrireFichier,
  elaguerGenerations,
  estBureau,
  lireDocumentCoffre,
  lireGeneration,
  listerDocumentsCoffre,
  listerGenerations,
  marquerDossierSauvegarde,
  migrerCoffreParId,
  texteErreur,
} from '../bridge';

export type Dossier = Record<string, any>;
export type Generation = EntreeGeneration;

/** Whether a role may enter data in a received share. */
export function peutSaisir(role: string): boolean {
  return ['personne', 'aidant', 'medecin_travail', 'assistant_social'].includes(role);
}

// --- shell dialog and file services -----------------------------------------

export async function choisirDossier(titre: string): Promise<string | null> {
  const r = await choisirDossierCoquille(titre);
  return typeof r === 'string' && r !== '' ? r : null;
}

export async function choisirEnregistrement(nomDefaut: string, filtre: { name: string; extensions: string[] }): Promise<string | null> {
  const r = await enregistrerDialogue({ defaultPath: nomDefaut, filters: [filtre] });
  return typeof r === 'string' && r !== '' ? r : null;
}

export function ecrireTexte(chemin: string, texte: string): Promise<void> {
  return ecrireFichierTexte(chemin, texte);
}

/** Message box of the dialog service titled with the brand's short name; an alert outside the shell. */
export async function afficherBoite(texte: string, type: 'warning' | 'error' = 'warning'): Promise<void> {
  try {
    if (estBureau()) {
      await boiteMessage(texte, nomCourt, type);
      return;
    }
    if (typeof window !== 'undefined' && typeof window.alert === 'function') window.alert(texte);
  } catch {
    /* a box that cannot be shown is not an error */
  }
}

/** Offers bytes or text as a browser download (outside the desktop shell). */
export function telecharger(contenu: Uint8Array | string, nom: string, type: string): void {
  const blob = new Blob([contenu as BlobPart], { type });
  const url = URL.createObjectURL(blob);
  const a = document.createElement('a');
  a.href = url;
  a.download = nom;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1500);
}

// --- reading a file the user chose ---------------------------------------------

/** The whole content of a chosen file as bytes. */
export function lireOctetsFichier(fichier: Blob): Promise<Uint8Array> {
  if (typeof fichier.arrayBuffer === 'function') return fichier.arrayBuffer().then((b) => new Uint8Array(b));
  return new Promise((resolve, reject) => {
    const lecteur = new FileReader();
    lecteur.onload = () => resolve(new Uint8Array(lecteur.result as ArrayBuffer));
    lecteur.onerror = () => reject(lecteur.error);
    lecteur.readAsArrayBuffer(fichier);
  });
}

/** The whole content of a chosen file as UTF-8 text. */
export async function lireTexteFichier(fichier: Blob): Promise<string> {
  if (typeof fichier.text === 'function') return fichier.text();
  return new TextDecoder().decode(await lireOctetsFichier(fichier));
}
