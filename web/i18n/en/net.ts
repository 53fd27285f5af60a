// Texts of the remaining income on the budget screen.
export default {
  net: {
    monReste: 'My remaining income',
    revenuNet: 'Net income',
    charges: 'spending',
    parMois2: '/ month',
    repereIndic: 'An indicative figure, based on the ticked items. It does not replace a full budget review.',
  },
};
