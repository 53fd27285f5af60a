// A dossier's documents: vocabulary, guess from file names, links to payment
// entries, the document record and its reconciliation with the vault folder.
export * from './vocabulaire';
export * from './libelles';
export * from './deviner';
export * from './liens';
export * from './fiche';
export * from './apercu';
export * from './import';
