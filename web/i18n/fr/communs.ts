// Texts of the shared widgets; the period and twelve-month keys of this section
// come with the screens that draw them.
export default {
  communs: {
    logoDemoAvis:
      "Logo affiché à titre d'illustration, en démonstration. Le montrer ne signifie pas que nous travaillons avec cette entreprise.",
    moisAnneeEnCours: '— en cours —',
    moisAnneeMois: 'Mois',
    moisAnneeAnnee: 'Année',
    affichage: 'Affichage',
    reglagesAffichage: "Réglages d'affichage",
    afficherCentimes: 'Afficher les centimes',
  },
};
