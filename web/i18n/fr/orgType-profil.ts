// Names of organisation types offered on the profile screen.
export default {
  orgType: {
    employeur: 'Employeur',
    impots: 'Impôts',
    autre: 'Autre',
    auxiliaireVie: 'Auxiliaire de vie',
    cse: 'CSE (ex-comité d\u2019entreprise)',
    cmcas: 'CMCAS (activités sociales)',
  },
};
