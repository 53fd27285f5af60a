// English texts of the synthesis tab's mode switch.
export default {
  syn2: {
    modeAnnuel: 'Annual summary',
    modeGlissant: 'Rolling 12 months',
    modeAria: 'Summary mode',
  },
};
