// Tabs of the dossier frame and which of them a dossier shows. A dossier of the
// person herself sees every tab; a received share never sees "partage" and only
// the tabs that the model's share filter allows for its role and perimeter.
import { ongletVisible, ROLE_ILLISIBLE, type Perimetre } from '../../model';
import { enLectureSeule as lectureSeuleDuPartage, estPartage } from '../partage/droits';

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

interface DossierPartage {
  role?: unknown;
  lectureSeule?: unknown;
  partageDe?: { perimetre?: unknown } | null;
  perimetre?: unknown;
}

export function estPartageRecu(d: DossierPartage | null | undefined): boolean {
  return estPartage(d);
}

/** A received share that is marked read only, or whose role may not enter data. */
export function enLectureSeule(d: DossierPartage | null | undefined): boolean {
  return lectureSeuleDuPartage(d);
}

/** The perimeter a received share was made with (kept with the share's origin). */
export function perimetreDuPartage(d: DossierPartage | null | undefined): Perimetre | null {
  if (!d) return null;
  const p = d.partageDe?.perimetre ?? d.perimetre ?? null;
  return p && typeof p === 'object' && !Array.isArray(p) ? (p as Perimetre) : null;
}

export function ongletsVisibles(d: DossierPartage | null | undefined): CleOnglet[] {
  if (!estPartageRecu(d)) return [...ONGLETS];
  // A role that is not text names no known role: only the tabs shown to every role.
  const role = typeof d!.role === 'string' ? d!.role : ROLE_ILLISIBLE;
  const perimetre = perimetreDuPartage(d);
  return ONGLETS.filter((k) => k !== 'partage' && ongletVisible(k, role, perimetre));
}

export function ongletRepli(visibles: readonly CleOnglet[]): CleOnglet {
  return visibles[0] ?? 'dashboard';
}

export function ongletCourant(choisi: CleOnglet, visibles: readonly CleOnglet[]): CleOnglet {
  return visibles.includes(choisi) ? choisi : ongletRepli(visibles);
}
