export default {
  limite: {
    carteTitre: 'The dossier “{nom}” could not be shown.',
    ecranTitre: 'This part of the dossier “{nom}” could not be shown.',
    note: 'Its data may be damaged or come from another application. Nothing is erased: export it to keep it, or remove it from the application.',
    noteEcran: 'The rest of the application works. Export this dossier to keep it, or go back to your dossiers to remove it.',
    exporter: 'Export this dossier',
    supprimer: 'Remove from the application',
    confirmer: 'Remove this dossier from the application? Its documents and backups stay where they are.',
    retour: 'Back to my dossiers',
    exporte: 'Dossier exported.',
    echecExport: 'The export could not be made: {erreur}',
    pageTitre: 'This screen could not be shown.',
    pageNote: 'Your data is untouched. Reload the page; if it happens again, export your dossiers from the backup.',
    recharger: 'Reload the page',
    sansNom: 'no name',
  },
};
