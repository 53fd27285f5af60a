// What the archive, export and backup code needs from the rest of the
// interface, gathered in one place: the bridge to the native commands, the
// shell's dialog and file services, the dossier model, the translation lookup
// and the brand's short name. Until the owning modules land, the pieces below
// are small local stand-ins written against the same names.

import { invoke, ipc } from '../bridge/coquille';

export type Dossier = Record<string, any>;

// --- brand and translation --------------------------------------------------

export const nomCourt = 'Oravelis';

export function traduire(_cle: string, texte: string, _valeurs?: Record<string, unknown>): string {
  return texte;
}

// --- model ----------------------------------------------------------------

export function normaliserDossier(d: Dossier): Dossier {
  return JSON.parse(JSON.stringify(d ?? {}));
}

/** Schema check of a dossier: "format" (not a dossier) or "futur" (written by a newer version). */
export function verifierSchemaDossier(d: unknown): { ok: true } | { ok: false; raison: 'format' | 'futur' } {
  if (!d || typeof d !== 'object' || Array.isArray(d) || !('profil' in d)) return { ok: false, raison: 'format' };
  const brut = (d as Dossier).schema;
  const majeur = typeof brut === 'number' ? brut : typeof brut === 'string' && brut.trim() !== '' ? Number(brut) : null;
  if (majeur === null || Number.isNaN(majeur)) return { ok: true };
  const additifAbsent = (d as Dossier).schemaAdditif === undefined;
  const m = majeur === 6 && additifAbsent ? 5 : majeur;
  return m > 5 ? { ok: false, raison: 'futur' } : { ok: true };
}

/** Whether a role may enter data in a received share. */
export function peutSaisir(role: string): boolean {
  return ['personne', 'aidant', 'medecin_travail', 'assistant_social'].includes(role);
}

// --- vault folder naming ----------------------------------------------------

export function libelleCoffre(d: Dossier): string {
  const l = d?.libelle == null ? '' : String(d.libelle).trim();
  return l || 'dossier';
}

export function nomDossierCoffre(d: Dossier): string {
  const id = d?.id == null ? '' : String(d.id).replace(/[^A-Za-z0-9_-]/g, '');
  return id ? `${libelleCoffre(d)}__${id}` : libelleCoffre(d);
}

// --- bridge ---------------------------------------------------------------

export function estBureau(): boolean {
  return typeof window !== 'undefined' && ipc() !== undefined;
}

function racineStockee(): string {
  try {
    return (localStorage.getItem('quillane:racine-coffre') ?? '').trim();
  } catch {
    return '';
  }
}

function avecRacine(args: Record<string, unknown>, racine?: string): Record<string, unknown> {
  const r = typeof racine === 'string' && racine !== '' ? racine : racineStockee();
  return r ? { ...args, racine: r } : args;
}

function enOctets(v: unknown): Uint8Array | null {
  if (v instanceof Uint8Array) return v;
  if (v instanceof ArrayBuffer) return new Uint8Array(v);
  if (Array.isArray(v)) return Uint8Array.from(v as number[]);
  return null;
}

export async function listerDocumentsCoffre(sousDossier: string, racine?: string): Promise<string[]> {
  if (!estBureau()) return [];
  try {
    const r = await invoke('lister_documents_coffre', avecRacine({ sousDossier }, racine));
    return Array.isArray(r) ? (r as string[]) : [];
  } catch {
    return [];
  }
}

export async function lireDocumentCoffre(sousDossier: string, nom: string, racine?: string): Promise<Uint8Array | null> {
  if (!estBureau()) return null;
  try {
    return enOctets(await invoke('lire_document_coffre', avecRacine({ sousDossier, nom }, racine)));
  } catch {
    return null;
  }
}

export async function ecrireDocumentCoffre(sousDossier: string, nom: string, octets: Uint8Array, racine?: string): Promise<string | null> {
  if (!estBureau()) return null;
  try {
    const r = await invoke('ecrire_document_coffre', avecRacine({ sousDossier, nom, octets: Array.from(octets) }, racine));
    return typeof r === 'string' && r !== '' ? r : nom;
  } catch {
    return null;
  }
}

export async function migrerCoffreParId(id: string, cleCible: string, ancienLibelle?: string): Promise<void> {
  if (!estBureau()) return;
  try {
    await invoke('migrer_coffre_par_id', avecRacine({ id, cleCible, ancienLibelle: ancienLibelle || null }));
  } catch {
    /* silencieux */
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
    return Boolean(await invoke('dossier_existe', { chemin }));
  } catch {
    return false;
  }
}

export async function elaguerGenerations(dossier: string, prefixe: string, garderRecentes: number, garderJours: number): Promise<number> {
  if (!estBureau()) return 0;
  try {
    const r = await invoke('elaguer_generations', { dossier, prefixe, garderRecentes, garderJours });
    return typeof r === 'number' ? r : 0;
  } catch {
    return 0;
  }
}

export interface Generation {
  fichier: string;
  id: string;
  nom: string;
  stamp: string;
  octets: number;
}

export async function listerGenerations(dossier: string): Promise<Generation[]> {
  if (!estBureau()) return [];
  try {
    const r = await invoke('lister_generations', { dossier });
    return Array.isArray(r) ? (r as Generation[]) : [];
  } catch {
    return [];
  }
}

export async function lireGeneration(dossier: string, fichier: string): Promise<Uint8Array | null> {
  if (!estBureau()) return null;
  try {
    const r = await invoke('lire_generation', { dossier, fichier });
    return r == null ? null : enOctets(r);
  } catch {
    return null;
  }
}

export async function ecrireFichier(chemin: string, octets: Uint8Array, silencieux = false): Promise<boolean> {
  if (!estBureau()) return false;
  try {
    await invoke('ecrire_fichier', octets, { headers: { 'x-vor-chemin': encodeURIComponent(chemin) } });
    return true;
  } catch (e) {
    if (!silencieux) {
      await afficherBoite(`Échec de l'enregistrement du fichier complet.\n\n${texteErreur(e)}`, 'error');
    }
    return false;
  }
}

export function texteErreur(e: unknown): string {
  if (e && typeof e === 'object' && 'message' in e && (e as Error).message) return String((e as Error).message);
  return String(e);
}

// --- shell dialog and file services -----------------------------------------

export async function choisirDossier(titre: string): Promise<string | null> {
  const r = await invoke('plugin:dialog|open', { options: { directory: true, multiple: false, title: titre } });
  return typeof r === 'string' && r !== '' ? r : null;
}

export async function choisirEnregistrement(nomDefaut: string, filtre: { name: string; extensions: string[] }): Promise<string | null> {
  const r = await invoke('plugin:dialog|save', { options: { defaultPath: nomDefaut, filters: [filtre] } });
  return typeof r === 'string' && r !== '' ? r : null;
}

export async function ecrireTexte(chemin: string, texte: string): Promise<void> {
  await invoke('plugin:fs|write_text_file', new TextEncoder().encode(texte), {
    headers: { path: encodeURIComponent(chemin) },
  });
}

/** Message box of the dialog service titled with the brand's short name; an alert outside the shell. */
export async function afficherBoite(texte: string, type: 'warning' | 'error' = 'warning'): Promise<void> {
  try {
    if (estBureau()) {
      await invoke('plugin:dialog|message', { message: texte, title: nomCourt, kind: type });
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
