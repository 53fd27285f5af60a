// Steps of the creation wizard and whether each one may be left: worked out
// again from the profile at every display.

export type CleEtape = 'regime' | 'identite' | 'catpension' | 'sources' | 'plafonds' | 'activites' | 'organismes';

export interface Etape {
  cle: CleEtape;
  titre: string; // lexicon key
}

/* eslint-disable @typescript-eslint/no-explicit-any */
type Profil = Record<string, any>;

export function etapesPresentes(profil: Profil, horsListe: boolean): Etape[] {
  const etapes: Etape[] = [
    { cle: 'regime', titre: 'onb.stepRegime' },
    { cle: 'identite', titre: 'onb.stepIdentite' },
    { cle: 'catpension', titre: 'onb.stepCatPension' },
    { cle: 'sources', titre: 'onb.stepSources' },
  ];
  if (!horsListe) etapes.push({ cle: 'plafonds', titre: 'onb.stepPlafonds' });
  if (profil?.srcIndep) etapes.push({ cle: 'activites', titre: 'onb.stepActivites' });
  etapes.push({ cle: 'organismes', titre: 'onb.stepOrganismes' });
  return etapes;
}

/** An amount typed the French way: spaces removed, a comma as the decimal point. */
export function lireMontant(v: unknown): number {
  if (typeof v === 'number') return v;
  const n = parseFloat(String(v ?? '').replace(/[\s\u00a0\u202f]/g, '').replace(',', '.'));
  return Number.isFinite(n) ? n : 0;
}

/** Why an amount field of the wizard cannot be taken (a lexicon key), or null. */
export type LectureStricte = (v: unknown) => string | null;

export interface RegimeListe {
  id: string;
  entreprises?: readonly string[] | null;
}

export interface OutilsValidite {
  regimes: readonly RegimeListe[];
  dateValide(texte: string): boolean;
  /** Strict reading of a typed amount: "abc-5" or "12abc" are refused, not read as 0 or 12. */
  erreurMontant: LectureStricte;
}

export function etapeValide(cle: CleEtape, profil: Profil, horsListe: boolean, o: OutilsValidite): boolean {
  switch (cle) {
    case 'regime': {
      if (horsListe) return true;
      const r = o.regimes.find((x) => x.id === profil.regimeSocial);
      if (!r) return false;
      return !(r.entreprises && r.entreprises.length > 0) || !!String(profil.entrepriseIEG ?? '').trim();
    }
    case 'identite':
      return String(profil.nom ?? '').trim() !== '' && o.dateValide(String(profil.dateReco ?? ''));
    case 'plafonds':
      if (o.erreurMontant(profil.smc) || o.erreurMontant(profil.smab)) return false;
      return lireMontant(profil.smc) > 0 || lireMontant(profil.smab) > 0;
    default:
      return true;
  }
}
