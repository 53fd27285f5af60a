// Status labels of the year-end projection.
export default {
  lblp: {
    ok: 'On track',
    vigilance: 'Watch',
    alerte: 'Alert',
    depassement: 'Projected over the ceiling',
    plafondInconnu: 'Ceiling not usable',
  },
};
