// Income source labels, by source key.
export default {
  src: {
    salaire: 'Salary',
    interim: 'Temporary work (assignment)',
    pension: 'Invalidity pension',
    activite: 'Self-employed activity (turnover)',
    ijss: 'Daily sickness allowances (CPAM)',
    ij_prev: 'Provident-scheme daily allowances (incapacity)',
    maintien: 'Salary maintained by the employer',
    chomage: 'Unemployment benefit',
    rente_prev: 'Provident-scheme annuity',
    fonciers: 'Property income / SCI',
    capital: 'Capital / dividends',
    complement_ieg: 'Invalidity supplement (IEG)',
    rente_at: 'Work-accident annuity',
    rente_viag: 'Life annuity',
    pension_alim: 'Maintenance payments',
    prestations: 'Family benefits',
    logement: 'Housing benefits',
    aah: 'AAH (disabled adult allowance)',
    asi: 'ASI (supplementary allowance)',
  },
};
