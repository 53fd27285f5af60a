export default {
  commun: {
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
