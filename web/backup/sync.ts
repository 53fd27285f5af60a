// Synchronisation through the backup folder: the newest generation of each
// dossier found there is set beside the dossier of this computer and classed.
// Only a version that is newer and holds at least as much ("la-bas"), or a
// dossier this computer lacks ("absent-ici"), may be taken; nothing is written
// here, the taking goes through the application's complete-dossier loader.
/* eslint-disable @typescript-eslint/no-explicit-any */

import { appauvrirait, comparerVersions, lireTombes } from '../store';
import { normaliserDossier } from '../model';
import { lireDossierComplet } from '../formats/archive';
import { lireGeneration, listerGenerations, type EntreeGeneration } from '../bridge';
import { lireTraces, sansSeparateurFinal } from './dossier';

type Dossier = Record<string, any>;

export type EtatSync =
  | 'la-bas'
  | 'absent-ici'
  | 'appauvrirait'
  | 'meme-date-autre-contenu'
  | 'indecidable'
  | 'ici'
  | 'identique';

/** Sort order of the states, their label key and their colour. */
export const ETATS_SYNC: Readonly<Record<EtatSync, { rang: number; cle: string; couleur: string }>> = {
  'la-bas': { rang: 0, cle: 'sync.etatLaBas', couleur: 'var(--blue, #1d4ed8)' },
  'absent-ici': { rang: 1, cle: 'sync.etatAbsent', couleur: 'var(--green, #15803d)' },
  appauvrirait: { rang: 2, cle: 'sync.etatAppauvrit', couleur: 'var(--amber, #b45309)' },
  'meme-date-autre-contenu': { rang: 3, cle: 'sync.etatMemeDate', couleur: 'var(--amber, #b45309)' },
  indecidable: { rang: 4, cle: 'sync.etatIndecidable', couleur: 'var(--faint, #5b6472)' },
  ici: { rang: 5, cle: 'sync.etatIci', couleur: 'var(--faint, #5b6472)' },
  identique: { rang: 6, cle: 'sync.etatIdentique', couleur: 'var(--faint, #5b6472)' },
};

export const peutPrendre = (e: EtatSync) => e === 'la-bas' || e === 'absent-ici';

const estObjet = (v: unknown): v is Dossier => !!v && typeof v === 'object' && !Array.isArray(v);
const texte = (v: unknown) => (v == null ? '' : String(v));
const dateLisible = (d: Dossier) => {
  const m = d.dateModif;
  return m !== undefined && m !== null && m !== '' && Number.isFinite(Date.parse(String(m)));
};

/** JSON text of a value with the members of every object in name order. */
function canonique(v: unknown): string {
  if (Array.isArray(v)) return '[' + v.map((x) => (x === undefined ? 'null' : canonique(x))).join(',') + ']';
  if (estObjet(v)) {
    const cles = Object.keys(v)
      .filter((k) => v[k] !== undefined)
      .sort();
    return '{' + cles.map((k) => JSON.stringify(k) + ':' + canonique(v[k])).join(',') + '}';
  }
  return JSON.stringify(v) ?? 'null';
}

/**
 * The contents of a dossier as one text, after the model's normalisation and
 * with members in name order: two versions have the same contents exactly when
 * these texts are equal, whatever the order in which their members were written
 * or the defaults that one of them lacks.
 */
export function empreinteContenu(d: unknown): string {
  return estObjet(d) ? canonique(commeCharge(d)) : '';
}

/** A dossier as the loader would store it (the model's normalisation fills the defaults it lacks). */
function commeCharge(d: Dossier): Dossier {
  try {
    return normaliserDossier(d) as Dossier;
  } catch {
    return d;
  }
}

/**
 * State of one dossier: the version here (or none) against the one read from
 * the backup. Both are compared as the application holds them, normalised: a
 * version written without some defaults is not poorer for lacking them.
 */
export function etatSync(local: Dossier | null | undefined, distant: unknown): EtatSync {
  if (!estObjet(distant)) return 'indecidable';
  if (!estObjet(local)) return dateLisible(distant) ? 'absent-ici' : 'indecidable';
  const la = commeCharge(distant);
  const ici = commeCharge(local);
  switch (comparerVersions(la, ici)) {
    case 'inconnu':
      return 'indecidable';
    case 'cible-plus-recente':
      return 'ici';
    case 'egal':
      // Same date and revision: said identical only when the contents are the
      // same, not merely the counts (an amount changed on each side keeps them).
      if (appauvrirait(la, ici) || appauvrirait(ici, la)) return 'meme-date-autre-contenu';
      return canonique(la) === canonique(ici) ? 'identique' : 'meme-date-autre-contenu';
    default:
      return appauvrirait(la, ici) ? 'appauvrirait' : 'la-bas';
  }
}

export interface LigneSync {
  id: string;
  nom: string;
  etat: EtatSync;
  generation: EntreeGeneration;
  distant: Dossier;
  local: Dossier | null;
  /**
   * The dossier was backed up from this computer and is no longer here: it was
   * deleted here, though its tombstone has since been dropped. It may be taken,
   * but it is not ticked for the user.
   */
  supprimeIci: boolean;
}

export interface ComparaisonSync {
  lignes: LigneSync[];
  aRecuperer: number;
  illisibles: string[];
  /** Generations left aside because their dossier was deleted here. */
  ecartes: number;
}

const nomGenerationAffiche = (g: EntreeGeneration) => texte(g?.nom) || texte(g?.fichier);

/** For each id, the entry with the greatest stamp, in order of first appearance of the id. */
export function plusRecentesParId(entrees: readonly EntreeGeneration[] | null | undefined): EntreeGeneration[] {
  const parId = new Map<string, EntreeGeneration>();
  for (const g of Array.isArray(entrees) ? entrees : []) {
    if (!g || typeof g !== 'object') continue;
    const id = texte(g.id);
    const stamp = texte(g.stamp);
    if (!id || !stamp) continue;
    const deja = parId.get(id);
    if (!deja || stamp > texte(deja.stamp)) parId.set(id, g);
  }
  return [...parId.values()];
}

/** Generations read at the same time while comparing. */
export const LECTURES_EN_VOL = 4;

export interface SourcesComparaison {
  /** Ids deleted on this computer (tombstones). */
  tombes?: ReadonlySet<string>;
  /** Ids of the dossiers ever backed up from this computer. */
  sauvegardesIci?: ReadonlySet<string>;
}

/**
 * Compares the newest generation of each id with the local dossiers. `lire`
 * gives the dossier held by a generation; null, a non-object or a failure makes
 * the generation unreadable: it is named, never offered.
 */
export async function comparerSauvegarde(
  generations: readonly EntreeGeneration[],
  locaux: readonly (Dossier | null | undefined)[],
  lire: (g: EntreeGeneration) => Promise<unknown> | unknown,
  sources: SourcesComparaison | ReadonlySet<string> = {},
): Promise<ComparaisonSync> {
  const { tombes = new Set<string>(), sauvegardesIci = new Set<string>() } =
    sources instanceof Set ? { tombes: sources as ReadonlySet<string> } : (sources as SourcesComparaison);
  const reels = (Array.isArray(locaux) ? locaux : []).filter((d): d is Dossier => estObjet(d) && d.demo !== true && !!d.id);
  const parId = new Map<string, Dossier>();
  for (const d of reels) if (!parId.has(String(d.id))) parId.set(String(d.id), d);

  const lignes: LigneSync[] = [];
  const illisibles: string[] = [];
  let ecartes = 0;
  // A few reads are kept in flight (each waits on the native side in turn, the
  // page parses one while the next is fetched); the results keep the listing's order.
  const aLire = generations.filter((g) => {
    const idEntree = texte(g?.id);
    if (idEntree && tombes.has(idEntree) && !parId.has(idEntree)) {
      ecartes++;
      return false;
    }
    return true;
  });
  const lus: unknown[] = new Array(aLire.length).fill(null);
  let suivant = 0;
  const lecteur = async () => {
    while (suivant < aLire.length) {
      const i = suivant++;
      try {
        lus[i] = await lire(aLire[i]);
      } catch {
        lus[i] = null;
      }
    }
  };
  await Promise.all(Array.from({ length: Math.min(LECTURES_EN_VOL, aLire.length) }, lecteur));
  for (let k = 0; k < aLire.length; k++) {
    const g = aLire[k];
    const idEntree = texte(g?.id);
    const distant = lus[k];
    if (!estObjet(distant)) {
      illisibles.push(nomGenerationAffiche(g));
      continue;
    }
    // The entry's id is the dossier's id reduced for a file name: the dossier's own id decides.
    const id = texte(distant.id) || idEntree;
    const local = parId.get(id) ?? null;
    if (!local && tombes.has(id)) {
      ecartes++;
      continue;
    }
    const etat = etatSync(local, distant);
    const libelleLocal = texte(local?.libelle).trim();
    lignes.push({
      id,
      nom: libelleLocal || texte(g?.nom) || texte(g?.fichier),
      etat,
      generation: g,
      distant,
      local,
      supprimeIci: !local && sauvegardesIci.has(id),
    });
  }
  const collator = new Intl.Collator(undefined, { sensitivity: 'base' });
  lignes.sort((a, b) => ETATS_SYNC[a.etat].rang - ETATS_SYNC[b.etat].rang || collator.compare(a.nom, b.nom));
  return { lignes, aRecuperer: lignes.filter((l) => peutPrendre(l.etat)).length, illisibles, ecartes };
}

/** The rows ticked after a search: those that can be taken, but not a dossier deleted here. */
export function cochesInitiales(lignes: readonly LigneSync[]): Set<string> {
  return new Set(lignes.filter((l) => peutPrendre(l.etat) && !l.supprimeIci).map((l) => l.id));
}

/** The dossier held by a generation of the backup folder, or null when it cannot be read. */
export async function lireDossierGeneration(dossier: string, g: EntreeGeneration): Promise<Dossier | null> {
  const octets = await lireGeneration(dossier, texte(g?.fichier));
  if (!octets || octets.length === 0) return null;
  try {
    const d = lireDossierComplet(octets).dossier;
    return estObjet(d) ? d : null;
  } catch {
    return null;
  }
}

/** Lists the backup folder and compares its newest generations with the local dossiers. */
export async function chercherSynchro(dossier: string, locaux: readonly (Dossier | null | undefined)[]): Promise<ComparaisonSync> {
  const F = sansSeparateurFinal(String(dossier ?? ''));
  const entrees = F ? await listerGenerations(F) : [];
  let tombes: ReadonlySet<string> = new Set();
  try {
    tombes = lireTombes();
  } catch {
    /* no tombstones readable: none */
  }
  const sauvegardesIci = new Set(Object.keys(lireTraces()));
  return comparerSauvegarde(plusRecentesParId(entrees), locaux, (g) => lireDossierGeneration(F, g), { tombes, sauvegardesIci });
}
