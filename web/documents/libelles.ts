// Displayed names of the stored document values, in the current language.
import { traduire, moisNoms, localeCourante } from '../i18n';
import { MOIS_DOCUMENT, TYPES_DOCUMENT, texteDe } from './vocabulaire';

const CLES_EMETTEURS: Record<string, string> = {
  Impôts: 'srcImpots',
  Employeur: 'srcEmployeur',
  Autre: 'srcAutre',
  Banque: 'srcBanque',
  Bailleur: 'srcBailleur',
  Mutuelle: 'srcMutuelle',
};

export function libelleType(type: unknown): string {
  const v = texteDe(type);
  const t = TYPES_DOCUMENT.find((x) => x.valeur === v);
  return t ? traduire('doc.' + t.cle, v) : v;
}

export function libelleEmetteur(source: unknown): string {
  const v = texteDe(source);
  const cle = Object.prototype.hasOwnProperty.call(CLES_EMETTEURS, v) ? CLES_EMETTEURS[v] : null;
  return cle ? traduire('doc.' + cle, v) : v;
}

/** A stored month in the current language (lower case in French); any other value unchanged. */
export function libelleMois(mois: unknown): string {
  const v = texteDe(mois);
  const i = MOIS_DOCUMENT.indexOf(v);
  if (i < 0) return v;
  const nom = moisNoms()[i] ?? v;
  return localeCourante().startsWith('fr') ? nom.toLowerCase() : nom;
}

