// Names of organisation types offered on the profile screen.
export default {
  orgType: {
    employeur: 'Employer',
    impots: 'Tax office',
    autre: 'Other',
    auxiliaireVie: 'Home care worker',
    cse: 'CSE (works council)',
    cmcas: 'CMCAS (social activities)',
  },
};
