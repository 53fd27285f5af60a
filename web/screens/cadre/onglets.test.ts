import { describe, expect, it } from 'vitest';
import { enLectureSeule, ongletCourant, ongletsVisibles, ONGLETS } from './onglets';

// A role table in the shape the share filter answers with.
const NATURES: Record<string, string[]> = { rh_paie: ['financier'], manager: [], aidant: ['statut', 'financier'] };
const BESOINS: Record<string, string[] | 'toujours' | 'jamais'> = {
  dashboard: ['financier', 'statut'], saisie: ['financier'], synthese: ['financier'], net: ['financier'],
  declaration: ['financier'], profil: ['statut'], suivi: ['statut'], documents: 'jamais', carte: 'jamais',
  calendrier: 'toujours', ressources: 'toujours',
};
const ongletVisible = (k: string, role: string, p: unknown) => {
  if (!role || role === 'personne') return true;
  const b = BESOINS[k];
  if (!b || b === 'toujours') return true;
  if (b === 'jamais') return false;
  const per = (p ?? {}) as Record<string, boolean>;
  return b.some((n) => (NATURES[role] ?? []).includes(n) && per[n] === true);
};

describe('onglets visibles du cadre', () => {
  it('le dossier de la personne elle-même voit les douze onglets, dans l’ordre', () => {
    expect(ongletsVisibles({}, ongletVisible)).toEqual([...ONGLETS]);
    expect(ongletsVisibles({ role: 'personne' }, ongletVisible)).toHaveLength(12);
  });

  it('un partage rh_paie « financier » : ni partage ni documents, lecture seule', () => {
    const d = { role: 'rh_paie', partageDe: { perimetre: { financier: true } } };
    expect(ongletsVisibles(d, ongletVisible)).toEqual(['dashboard', 'saisie', 'synthese', 'declaration', 'calendrier', 'net', 'ressources']);
    expect(enLectureSeule(d)).toBe(true);
  });

  it('un partage aidant saisit, sauf lectureSeule ; un rôle inconnu lit seulement', () => {
    expect(enLectureSeule({ role: 'aidant' })).toBe(false);
    expect(enLectureSeule({ role: 'aidant', lectureSeule: true })).toBe(true);
    expect(enLectureSeule({ role: 'voisin' })).toBe(true);
    expect(enLectureSeule({})).toBe(false);
  });

  it('l’onglet courant caché retombe sur le premier visible, « dashboard » quand aucun', () => {
    const manager = ongletsVisibles({ role: 'manager', partageDe: { perimetre: { statut: true, financier: true } } }, ongletVisible);
    expect(manager).toEqual(['calendrier', 'ressources']);
    expect(ongletCourant('dashboard', manager)).toBe('calendrier');
    expect(ongletCourant('ressources', manager)).toBe('ressources');
    expect(ongletCourant('profil', [])).toBe('dashboard');
  });
});
