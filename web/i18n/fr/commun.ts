export default {
  commun: {
    enregistrer: 'Enregistrer',
    annuler: 'Annuler',
    fermer: 'Fermer',
    retour: 'Retour',
    continuer: 'Continuer',
    suivant: 'Suivant',
    precedent: 'Précédent',
    oui: 'Oui',
    non: 'Non',
  },
};
