export default {
  commun: {
    dateIncomplete: 'Incomplete date: type the month, then “/”, the day, “/” and the year (mm/dd/yyyy).',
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
