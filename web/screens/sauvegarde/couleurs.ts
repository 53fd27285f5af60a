// Colours of the synchronisation states. The ink is a shade of the state's hue
// dark enough to be read on the pale card (the theme's bright green and amber
// are not); the card mixes it with white: 8 % for the background, 35 % for the border.
import type { EtatSync } from '../../backup/sync';

const ENCRES: Record<'bleu' | 'vert' | 'ambre' | 'pale', string> = {
  bleu: '#2E5FC4',
  vert: '#047857',
  ambre: '#B45309',
  pale: '#5C6B84',
};

const TEINTE: Record<EtatSync, keyof typeof ENCRES> = {
  'la-bas': 'bleu',
  'absent-ici': 'vert',
  appauvrirait: 'ambre',
  'meme-date-autre-contenu': 'ambre',
  indecidable: 'pale',
  ici: 'pale',
  identique: 'pale',
};

/** `part` of the colour `hex` (#RRGGBB) mixed with white. */
export function melangeBlanc(hex: string, part: number): string {
  const n = parseInt(hex.slice(1), 16);
  const canal = (decalage: number) => {
    const c = (n >> decalage) & 0xff;
    return Math.round(c * part + 255 * (1 - part));
  };
  return '#' + [16, 8, 0].map((d) => canal(d).toString(16).padStart(2, '0')).join('').toUpperCase();
}

export function couleursEtat(etat: EtatSync): { encre: string; fond: string; bord: string } {
  const encre = ENCRES[TEINTE[etat]];
  return { encre, fond: melangeBlanc(encre, 0.08), bord: melangeBlanc(encre, 0.35) };
}
