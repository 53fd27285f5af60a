// Recent-entry lists ("vor:categories") and follow flags ("vor:marques").
/* eslint-disable @typescript-eslint/no-explicit-any */

import { CLE_CATEGORIES, CLE_MARQUES } from './cles';
import { ecrireProtege, lire } from './stockage';

export const NOMS_CATEGORIES = ['docSources', 'docTypes', 'expediteurs', 'accompagnements'] as const;
export type NomCategorie = (typeof NOMS_CATEGORIES)[number];
export type Categories = Record<NomCategorie, string[]>;
export const MAX_ENTREES_CATEGORIE = 100;
export const LONGUEUR_ENTREE = 48;

const estObjet = (v: unknown): v is Record<string, any> => !!v && typeof v === 'object' && !Array.isArray(v);

export function nettoyerEntree(v: unknown): string {
  if (typeof v !== 'string') return '';
  return v.replace(/\s+/g, ' ').trim().slice(0, LONGUEUR_ENTREE).trim();
}

const vides = (): Categories => ({ docSources: [], docTypes: [], expediteurs: [], accompagnements: [] });

function dedoublonner(valeurs: unknown[]): string[] {
  const vus = new Set<string>();
  const sortie: string[] = [];
  for (const v of valeurs) {
    const e = nettoyerEntree(v);
    if (!e) continue;
    const k = e.toLowerCase();
    if (vus.has(k)) continue;
    vus.add(k);
    sortie.push(e);
  }
  return sortie;
}

export function lireCategories(): Categories {
  const listes = vides();
  const brut = lire(CLE_CATEGORIES);
  if (brut === null) return listes;
  let v: unknown;
  try {
    v = JSON.parse(brut);
  } catch {
    return listes;
  }
  if (!estObjet(v)) return listes;
  for (const nom of NOMS_CATEGORIES) {
    listes[nom] = dedoublonner(Array.isArray(v[nom]) ? v[nom] : []).slice(0, MAX_ENTREES_CATEGORIE);
  }
  return listes;
}

const estNomCategorie = (n: unknown): n is NomCategorie =>
  typeof n === 'string' && (NOMS_CATEGORIES as readonly string[]).includes(n);

export function ajouterCategorie(nom: unknown, valeur: unknown): Categories {
  const listes = lireCategories();
  const e = nettoyerEntree(valeur);
  if (!estNomCategorie(nom) || !e) return listes;
  const k = e.toLowerCase();
  if (!listes[nom].some((x) => x.toLowerCase() === k)) {
    listes[nom] = [...listes[nom], e].slice(-MAX_ENTREES_CATEGORIE);
  }
  ecrireProtege(CLE_CATEGORIES, JSON.stringify(listes));
  return listes;
}

export function retirerCategorie(nom: unknown, valeur: unknown): Categories {
  const listes = lireCategories();
  const e = nettoyerEntree(valeur);
  if (!estNomCategorie(nom) || !e) return listes;
  const k = e.toLowerCase();
  listes[nom] = listes[nom].filter((x) => x.toLowerCase() !== k);
  ecrireProtege(CLE_CATEGORIES, JSON.stringify(listes));
  return listes;
}

// --- Follow flags -------------------------------------------------------------

export type ValeurMarque = 0 | 1 | 2 | 3;
export interface Marque {
  n: 1 | 2 | 3;
  le: string;
}
export type Marques = Record<string, Marque>;
export const MAX_MARQUES = 500;

export function lireMarques(): Marques {
  const brut = lire(CLE_MARQUES);
  if (brut === null) return {};
  let v: unknown;
  try {
    v = JSON.parse(brut);
  } catch {
    return {};
  }
  if (!estObjet(v)) return {};
  const sortie: Marques = {};
  for (const [cle, e] of Object.entries(v)) {
    const n = Number(estObjet(e) ? e.n : undefined);
    if (n !== 1 && n !== 2 && n !== 3) continue;
    const le = (e as any).le;
    sortie[cle] = { n, le: le === undefined || le === null ? '' : String(le) };
  }
  return sortie;
}

export function poserMarque(cle: unknown, valeur: unknown): Marques {
  const marques = lireMarques();
  if (typeof cle !== 'string' || !cle) return marques;
  const n = Number(valeur);
  if (n === 1 || n === 2 || n === 3) marques[cle] = { n, le: new Date().toISOString() };
  else delete marques[cle];
  const entrees = Object.entries(marques);
  // Stable sort: equal times keep their order.
  entrees.sort((a, b) => (a[1].le < b[1].le ? 1 : a[1].le > b[1].le ? -1 : 0));
  const gardees: Marques = Object.fromEntries(entrees.slice(0, MAX_MARQUES));
  if (!ecrireProtege(CLE_MARQUES, JSON.stringify(gardees))) return marques;
  return gardees;
}

export function marqueSuivante(valeur: unknown): ValeurMarque {
  const n = Number(valeur);
  if (n === 1) return 2;
  if (n === 2) return 3;
  if (n === 3) return 0;
  return 1;
}

export function basculerMarque(cle: unknown): Marques {
  const actuelle = typeof cle === 'string' ? lireMarques()[cle]?.n : undefined;
  return poserMarque(cle, marqueSuivante(actuelle ?? 0));
}
