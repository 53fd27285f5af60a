// Texts of the "Suivi social" tab (follow-up notes).
export default {
  suivi: {
    titre: 'Suivi social',
    intro:
      'Notez ici le compte-rendu d’un rendez-vous, une démarche en cours, une consigne : vous-même ou la personne qui vous accompagne (assistante sociale, aidant…).',
    ajouter: '＋ Ajouter un commentaire',
    aucun: "Aucun commentaire pour l'instant.",
    aucunSous: 'Cliquez « Ajouter un commentaire » pour démarrer le suivi.',
    supprimerNote: 'Supprimer ce commentaire',
    fldDate: 'Date',
    fldAuteur: 'Rédigé par (facultatif)',
    phAuteur: 'ex. Mme Martin, assistante sociale',
    fldTexte: 'Commentaire',
    phTexte: 'Votre commentaire, compte-rendu, consigne…',
    noteBas:
      "Les commentaires sont enregistrés automatiquement avec le dossier. Pour les dossiers de démonstration, ils repartent de leur état d'origine à la fermeture.",
  },
};
