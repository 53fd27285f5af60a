// The brand's names as the texts use them: {marque} is the short name, {domaine}
// the brand's web address. Read from the brand record of the page shell.
import * as brand from '../boot/marque';

export function marquePourTextes(): { nomCourt: string; domaine: string } {
  return { nomCourt: brand.nomCourt, domaine: brand.marque.domaine };
}
