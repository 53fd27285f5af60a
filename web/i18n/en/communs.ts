export default {
  communs: {
    logoDemoAvis:
      'Logo shown for illustration only, in the demo. Showing it does not mean that we work with this company.',
    moisAnneeEnCours: '— ongoing —',
    moisAnneeMois: 'Month',
    moisAnneeAnnee: 'Year',
    affichage: 'Display',
    reglagesAffichage: 'Display settings',
    afficherCentimes: 'Show cents',
  },
};
