export default {
  commun: {
    dateIncomplete: "Date incomplète : tapez le jour, puis « / », le mois, « / » et l'année (jj/mm/aaaa).",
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
