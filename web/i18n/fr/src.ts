// Income source labels, by source key.
export default {
  src: {
    salaire: 'Salaire',
    interim: 'Intérim (mission)',
    pension: "Pension d'invalidité",
    activite: 'Activité indépendante (CA)',
    ijss: 'IJSS (CPAM)',
    ij_prev: 'IJ prévoyance (incapacité)',
    maintien: 'Maintien de salaire',
    chomage: 'Chômage',
    rente_prev: 'Rente de prévoyance',
    fonciers: 'Revenus fonciers / SCI',
    capital: 'Capital / dividendes',
    complement_ieg: "Complément d'invalidité (IEG)",
    rente_at: 'Rente accident du travail',
    rente_viag: 'Rente viagère',
    pension_alim: 'Pension alimentaire',
    prestations: 'Prestations familiales',
    logement: 'Aides au logement',
    aah: 'AAH',
    asi: 'ASI (allocation supplémentaire)',
  },
};
