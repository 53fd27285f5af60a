// Reading dossiers side by side: order by last change, summary, conflict
// comparison, the poorer-version test and the namesake search.
/* eslint-disable @typescript-eslint/no-explicit-any */

import type { Dossier } from './modele';

const tableau = (v: unknown): any[] => (Array.isArray(v) ? v : []);
const objet = (v: unknown): Record<string, any> =>
  v && typeof v === 'object' && !Array.isArray(v) ? (v as Record<string, any>) : {};
const nonVide = (v: unknown) => v !== undefined && v !== null && String(v).trim() !== '';

/** A date as this program writes it (`toISOString`): two of them compare as plain texts. */
const DATE_ISO = /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/;

export function trierParModif<T>(liste: readonly T[], acces: (x: T) => any = (x) => x): T[] {
  const cle = (x: T) => {
    const d = acces(x);
    const m = d && typeof d === 'object' ? d.dateModif : undefined;
    // Only a text or a number is a date here: a record from elsewhere may hold anything.
    const k = typeof m === 'string' ? m : typeof m === 'number' ? String(m) : '';
    return { k, iso: DATE_ISO.test(k) };
  };
  // Each key is read once; the sort is stable, so equal keys keep the list's order.
  const cles = liste.map((x) => ({ x, ...cle(x) }));
  cles.sort((a, b) => {
    const ka = a.k;
    const kb = b.k;
    if (ka === kb) return 0;
    if (!ka) return 1;
    if (!kb) return -1;
    // Same shape, digits where they differ: the texts' order is the dates' order, and the
    // locale's collation (slow to set up at the first call) would give the same answer.
    if (a.iso && b.iso) return kb < ka ? -1 : 1;
    return kb.localeCompare(ka);
  });
  return cles.map((c) => c.x);
}

const MOIS = [
  'Janvier', 'Février', 'Mars', 'Avril', 'Mai', 'Juin',
  'Juillet', 'Août', 'Septembre', 'Octobre', 'Novembre', 'Décembre',
];

export interface ResumeDossier {
  nb: number;
  periode: string;
  nbDocs: number;
  dateModif: string | null;
}

export function resumeDossier(d: Dossier | null | undefined): ResumeDossier {
  const journal = tableau(d?.journal);
  const nbDocs = tableau(d?.coffre).length;
  const dateModif = d?.dateModif ?? null;
  if (!journal.length) return { nb: 0, periode: 'aucune saisie', nbDocs, dateModif };
  const rang = (e: any) => Number(e?.annee) * 12 + Number(e?.mois);
  let min = journal[0];
  let max = journal[0];
  for (const e of journal) {
    if (rang(e) < rang(min)) min = e;
    if (rang(e) > rang(max)) max = e;
  }
  const ecrire = (e: any) => `${MOIS[Number(e?.mois)] ?? ''} ${e?.annee ?? ''}`.trim();
  return { nb: journal.length, periode: `${ecrire(min)} – ${ecrire(max)}`, nbDocs, dateModif };
}

export type Comparaison = 'fichier-plus-recent' | 'cible-plus-recente' | 'egal' | 'inconnu';

const tempsDe = (d: any): number | null => {
  const m = d?.dateModif;
  if (m === undefined || m === null || m === '') return null;
  const t = Date.parse(String(m));
  return Number.isFinite(t) ? t : null;
};
const revisionDe = (d: any): number => {
  const r = Number(d?.revision);
  return Number.isFinite(r) ? r : 0;
};

/** `fichier`: the version brought in; `cible`: the version already here. */
export function comparerVersions(fichier: Dossier | null | undefined, cible: Dossier | null | undefined): Comparaison {
  const tf = tempsDe(fichier);
  const tc = tempsDe(cible);
  if (tf === null || tc === null) return 'inconnu';
  if (tf > tc) return 'fichier-plus-recent';
  if (tf < tc) return 'cible-plus-recente';
  const rf = revisionDe(fichier);
  const rc = revisionDe(cible);
  if (rf > rc) return 'fichier-plus-recent';
  if (rf < rc) return 'cible-plus-recente';
  return 'egal';
}

export interface ComptesDossier {
  saisies: number;
  documents: number;
  notes: number;
  organismes: number;
  activites: number;
  periodes: number;
  tropPercus: number;
  plafonds: number;
  courriersRecus: number;
  contacts: number;
  depenses: number;
  budgetsMensuels: number;
  dettes: number;
  contrats: number;
  objectifs: number;
  mouvementsEpargne: number;
  courriersEnvoyes: number;
  archive: number;
  champsCles: number;
}

const CHAMPS_CLES = ['smc', 'smab', 'pensionMensuelle', 'taux', 'nss', 'naissance', 'adresse', 'tel', 'email'];

export function comptesDossier(d: Dossier | null | undefined): ComptesDossier {
  const dossier = objet(d);
  const p = objet(dossier.profil);
  const dep = objet(dossier.depenses);
  return {
    saisies: tableau(dossier.journal).length,
    documents: tableau(dossier.coffre).length,
    notes: tableau(p.suiviSocial).length,
    organismes: tableau(p.organismes).length,
    activites: tableau(p.activites).length,
    periodes: tableau(p.situationPeriodes).length,
    tropPercus: tableau(p.tropPercus).length,
    plafonds: tableau(p.plafonds).length,
    courriersRecus: tableau(p.courriersRecus).length,
    contacts: tableau(p.contacts).length,
    depenses: tableau(dep.modele).length,
    budgetsMensuels: Object.keys(objet(dep.snapshots)).length,
    dettes: tableau(dossier.dettes).length,
    contrats: tableau(dossier.contrats).length,
    objectifs: tableau(dossier.objectifs).length,
    mouvementsEpargne: tableau(objet(dossier.epargne).mouvements).length,
    courriersEnvoyes: tableau(dossier.courriersEnvoyes).length,
    archive: nonVide(objet(dossier.archive).jusqua) ? 1 : 0,
    champsCles: CHAMPS_CLES.filter((c) => nonVide(p[c])).length,
  };
}

/** True when taking `premiere` in place of `seconde` would lose some content. */
export function appauvrirait(premiere: Dossier | null | undefined, seconde: Dossier | null | undefined): boolean {
  const a = comptesDossier(premiere);
  const b = comptesDossier(seconde);
  return (Object.keys(a) as (keyof ComptesDossier)[]).some((k) => a[k] < b[k]);
}

export function normaliserNom(v: unknown): string {
  return String(v ?? '')
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .toLowerCase()
    .replace(/[-'\u2019]/g, ' ')
    .replace(/\s+/g, ' ')
    .trim();
}

const chiffres = (v: unknown) => String(v ?? '').replace(/\D/g, '');

export function chercherHomonyme(d: Dossier | null | undefined, liste: readonly any[]): Dossier | null {
  if (!d || !Array.isArray(liste)) return null;
  const p = objet(d.profil);
  const nom = normaliserNom(p.nom);
  const prenom = normaliserNom(p.prenom);
  if (!nom || !prenom) return null;
  for (const autre of liste) {
    if (!autre || autre.demo === true || !autre.profil) continue;
    if (d.id && autre.id === d.id) continue;
    const q = objet(autre.profil);
    if (normaliserNom(q.nom) !== nom || normaliserNom(q.prenom) !== prenom) continue;
    const n1 = String(p.naissance ?? '').trim();
    const n2 = String(q.naissance ?? '').trim();
    if (n1 && n2 && n1 !== n2) continue;
    const s1 = chiffres(p.nss);
    const s2 = chiffres(q.nss);
    if (s1 && s2 && s1 !== s2) continue;
    return autre;
  }
  return null;
}

export function memeDossier(a: Dossier | null | undefined, b: Dossier | null | undefined): boolean {
  return !!a?.id && !!b?.id && a.id === b.id;
}

export function trouverMemeId(d: Dossier | null | undefined, liste: unknown): Dossier | null {
  if (!d?.id || !Array.isArray(liste)) return null;
  return liste.find((x) => x && x.demo !== true && x.id === d.id) ?? null;
}
