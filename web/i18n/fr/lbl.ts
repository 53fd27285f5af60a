// Status labels of the ceiling.
export default {
  lbl: {
    ok: 'Conforme',
    vigilance: 'Vigilance',
    alerte: 'Alerte',
    depassement: 'Dépassement',
    plafondInconnu: 'Plafond non exploitable',
  },
};
