// Backup of every dossier into the backup folder: one library-variant archive
// (a generation) per dossier that changed, its documents copied beside it,
// then the dossier's older generations pruned.

import {
  LIMITE_OCTETS,
  horodatage,
  idFichier,
  jourLocal,
  lireDossierComplet,
  personneFichier,
  zipBibliotheque,
  type FicheDocument,
} from '../formats/archive';
import { crc32 } from '../formats/zip';
import {
  dossierExiste,
  ecrireDocumentCoffre,
  ecrireFichier,
  elaguerGenerations,
  estBureau,
  libelleCoffre,
  lireDocumentCoffre,
  listerDocumentsCoffre,
  listerGenerations,
  marquerDossierSauvegarde,
  migrerCoffreParId,
  nomDossierCoffre,
  type Dossier,
} from '../formats/appuis';
import {
  choisirDossierSauvegarde,
  dossierDocumentsSauvegarde,
  dossierSauvegarde,
  lireTraces,
  noterTrace,
  sansSeparateurFinal,
  signalerDossierIntrouvable,
} from './dossier';

export const GARDER_RECENTES = 30;
export const GARDER_JOURS = 120;

const texte = (v: unknown) => (v == null ? '' : String(v));
const libelleDe = (d: Dossier | null | undefined) => texte(d?.libelle) || texte(d?.id) || '?';

/** Pruning prefix of a dossier's generations. */
export function prefixeGeneration(dossier: Dossier): string {
  return `__${idFichier(dossier)}__`;
}

/** File name of a new generation of the dossier at the given time. */
export function nomGeneration(dossier: Dossier, date: Date = new Date()): string {
  return `${personneFichier(dossier)}${prefixeGeneration(dossier)}${horodatage(date)}.zip`;
}

/** Fingerprint of a generation: CRC-32 of its manifest without the date; empty when unreadable. */
export function empreinteSauvegarde(archive: Uint8Array): string {
  try {
    const { manifeste } = lireDossierComplet(archive);
    const { date: _date, ...reste } = manifeste;
    return String(crc32(new TextEncoder().encode(JSON.stringify(reste))));
  } catch {
    return '';
  }
}

/**
 * Prunes one dossier's generations, unless the native pruning would take a file
 * that the listing shows to belong to another dossier (a name left by an
 * earlier version whose parts hold "__"): then nothing is pruned.
 */
export async function elaguerDossier(dossier: string, d: Dossier): Promise<number> {
  const prefixe = prefixeGeneration(d);
  const id = idFichier(d);
  const generations = await listerGenerations(dossier);
  if (generations.some((g) => typeof g?.fichier === 'string' && g.fichier.includes(prefixe) && g.id !== id)) return 0;
  return elaguerGenerations(dossier, prefixe, GARDER_RECENTES, GARDER_JOURS);
}

export type ResultatSauvegarde =
  | { ok: false; raison: 'web' | 'non-configure' | 'introuvable' }
  | {
      ok: true;
      ecrits: number;
      echecs: string[];
      manquants: { dossier: string; docs: string[] }[];
      volumineux: string[];
    };

interface Tour {
  ecrits: number;
  echecs: string[];
  manquants: { dossier: string; docs: string[] }[];
  volumineux: string[];
  inchanges: number;
}

async function sauvegarderUn(F: string, d: Dossier, version: string | undefined, silencieux: boolean, tour: Tour): Promise<void> {
  const sous = nomDossierCoffre(d);
  const racineCopie = dossierDocumentsSauvegarde(F);
  await migrerCoffreParId(texte(d.id), sous, libelleCoffre(d));
  const manquants: string[] = [];
  const fiches: FicheDocument[] = [];
  let copieEchouee = false;
  for (const nom of await listerDocumentsCoffre(sous)) {
    const octets = await lireDocumentCoffre(sous, nom);
    if (!octets || octets.length === 0) {
      manquants.push(nom);
      continue;
    }
    const fin = await ecrireDocumentCoffre(sous, nom, octets, racineCopie);
    if (fin == null) {
      copieEchouee = true;
      manquants.push(nom);
      continue;
    }
    const fiche: FicheDocument = { nom, taille: octets.length, empreinte: crc32(octets) };
    if (fin !== nom) fiche.fichier = fin;
    fiches.push(fiche);
  }

  const archive = zipBibliotheque(d, fiches, version);
  if (archive.length > LIMITE_OCTETS) {
    tour.volumineux.push(libelleDe(d));
    return;
  }
  const empreinte = empreinteSauvegarde(archive);
  const jour = jourLocal();
  const id = texte(d.id);
  const trace = lireTraces()[id];
  // Unchanged only when the same content went to this very folder today: after
  // the folder changes, every dossier is written to the new one.
  if (!copieEchouee && empreinte !== '' && trace && trace.empreinte === empreinte && trace.jour === jour && trace.dossier === F) {
    tour.inchanges++;
    return;
  }
  if (!(await ecrireFichier(`${F}/${nomGeneration(d)}`, archive, silencieux))) {
    tour.echecs.push(libelleDe(d));
    return;
  }
  tour.ecrits++;
  noterTrace(id, { empreinte, jour, dossier: F });
  // After a failed copy the older, complete generations stay.
  if (!copieEchouee) await elaguerDossier(F, d);
  if (manquants.length) tour.manquants.push({ dossier: libelleDe(d), docs: manquants });
}

async function boucle(F: string, dossiers: readonly Dossier[], version: string | undefined, silencieux: boolean): Promise<Tour> {
  const tour: Tour = { ecrits: 0, echecs: [], manquants: [], volumineux: [], inchanges: 0 };
  await marquerDossierSauvegarde(F);
  for (const d of dossiers) {
    try {
      await sauvegarderUn(F, d, version, silencieux, tour);
    } catch {
      tour.echecs.push(d ? libelleDe(d) : '?');
    }
  }
  return tour;
}

const resultat = (t: Tour): ResultatSauvegarde => ({
  ok: true,
  ecrits: t.ecrits,
  echecs: t.echecs,
  manquants: t.manquants,
  volumineux: t.volumineux,
});

async function relocaliser(ancien: string, dossiers: readonly Dossier[], version: string | undefined): Promise<ResultatSauvegarde> {
  await signalerDossierIntrouvable(ancien);
  const nouveau = await choisirDossierSauvegarde();
  if (!nouveau) return { ok: false, raison: 'introuvable' };
  return resultat(await boucle(sansSeparateurFinal(nouveau), dossiers, version, false));
}

/** Backs up every non-sample dossier into the backup folder. */
export async function sauvegarderTout(dossiers: readonly Dossier[], version?: string): Promise<ResultatSauvegarde> {
  if (!estBureau()) return { ok: false, raison: 'web' };
  const stocke = dossierSauvegarde();
  if (!stocke) return { ok: false, raison: 'non-configure' };
  const F = sansSeparateurFinal(stocke);
  const reels = (dossiers ?? []).filter((d) => d && !d.demo);
  if (!reels.length) {
    await marquerDossierSauvegarde(F);
    return { ok: true, ecrits: 0, echecs: [], manquants: [], volumineux: [] };
  }
  // The document copies create the folders they need; a backup folder that was
  // moved or deleted would be silently recreated by them, so it is looked for first.
  if (!(await dossierExiste(F))) return relocaliser(stocke, reels, version);
  const tour = await boucle(F, reels, version, true);
  const aEcrire = reels.length - tour.volumineux.length - tour.inchanges;
  if (aEcrire > 0 && tour.ecrits === 0 && !(await dossierExiste(F))) return relocaliser(stocke, reels, version);
  return resultat(tour);
}
