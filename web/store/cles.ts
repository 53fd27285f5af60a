// Names of every key the interface keeps in the web view's local store.
// They are fixed literals, the same under every brand.

export const CLE_BAC = 'quillane:bac';
export const PREFIXE_DOSSIER = 'quillane:dossier:';
export const CLE_DOSSIER_COURANT = 'quillane:dossier-courant';
export const PREFIXE_AVANT = 'quillane:avant:';
export const CLE_TOMBES = 'quillane:tombes';
export const CLE_CATEGORIES = 'vor:categories';
export const CLE_MARQUES = 'vor:marques';
export const CLE_SONDE = '__test_quillane__';
export const PREFIXE_INSTANTANE = 'quillane:snap:';
export const CLE_DOSSIER_SAUVEGARDE = 'quillane:dossier-sauvegarde';
export const CLE_DERNIERE_SAUVEGARDE = 'vor:derniere-sauvegarde';
export const CLE_RACINE_COFFRE = 'quillane:racine-coffre';
export const CLE_OPTIONS_ARCHIVES = 'vor:options-archives';
export const CLE_DOSSIER_PRO = 'quillane:dossier-pro';
export const CLE_ZOOM = 'vor:zoom-interface';
export const CLE_LANGUE = 'ql_langue';
export const CLE_LANGUE_TRAVAIL = 'ql_langue_travail';
export const CLE_AVERTISSEMENT = 'ql_avertissement_v1';
/** Session storage, not local storage. */
export const CLE_ORG_CIBLE = 'ql_org_cible';

export const cleDossier = (id: string) => PREFIXE_DOSSIER + id;
export const cleAvant = (id: string) => PREFIXE_AVANT + id;
export const cleInstantane = (id: string, ts: number) => PREFIXE_INSTANTANE + id + ':' + String(ts);

/**
 * Reads a snapshot key: the time part is the text after the last ":" and must be
 * made of digits only (an id may itself hold ":"). Null for any other key.
 */
export function lireCleInstantane(cle: string): { id: string; ts: number } | null {
  if (!cle.startsWith(PREFIXE_INSTANTANE)) return null;
  const reste = cle.slice(PREFIXE_INSTANTANE.length);
  const sep = reste.lastIndexOf(':');
  if (sep < 0) return null;
  const temps = reste.slice(sep + 1);
  if (!/^[0-9]+$/.test(temps)) return null;
  const ts = Number(temps);
  if (!Number.isSafeInteger(ts)) return null;
  return { id: reste.slice(0, sep), ts };
}
