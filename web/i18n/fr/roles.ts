// Sharing roles.
export default {
  roles: {
    personne: 'Agent / personne en invalidité',
    aidant: 'Aidant familial (proche)',
    medecin_travail: 'Médecin du travail',
    assistant_social: 'Assistant de service social',
    rh_paie: 'RH / gestionnaire paie',
    correspondant_handicap: 'Correspondant handicap',
    manager: "Manager / responsable d'unité",
    lecteur_referent: 'Lecteur / référent (lecture seule)',
  },
};
