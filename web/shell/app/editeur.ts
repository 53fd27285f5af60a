// The publisher's identity and the reference of the name's deposit, shown by the
// legal mentions. Set at build time (VITE_EDITEUR_NOM, VITE_EDITEUR_FORME,
// VITE_EDITEUR_IMMATRICULATION, VITE_EDITEUR_ADRESSE, VITE_EDITEUR_EMAIL,
// VITE_DEPOT), like the brand; without them, the brand's name and e-mail address.
import { marque } from '../../boot/marque';

const env = (import.meta as unknown as { env?: Record<string, string | undefined> }).env ?? {};
const lu = (v: string | undefined) => (typeof v === 'string' ? v.trim() : '');

export interface Editeur {
  nom: string;
  forme: string;
  immatriculation: string;
  adresse: string;
  email: string;
}

export const editeur: Editeur = {
  nom: lu(env.VITE_EDITEUR_NOM) || marque.nom,
  forme: lu(env.VITE_EDITEUR_FORME),
  immatriculation: lu(env.VITE_EDITEUR_IMMATRICULATION),
  adresse: lu(env.VITE_EDITEUR_ADRESSE),
  email: lu(env.VITE_EDITEUR_EMAIL) || marque.email,
};

/** Reference of the deposit of the concept and name (empty when none is set). */
export const referenceDepot: string = lu(env.VITE_DEPOT);

/** The publisher's identity on one line: the pieces that are set, joined by " · ". */
export function identiteEditeur(e: Editeur = editeur): string {
  return [e.nom, e.forme, e.immatriculation, e.adresse, e.email].filter((x) => x !== '').join(' · ');
}
