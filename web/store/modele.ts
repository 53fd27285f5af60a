// What the store needs from the dossier model. Temporary stand-in until the
// model module is in the tree: keeps the record as stored, completes id and label.
/* eslint-disable @typescript-eslint/no-explicit-any */

export type Dossier = Record<string, any>;

let compteur = 0;
const aleatoire4 = () => Math.random().toString(36).slice(2, 6).padEnd(4, '0');

export function nouvelIdDossier(): string {
  return 'd_' + Date.now().toString(36) + '_' + (compteur++).toString(36) + aleatoire4();
}

export function libelleParDefaut(profil: any): string {
  const p = profil && typeof profil === 'object' ? profil : {};
  const nom = [p.prenom, p.nom].filter((x: unknown) => typeof x === 'string' && x.trim()).join(' ').trim();
  if (nom) return nom;
  const ref = typeof p.refDossier === 'string' ? p.refDossier.trim() : '';
  return ref || 'Mon dossier';
}

export function normaliserDossier(d: any): Dossier {
  const src = d && typeof d === 'object' && !Array.isArray(d) ? d : {};
  return {
    ...src,
    profil: src.profil && typeof src.profil === 'object' ? { ...src.profil } : {},
    journal: Array.isArray(src.journal) ? src.journal : [],
    coffre: Array.isArray(src.coffre) ? src.coffre : [],
    demo: src.demo === true,
  };
}

export function identifierDossier(d: Dossier): Dossier {
  const lib = typeof d.libelle === 'string' ? d.libelle.trim() : '';
  if (d.id && lib) return d;
  return { ...d, id: d.id || nouvelIdDossier(), libelle: lib || libelleParDefaut(d.profil) };
}

export function parseMontant(v: unknown): number {
  if (typeof v === 'number') return Number.isFinite(v) ? v : 0;
  if (typeof v !== 'string') return 0;
  const n = parseFloat(v.replace(/[\s\u00a0\u202f€]/g, '').replace(',', '.'));
  return Number.isFinite(n) ? n : 0;
}
