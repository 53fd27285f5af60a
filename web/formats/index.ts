export { crc32, ecrireZip, lireZip, lecteurZip, ERREURS_ZIP, type EntreeZip } from './zip';
export * from './archive';
export * from './json';
export * from './complet';
