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

export function ongletRepli(visibles: readonly CleOnglet[]): CleOnglet {
  return visibles[0] ?? 'dashboard';
}

export function ongletCourant(choisi: CleOnglet, visibles: readonly CleOnglet[]): CleOnglet {
  return visibles.includes(choisi) ? choisi : ongletRepli(visibles);
}
