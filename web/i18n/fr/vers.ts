// Window of the earlier versions of a dossier.
export default {
  vers: {
    titre: 'Récupérer une version antérieure',
    ouvrirDabord: "Ouvrez d'abord un dossier pour accéder à ses versions précédentes.",
    intro:
      'Sauvegardes automatiques de votre dossier, prises au fil de vos modifications et conservées sur cet ordinateur. C\'est un filet de secours : elles ne remplacent jamais votre fichier exporté.',
    restauPrefix: 'Version du',
    restauSuffix: 'restaurée. Vous pouvez revenir en arrière.',
    annulerRestau: '↩ Annuler la restauration',
    aucune:
      'Aucune version pour l\'instant. Elles apparaîtront ici automatiquement au fur et à mesure que vous remplissez votre dossier.',
    restaurerQ: 'Restaurer la version du {date} ?',
    remplaceAvert:
      'Le contenu actuel sera remplacé par cette version. C\'est réversible : un bouton « Annuler la restauration » apparaîtra juste après.',
    confirmer: 'Confirmer la restauration',
    restaurer: 'Restaurer',
  },
};
