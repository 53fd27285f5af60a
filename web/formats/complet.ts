// Complete-dossier export and import: one dossier with its documents to a file,
// every dossier into a folder, and the reading of a complete-dossier file
// (the library variant fetches its documents from the backup folder).

import {
  LIMITE_OCTETS,
  ERREURS_DOSSIER,
  horodatage,
  idFichier,
  lireDossierComplet,
  nomFichierPropre,
  nomPersonne,
  verifierPiece,
  zipDossierComplet,
  type DocumentArchive,
  type FicheDocument,
  type Manifeste,
} from './archive';
import {
  choisirDossier,
  choisirEnregistrement,
  ecrireDocumentCoffre,
  ecrireFichier,
  estBureau,
  libelleCoffre,
  lireDocumentCoffre,
  lireOctetsFichier,
  listerDocumentsCoffre,
  migrerCoffreParId,
  nomCourt,
  nomDossierCoffre,
  telecharger,
  traduire,
  type Dossier,
} from './appuis';
import { dossierDocumentsSauvegarde, dossierSauvegarde } from '../backup/dossier';

const texte = (v: unknown) => (v == null ? '' : String(v));
const libelleDe = (d: Dossier | null | undefined) => texte(d?.libelle) || texte(d?.id) || '?';

export interface DossierPrepare {
  bytes: Uint8Array;
  octets: number;
  tropVolumineux: boolean;
  nbDocuments: number;
  manquants: string[];
}

/** Reads a dossier's vault: the documents that read as bytes, and the names that did not. */
export async function lireCoffre(dossier: Dossier): Promise<{ documents: DocumentArchive[]; manquants: string[] }> {
  const documents: DocumentArchive[] = [];
  const manquants: string[] = [];
  if (!estBureau()) return { documents, manquants };
  const sous = nomDossierCoffre(dossier);
  await migrerCoffreParId(texte(dossier.id), sous, libelleCoffre(dossier));
  for (const nom of await listerDocumentsCoffre(sous)) {
    const octets = await lireDocumentCoffre(sous, nom);
    if (octets && octets.length > 0) documents.push({ nom, octets });
    else manquants.push(nom);
  }
  return { documents, manquants };
}

export async function preparerDossierComplet(dossier: Dossier, version?: string): Promise<DossierPrepare> {
  const { documents, manquants } = await lireCoffre(dossier);
  const bytes = zipDossierComplet(dossier, documents, version);
  return { bytes, octets: bytes.length, tropVolumineux: bytes.length > LIMITE_OCTETS, nbDocuments: documents.length, manquants };
}

export function nomFichierDossierComplet(dossier: Dossier, nbDocuments: number, date: Date = new Date()): string {
  return `${nomPersonne(dossier)}_dossier-complet_${horodatage(date)}_${nbDocuments}-doc${nbDocuments > 1 ? 's' : ''}.zip`;
}

export type ResultatExportComplet =
  | { annule: true; ok?: undefined }
  | { ok: true; nbDocuments: number; manquants: string[]; tropVolumineux: boolean; web?: true }
  | { ok: false };

export async function exporterDossierComplet(dossier: Dossier, version?: string): Promise<ResultatExportComplet> {
  try {
    const p = await preparerDossierComplet(dossier, version);
    const nom = nomFichierDossierComplet(dossier, p.nbDocuments);
    const resume = { nbDocuments: p.nbDocuments, manquants: p.manquants, tropVolumineux: p.tropVolumineux };
    if (!estBureau()) {
      telecharger(p.bytes, nom, 'application/zip');
      return { ok: true, ...resume, web: true };
    }
    const chemin = await choisirEnregistrement(nom, {
      name: traduire('station.filtreDossierComplet', `Dossier complet ${nomCourt}`),
      extensions: ['zip'],
    });
    if (!chemin) return { annule: true };
    return (await ecrireFichier(chemin, p.bytes)) ? { ok: true, ...resume } : { ok: false };
  } catch {
    return { ok: false };
  }
}

export interface PieceAbimee {
  nom: string;
  cause: 'taille' | 'empreinte';
}

export interface DossierImporte {
  dossier: Dossier;
  documents: DocumentArchive[];
  manifeste: Manifeste;
  bibliotheque: boolean;
  piecesManquantes: string[];
  piecesAbimees: PieceAbimee[];
}

/**
 * Checks the documents of a complete dossier against its manifest: a document
 * whose size or fingerprint differs from what was recorded is left out, and a
 * recorded one that the archive lacks is reported missing.
 */
export function verifierDocumentsArchive(manifeste: Manifeste, documents: readonly DocumentArchive[]) {
  const fiches = Array.isArray(manifeste.documents) ? manifeste.documents : [];
  // Several documents may share a name inside the archive (names are cut and
  // cleaned): each name keeps its entries in order, matched one by one.
  const parNom = new Map<string, Partial<FicheDocument>[]>();
  for (const f of fiches) {
    if (!f || typeof f.nom !== 'string') continue;
    const cle = nomFichierPropre(f.nom);
    parNom.set(cle, [...(parNom.get(cle) ?? []), f]);
  }
  const gardes: DocumentArchive[] = [];
  const piecesAbimees: PieceAbimee[] = [];
  for (const d of documents) {
    const file = parNom.get(d.nom);
    const etat = verifierPiece(file?.shift(), d.octets);
    if (etat === 'taille' || etat === 'empreinte') piecesAbimees.push({ nom: d.nom, cause: etat });
    else gardes.push(d);
  }
  const piecesManquantes = [...parNom.values()].flat().map((f) => f.nom as string);
  return { documents: gardes, piecesManquantes, piecesAbimees };
}

export async function importerDossierComplet(fichier: Blob): Promise<DossierImporte> {
  if (fichier.size === 0) throw new Error(ERREURS_DOSSIER.vide);
  if (fichier.size > LIMITE_OCTETS) throw new Error(ERREURS_DOSSIER.volumineux);
  let octets: Uint8Array;
  try {
    octets = await lireOctetsFichier(fichier);
  } catch {
    throw new Error(traduire('station.errLectureFichier', 'Impossible de lire le fichier.'));
  }
  const lu = lireDossierComplet(octets);
  if (lu.bibliotheque) {
    const r = await restaurerPiecesBibliotheque(lu.dossier, lu.fiches);
    return { dossier: lu.dossier, manifeste: lu.manifeste, bibliotheque: true, ...r };
  }
  return { dossier: lu.dossier, manifeste: lu.manifeste, bibliotheque: false, ...verifierDocumentsArchive(lu.manifeste, lu.documents) };
}

export interface PiecesBibliotheque {
  documents: DocumentArchive[];
  piecesManquantes: string[];
  piecesAbimees: PieceAbimee[];
  raison?: 'web' | 'sans-dossier';
}

export async function restaurerPiecesBibliotheque(
  dossier: Dossier,
  fiches: readonly Partial<FicheDocument>[],
  dossierSauve?: string | null,
): Promise<PiecesBibliotheque> {
  const liste = (Array.isArray(fiches) ? fiches : []).filter((f) => f && typeof f.nom === 'string' && f.nom !== '');
  const noms = liste.map((f) => f.nom as string);
  if (!estBureau()) return { documents: [], piecesManquantes: noms, piecesAbimees: [], raison: 'web' };
  const dossierChoisi = dossierSauve || dossierSauvegarde();
  if (!dossierChoisi) return { documents: [], piecesManquantes: noms, piecesAbimees: [], raison: 'sans-dossier' };
  const racine = dossierDocumentsSauvegarde(dossierChoisi);
  const sous = nomDossierCoffre(dossier);
  const documents: DocumentArchive[] = [];
  const piecesManquantes: string[] = [];
  const piecesAbimees: PieceAbimee[] = [];
  for (const f of liste) {
    const nom = f.nom as string;
    const octets = await lireDocumentCoffre(sous, texte(f.fichier) || nom, racine);
    const etat = verifierPiece(f, octets);
    if (etat === 'ok') documents.push({ nom, octets: octets as Uint8Array });
    else if (etat === 'absente') piecesManquantes.push(nom);
    else piecesAbimees.push({ nom, cause: etat });
  }
  return { documents, piecesManquantes, piecesAbimees };
}

export interface ResultatRestauration {
  ok: number;
  echecs: string[];
  renommes: { avant: string; apres: string }[];
}

export async function restaurerPiecesCoffre(sousDossier: string, documents: readonly DocumentArchive[]): Promise<ResultatRestauration> {
  const r: ResultatRestauration = { ok: 0, echecs: [], renommes: [] };
  if (!estBureau() || !documents?.length) return r;
  for (const d of documents) {
    const fin = await ecrireDocumentCoffre(sousDossier, d.nom, d.octets);
    if (fin == null) {
      r.echecs.push(d.nom);
      continue;
    }
    r.ok++;
    if (fin !== d.nom) r.renommes.push({ avant: d.nom, apres: fin });
  }
  return r;
}

export function listeRenommes(paires: readonly { avant: string; apres: string }[]): string {
  const noms = (paires ?? []).map((p) => p.apres);
  if (noms.length <= 3) return noms.join(', ');
  const reste = noms.length - 3;
  return `${noms.slice(0, 3).join(', ')} et ${reste} autre${reste > 1 ? 's' : ''}`;
}

/**
 * Warning appended to a load message when documents are missing or arrived
 * damaged. Said for a complete dossier as well as for the library variant:
 * the documents of either are checked against the manifest.
 */
export function messagePiecesBibliotheque(r: Pick<DossierImporte, 'piecesManquantes' | 'piecesAbimees'> | null | undefined): string {
  const manquantes = r?.piecesManquantes?.length ?? 0;
  const abimees = r?.piecesAbimees?.length ?? 0;
  if (!manquantes && !abimees) return '';
  let m = '\n⚠ Attention : cette sauvegarde ne contient pas la totalité de vos documents.\n\n';
  if (manquantes) {
    m +=
      `· ${manquantes} ${manquantes > 1 ? 'documents sont introuvables' : 'document est introuvable'}` +
      ' dans le dossier de sauvegarde. Si vos fichiers sont sur un cloud, laissez-le finir de se synchroniser, puis rechargez.\n';
  }
  if (abimees) {
    m +=
      `· ${abimees} ${abimees > 1 ? 'documents sont arrivés abîmés' : 'document est arrivé abîmé'}` +
      " (leur contenu ne correspond pas à ce qui avait été enregistré). Ils n'ont pas été restaurés, pour ne pas remplacer un fichier correct par un fichier corrompu.\n";
  }
  m += '\nVos données, elles, sont complètes. Les documents d\'origine restent là où ils étaient.';
  return m;
}

export function ressembleZip(t: unknown): boolean {
  return typeof t === 'string' && t.startsWith('PK');
}

// --- export of every dossier ----------------------------------------------------

export type ResultatExportTout =
  | { ok: false; raison?: 'web' | 'vide'; annule?: undefined }
  | { annule: true; ok?: undefined }
  | {
      ok: true;
      total: number;
      ecrits: number;
      echecs: string[];
      manquants: { dossier: string; docs: string[] }[];
      volumineux: string[];
    };

/** File names of an export of all: one per dossier, never the same name twice (letter case ignored). */
export function nomsExportTout(dossiers: readonly Dossier[]): string[] {
  const pris = new Set<string>();
  return dossiers.map((d) => {
    const base = `${nomPersonne(d)}__${idFichier(d)}`;
    let nom = `${base}.zip`;
    for (let i = 2; pris.has(nom.toLowerCase()); i++) nom = `${base}_${i}.zip`;
    pris.add(nom.toLowerCase());
    return nom;
  });
}

export async function exporterTousVers(
  dossiers: readonly Dossier[],
  dossier: string,
  version?: string,
  silencieux = false,
): Promise<Extract<ResultatExportTout, { ok: true }>> {
  const liste = (dossiers ?? []).filter((d) => d && !d.demo);
  const noms = nomsExportTout(liste);
  const base = dossier.replace(/[\\/]+$/, '');
  const r = { ok: true as const, total: liste.length, ecrits: 0, echecs: [] as string[], manquants: [] as { dossier: string; docs: string[] }[], volumineux: [] as string[] };
  for (let i = 0; i < liste.length; i++) {
    const d = liste[i];
    try {
      const p = await preparerDossierComplet(d, version);
      if (await ecrireFichier(`${base}/${noms[i]}`, p.bytes, silencieux)) {
        r.ecrits++;
        if (p.manquants.length) r.manquants.push({ dossier: libelleDe(d), docs: p.manquants });
        if (p.tropVolumineux) r.volumineux.push(libelleDe(d));
      } else {
        r.echecs.push(libelleDe(d));
      }
    } catch {
      r.echecs.push(d ? libelleDe(d) : '?');
    }
  }
  return r;
}

export async function exporterTout(dossiers: readonly Dossier[], version?: string): Promise<ResultatExportTout> {
  if (!estBureau()) return { ok: false, raison: 'web' };
  const liste = (dossiers ?? []).filter((d) => d && !d.demo);
  if (!liste.length) return { ok: false, raison: 'vide' };
  let dossier: string | null;
  try {
    dossier = await choisirDossier(traduire('station.titreExportTout', 'Où exporter tous les dossiers complets ?'));
  } catch {
    return { ok: false };
  }
  if (!dossier) return { annule: true };
  return exporterTousVers(liste, dossier, version, false);
}
