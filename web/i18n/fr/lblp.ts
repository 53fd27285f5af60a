// Status labels of the year-end projection.
export default {
  lblp: {
    ok: 'Sur la bonne voie',
    vigilance: 'Vigilance',
    alerte: 'Alerte',
    depassement: 'Dépassement projeté',
    plafondInconnu: 'Plafond non exploitable',
  },
};
