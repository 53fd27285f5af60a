// Sharing roles.
export default {
  roles: {
    personne: 'Agent / person with an invalidity',
    aidant: 'Family carer (relative)',
    medecin_travail: 'Occupational doctor',
    assistant_social: 'Social worker',
    rh_paie: 'HR / payroll officer',
    correspondant_handicap: 'Disability officer',
    manager: 'Manager / head of unit',
    lecteur_referent: 'Reader / referent (read only)',
  },
};
