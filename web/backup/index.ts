export * from './dossier';
export * from './sauvegarde';
