// Bundle of the language "hu", loaded on demand as one chunk: the section files of
// this folder, shaped as the French ones (see web/i18n/fr/index.ts).
import { rassembler, type ModuleSections } from '../dictionnaire';

const fichiers = import.meta.glob<ModuleSections>(['./*.ts', '!./index.ts', '!./*.test.ts'], { eager: true });

export default rassembler(fichiers);
