// Texts of the synthesis tab's mode switch.
export default {
  syn2: {
    modeAnnuel: 'Bilan annuel',
    modeGlissant: '12 mois glissants',
    modeAria: 'Mode de la synthèse',
  },
};
