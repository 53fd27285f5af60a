export default {
  commun: {
    dateIncomplete: 'Incomplete date: type the day, then “/”, the month, “/” and the year (dd/mm/yyyy).',
    enregistrer: 'Save',
    annuler: 'Cancel',
    fermer: 'Close',
    retour: 'Back',
    continuer: 'Continue',
    suivant: 'Next',
    precedent: 'Previous',
    oui: 'Yes',
    non: 'No',
  },
};
