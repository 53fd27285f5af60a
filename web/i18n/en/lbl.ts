// Status labels of the ceiling.
export default {
  lbl: {
    ok: 'Within limits',
    vigilance: 'Watch',
    alerte: 'Alert',
    depassement: 'Over the ceiling',
    plafondInconnu: 'Ceiling not usable',
  },
};
