// Texts shown in place of a part of a screen that could not be drawn.
export default {
  limite: {
    carteTitre: "Le dossier « {nom} » n'a pas pu être affiché.",
    ecranTitre: "Cette partie du dossier « {nom} » n'a pas pu être affichée.",
    note: "Ses données sont peut-être abîmées ou viennent d'une autre application. Rien n'est effacé : exportez-le pour le garder, ou supprimez-le de l'application.",
    noteEcran:
      "Le reste de l'application fonctionne. Exportez ce dossier pour le garder, ou revenez à vos dossiers pour le supprimer.",
    exporter: 'Exporter ce dossier',
    supprimer: "Supprimer de l'application",
    confirmer: 'Supprimer ce dossier de l’application ? Ses documents et ses sauvegardes restent à leur place.',
    retour: 'Retour à mes dossiers',
    exporte: 'Dossier exporté.',
    echecExport: "L'export n'a pas pu être fait : {erreur}",
    pageTitre: "Cet écran n'a pas pu être affiché.",
    pageNote: 'Vos données ne sont pas touchées. Rechargez la page ; si cela recommence, exportez vos dossiers depuis la sauvegarde.',
    recharger: 'Recharger la page',
    sansNom: 'sans nom',
  },
};
