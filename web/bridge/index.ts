// Bridge functions: the interface's only way to the native commands. Each adds
// the storage root where it applies, turns every failure into a neutral value,
// and shows an error box for the actions the user started by hand. Outside the
// desktop shell each returns its neutral value at once. None ever rejects.

import { invoke } from './coquille';
import { estBureau } from './bureau';
import { boiteMessage, choisirDossier } from './dialogue';
import { versOctets, enOctets } from './octets';
import { adresseLue, estLienExterne, installerInterception } from './liens';
import { racineCoffre } from '../store/coffre';
import { traduire } from '../i18n';
import { nomCourt } from '../boot/marque';

export { estBureau } from './bureau';
export { versOctets } from './octets';
export { estLienExterne } from './liens';

/** The error text of a rejected call: its message when it has one, else the value as text. */
export function texteErreur(e: unknown): string {
  if (e && typeof e === 'object' && 'message' in e) {
    const m = (e as { message?: unknown }).message;
    if (typeof m === 'string' && m !== '') return m;
  }
  return String(e);
}

/** Shows an error box titled with the brand's short name; waits until it is closed; never fails. */
export async function boiteErreur(texte: string): Promise<void> {
  try {
    await boiteMessage(texte, nomCourt, 'error');
  } catch {
    /* a box that cannot be shown is let go */
  }
}

async function boite(cle: string, fallback: string, valeurs: Record<string, string>): Promise<void> {
  // No dictionary holds the section "pont": the French text is built here and
  // only filled by the engine when a dictionary does give the key.
  const texte = traduire('pont.' + cle, fallback, valeurs);
  await boiteErreur(texte);
}

const ERREURS = {
  errImportDoc: "Impossible d'enregistrer le document :\n\n",
  errOuvrirDoc: "Impossible d'ouvrir le document.\n\n",
  errOuvrirCoffre: "Impossible d'ouvrir le dossier des documents.\n\n",
  errCorbeille: "Impossible d'envoyer le fichier à la corbeille.\n\n",
  errEcriture: "Échec de l'enregistrement du fichier complet.\n\n",
  errSelecteur: "Impossible d'ouvrir le sélecteur de dossier.\n\n",
} as const;

function boiteErr(cle: keyof typeof ERREURS, e: unknown) {
  const err = texteErreur(e);
  return boite(cle, ERREURS[cle] + err, { err });
}

/** The stored storage root, or the caller's own when it is a non-empty text; absent when empty. */
function avecRacine<T extends Record<string, unknown>>(args: T, propre?: unknown): T & { racine?: string } {
  const racine = typeof propre === 'string' && propre !== '' ? propre : racineCoffre();
  return racine ? { ...args, racine } : args;
}

const liste = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);

/** Addresses refused before any call: only web, mail and phone links leave the interface. */
export const ERREUR_ADRESSE =
  'adresse refusée : seuls les liens web (http, https), de messagerie (mailto) et de téléphone (tel) peuvent être ouverts.';

export async function ouvrirLien(url: string): Promise<void> {
  if (typeof url !== 'string' || url === '') return;
  const adresse = adresseLue(url);
  const autorisee = estLienExterne(adresse);
  if (!estBureau()) {
    if (!autorisee) return;
    try {
      window.open(adresse, '_blank', 'noopener,noreferrer');
    } catch {
      /* no window to open */
    }
    return;
  }
  try {
    if (!autorisee) throw ERREUR_ADRESSE;
    await invoke('ouvrir_lien', { url: adresse });
  } catch (e) {
    const err = texteErreur(e);
    await boite('errLien', "Impossible d'ouvrir le lien :\n" + url + '\n\n' + err, { url, err });
  }
}

export async function importerDocument(source: string, sousDossier: string, nomCible: string): Promise<unknown> {
  if (!estBureau()) return null;
  try {
    return await invoke('importer_document', avecRacine({ source, sousDossier, nomCible }));
  } catch (e) {
    await boiteErr('errImportDoc', e);
    return null;
  }
}

export async function ouvrirDocument(sousDossier: string, nom: string): Promise<void> {
  if (!estBureau()) return;
  try {
    await invoke('ouvrir_document', avecRacine({ sousDossier, nom }));
  } catch (e) {
    await boiteErr('errOuvrirDoc', e);
  }
}

export async function listerDocumentsCoffre(sousDossier: string, racine?: string): Promise<string[]> {
  if (!estBureau()) return [];
  try {
    return liste(await invoke('lister_documents_coffre', avecRacine({ sousDossier }, racine))) as string[];
  } catch {
    return [];
  }
}

export async function cheminCoffre(sousDossier: string): Promise<string> {
  if (!estBureau()) return '';
  try {
    const r = await invoke('chemin_coffre', avecRacine({ sousDossier }));
    return typeof r === 'string' ? r : '';
  } catch {
    return '';
  }
}

export async function ouvrirCoffre(sousDossier: string): Promise<void> {
  if (!estBureau()) return;
  try {
    await invoke('ouvrir_coffre', avecRacine({ sousDossier }));
  } catch (e) {
    await boiteErr('errOuvrirCoffre', e);
  }
}

export async function corbeilleDocument(sousDossier: string, nom: string): Promise<boolean> {
  if (!estBureau()) return false;
  try {
    await invoke('corbeille_document', avecRacine({ sousDossier, nom }));
    return true;
  } catch (e) {
    await boiteErr('errCorbeille', e);
    return false;
  }
}

export async function lireDocumentCoffre(sousDossier: string, nom: string, racine?: string): Promise<Uint8Array | null> {
  if (!estBureau()) return null;
  try {
    return versOctets(await invoke('lire_document_coffre', avecRacine({ sousDossier, nom }, racine)));
  } catch {
    return null;
  }
}

export async function ecrireDocumentCoffre(
  sousDossier: string,
  nom: string,
  octets: ArrayLike<number> | ArrayBuffer | ArrayBufferView,
  racine?: string,
): Promise<string | null> {
  if (!estBureau()) return null;
  try {
    const o = enOctets(octets);
    if (!o) return null;
    // The bytes travel as the raw body (a list of numbers would cost the native side
    // dozens of times the file), the named values in one header.
    const valeurs = encodeURIComponent(JSON.stringify(avecRacine({ sousDossier, nom }, racine)));
    const r = await invoke('ecrire_document_coffre', o, { headers: { 'x-vor-arguments': valeurs } });
    return typeof r === 'string' && r !== '' ? r : nom;
  } catch {
    return null;
  }
}

export async function renommerCoffre(ancien: string, nouveau: string): Promise<void> {
  if (!estBureau()) return;
  try {
    await invoke('renommer_coffre', avecRacine({ ancien, nouveau }));
  } catch {
    /* silent */
  }
}

export async function migrerCoffreParId(id: string, cleCible: string, ancienLibelle?: string | null): Promise<void> {
  if (!estBureau()) return;
  try {
    await invoke(
      'migrer_coffre_par_id',
      avecRacine({ id, cleCible, ancienLibelle: typeof ancienLibelle === 'string' && ancienLibelle !== '' ? ancienLibelle : null }),
    );
  } catch {
    /* silent */
  }
}

export async function retrouverCoffres(): Promise<string[]> {
  if (!estBureau()) return [];
  try {
    return liste(await invoke('retrouver_coffres')) as string[];
  } catch {
    return [];
  }
}

export async function marquerDossierSauvegarde(chemin: string): Promise<boolean> {
  if (!estBureau() || !chemin) return false;
  try {
    await invoke('marquer_dossier_sauvegarde', { chemin });
    return true;
  } catch {
    return false;
  }
}

export async function dossierExiste(chemin: string): Promise<boolean> {
  if (!estBureau() || !chemin) return false;
  try {
    return (await invoke('dossier_existe', { chemin })) === true;
  } catch {
    return false;
  }
}

export async function elaguerGenerations(
  dossier: string,
  prefixe: string,
  garderRecentes: number,
  garderJours: number,
): Promise<number> {
  if (!estBureau()) return 0;
  try {
    const r = await invoke('elaguer_generations', { dossier, prefixe, garderRecentes, garderJours });
    return typeof r === 'number' ? r : 0;
  } catch {
    return 0;
  }
}

export interface EntreeGeneration {
  fichier: string;
  id: string;
  nom: string;
  stamp: string;
  octets: number;
}

export async function listerGenerations(dossier: string): Promise<EntreeGeneration[]> {
  if (!estBureau()) return [];
  try {
    return liste(await invoke('lister_generations', { dossier })) as EntreeGeneration[];
  } catch {
    return [];
  }
}

export async function lireGeneration(dossier: string, fichier: string): Promise<Uint8Array | null> {
  if (!estBureau()) return null;
  try {
    const r = await invoke('lire_generation', { dossier, fichier });
    return r === null || r === undefined ? null : versOctets(r);
  } catch {
    return null;
  }
}

export async function ecrireFichier(
  chemin: string,
  octets: ArrayLike<number> | ArrayBuffer | ArrayBufferView | string,
  silencieux = false,
): Promise<boolean> {
  if (!estBureau()) return false;
  try {
    const corps = enOctets(octets);
    // Never write a file made of something else than its bytes (an empty or wrapped-around copy).
    if (!corps) throw 'les données à écrire ne sont pas une suite d’octets';
    await invoke('ecrire_fichier', corps, { headers: { 'x-vor-chemin': encodeURIComponent(chemin) } });
    return true;
  } catch (e) {
    if (silencieux !== true) await boiteErr('errEcriture', e);
    return false;
  }
}

export async function choisirDossierDocuments(titre?: string): Promise<string | null> {
  if (!estBureau()) return null;
  try {
    const r = await choisirDossier(
      titre || traduire('pont.titreChoisirDossier', "Choisir l'emplacement des documents"),
    );
    return typeof r === 'string' && r.trim() !== '' ? r : null;
  } catch (e) {
    await boiteErr('errSelecteur', e);
    return null;
  }
}

let interceptionInstallee = false;
/** Installs the link interception; called once by the interface start. */
export function intercepterLiens(): void {
  if (interceptionInstallee) return;
  interceptionInstallee = installerInterception(ouvrirLien, estBureau);
}
