// Roles of a shared dossier and their rights, and what a received share may do.
// Plain functions, no React.

export const CLES_ROLES = [
  'personne',
  'aidant',
  'medecin_travail',
  'assistant_social',
  'rh_paie',
  'correspondant_handicap',
  'manager',
  'lecteur_referent',
] as const;

export type CleRole = (typeof CLES_ROLES)[number];
export type ModeRole = 'proprietaire' | 'delegue' | 'professionnel';

export interface Role {
  cle: CleRole;
  nom: string;
  mode: ModeRole;
}

export const ROLES: readonly Role[] = [
  { cle: 'personne', nom: 'Agent / personne en invalidité', mode: 'proprietaire' },
  { cle: 'aidant', nom: 'Aidant familial (proche)', mode: 'delegue' },
  { cle: 'medecin_travail', nom: 'Médecin du travail', mode: 'professionnel' },
  { cle: 'assistant_social', nom: 'Assistant de service social', mode: 'professionnel' },
  { cle: 'rh_paie', nom: 'RH / gestionnaire paie', mode: 'professionnel' },
  { cle: 'correspondant_handicap', nom: 'Correspondant handicap', mode: 'professionnel' },
  { cle: 'manager', nom: "Manager / responsable d'unité", mode: 'professionnel' },
  { cle: 'lecteur_referent', nom: 'Lecteur / référent (lecture seule)', mode: 'professionnel' },
];

export type Exporte = 'tout' | 'restreint' | 'avis' | 'social' | 'aucun';

export interface Droits {
  medical: string;
  statut: string;
  financier: string;
  saisie: boolean;
  exporte: Exporte;
}

const DROITS: Readonly<Record<CleRole, Droits>> = {
  personne: { medical: 'oui', statut: 'oui', financier: 'oui', saisie: true, exporte: 'tout' },
  aidant: { medical: 'herite', statut: 'herite', financier: 'herite', saisie: true, exporte: 'restreint' },
  medecin_travail: { medical: 'silo', statut: 'avis', financier: 'non', saisie: true, exporte: 'avis' },
  assistant_social: { medical: 'non', statut: 'partage', financier: 'oui', saisie: true, exporte: 'social' },
  rh_paie: { medical: 'non', statut: 'avis', financier: 'paie', saisie: false, exporte: 'aucun' },
  correspondant_handicap: { medical: 'non', statut: 'partage', financier: 'non', saisie: false, exporte: 'aucun' },
  manager: { medical: 'non', statut: 'avis', financier: 'non', saisie: false, exporte: 'aucun' },
  lecteur_referent: { medical: 'non', statut: 'partage', financier: 'non', saisie: false, exporte: 'aucun' },
};

export function estRole(role: unknown): role is CleRole {
  return typeof role === 'string' && Object.prototype.hasOwnProperty.call(DROITS, role);
}

/** The rights of a role; an unknown role reads only, like "lecteur_referent". */
export function droitsDuRole(role: unknown): Droits {
  return DROITS[estRole(role) ? role : 'lecteur_referent'];
}

export function peutSaisir(role: unknown): boolean {
  return droitsDuRole(role).saisie;
}

interface DossierRole {
  role?: unknown;
  lectureSeule?: unknown;
}

/**
 * A received share: a dossier holding a role other than the person's own. A
 * role that is not text still makes a share (of an unknown role, read only):
 * a damaged file never opens as the person's own, editable dossier.
 */
export function estPartage(d: DossierRole | null | undefined): boolean {
  return !!d && d.role != null && d.role !== '' && d.role !== 'personne';
}

export function enLectureSeule(d: DossierRole | null | undefined): boolean {
  if (!estPartage(d)) return false;
  return d!.lectureSeule === true || !peutSaisir(d!.role);
}

/** The setters, each replaced by an operation that does nothing when read-only. */
export function neutraliserSiLectureSeule<T extends Record<string, (...args: never[]) => unknown>>(
  setters: T,
  lectureSeule: boolean,
): T {
  if (!lectureSeule) return setters;
  const inertes: Record<string, () => void> = {};
  for (const k of Object.keys(setters)) inertes[k] = () => {};
  return inertes as unknown as T;
}
