// The French lexicon: the interface's vocabulary, always complete, built into the
// entry module. It is gathered from the section files of this folder.
//
// Adding texts for a screen: create a new file `web/i18n/fr/<section>.ts` (the file
// name is the section's name, or the section's name followed by a hyphen and the
// screen when several screens share a section, e.g. `communs-saisie.ts`), shaped as
//
//     export default {
//       <section>: {
//         cleTexte: 'Texte en français avec un {placeholder}',
//         autreCle: '…',
//       },
//     };
//
// - One level only: a text's key is "<section>.<cle>"; keys never contain a dot.
// - Every value is a text; placeholders are names between braces, filled at lookup
//   time ({marque} and {domaine} are always available); "**" around a passage marks
//   bold; line breaks are written "\n"; no other markup.
// - A regime variant is the key followed by "_ieg".
// - The section `mois` is the only list (twelve month names).
// - Several files may fill the same section (their keys are merged); a key must be
//   given by one file only (a test checks it). Never edit another owner's file.
// The translated bundles (`web/i18n/<code>/`) have the same shape and file names.
import { rassembler, type Dictionnaire, type ModuleSections } from '../dictionnaire';

const fichiers = import.meta.glob<ModuleSections>(['./*.ts', '!./index.ts', '!./*.test.ts'], { eager: true });

/** Keys given by more than one section file (should stay empty). */
export const doublonsFr: string[] = [];

export const dictionnaireFr: Dictionnaire = rassembler(fichiers, doublonsFr);

export default dictionnaireFr;
