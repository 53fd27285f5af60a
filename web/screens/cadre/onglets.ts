import * as modele from '../../model';

// Tabs of the dossier frame and which of them a dossier shows. A dossier of the
// person herself sees every tab; a received share never sees "partage" and only
// the tabs its role and perimeter allow.

export const ONGLETS = [
  'dashboard',
  'saisie',
  'documents',
  'synthese',
  'declaration',
  'calendrier',
  'carte',
  'suivi',
  'net',
  'ressources',
  'profil',
  'partage',
] as const;

export type CleOnglet = (typeof ONGLETS)[number];

export type OngletVisible = (onglet: string, role: string, perimetre: unknown) => boolean;

interface DossierPartage {
  role?: unknown;
  lectureSeule?: unknown;
  partageDe?: { perimetre?: unknown } | null;
  perimetre?: unknown;
}

/** Roles that may enter data in a received share; any other role reads only. */
const ROLES_SAISIE = new Set(['personne', 'aidant', 'medecin_travail', 'assistant_social']);

export function estPartageRecu(d: DossierPartage | null | undefined): boolean {
  return !!d && typeof d.role === 'string' && d.role !== '' && d.role !== 'personne';
}

export function enLectureSeule(
  d: DossierPartage | null | undefined,
  peutSaisir: (role: string) => boolean = (r) => ROLES_SAISIE.has(r),
): boolean {
  if (!estPartageRecu(d)) return false;
  return !!d!.lectureSeule || !peutSaisir(String(d!.role));
}

export function perimetreDuPartage(d: DossierPartage | null | undefined): unknown {
  if (!d) return null;
  return d.partageDe?.perimetre ?? d.perimetre ?? null;
}

export function ongletsVisibles(d: DossierPartage | null | undefined, ongletVisible: OngletVisible): CleOnglet[] {
  if (!estPartageRecu(d)) return [...ONGLETS];
  const role = String(d!.role);
  const perimetre = perimetreDuPartage(d);
  return ONGLETS.filter((k) => k !== 'partage' && ongletVisible(k, role, perimetre));
}

/** Natures a role may receive, and natures a tab needs, for a received share. */
const NATURES_DU_ROLE: Record<string, string[]> = {
  aidant: ['statut', 'financier'],
  assistant_social: ['statut', 'financier'],
  medecin_travail: ['statut'],
  rh_paie: ['financier'],
  correspondant_handicap: ['statut'],
  lecteur_referent: ['statut'],
};
const NATURES_ONGLETS: Record<string, string[] | 'toujours'> = {
  dashboard: ['financier', 'statut'],
  saisie: ['financier'],
  synthese: ['financier'],
  net: ['financier'],
  declaration: ['financier'],
  profil: ['statut'],
  suivi: ['statut'],
  documents: [],
  carte: [],
  calendrier: 'toujours',
  ressources: 'toujours',
};

/** Tab visibility of a received share, used while the model offers none of its own. */
export function ongletVisibleRepli(onglet: string, role: string, perimetre: unknown): boolean {
  if (!role || role === 'personne') return true;
  const besoin = NATURES_ONGLETS[onglet];
  if (besoin === undefined || besoin === 'toujours') return true;
  const p = (perimetre && typeof perimetre === 'object' ? perimetre : {}) as Record<string, unknown>;
  return besoin.some((n) => (NATURES_DU_ROLE[role] ?? []).includes(n) && p[n] === true);
}

export function ongletVisibleDuModele(): OngletVisible {
  const f = (modele as unknown as { ongletVisible?: OngletVisible }).ongletVisible;
  return typeof f === 'function' ? f : ongletVisibleRepli;
}

export function ongletRepli(visibles: readonly CleOnglet[]): CleOnglet {
  return visibles[0] ?? 'dashboard';
}

export function ongletCourant(choisi: CleOnglet, visibles: readonly CleOnglet[]): CleOnglet {
  return visibles.includes(choisi) ? choisi : ongletRepli(visibles);
}
