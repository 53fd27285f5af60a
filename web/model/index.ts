// Entry of the case-file model: records, reference values, formatting,
// income sources, regimes, the calculation engine, the household and the
// share perimeter filter. Pure TypeScript, no React.
export * from './types';
export * from './reference';
export * from './format';
export * from './sources';
export * from './dossier';
export * from './regimes';
export * from './moteur';
export * from './foyer';
export * from './partage';
export * from './cadran';
