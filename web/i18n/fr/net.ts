// Texts of the remaining income on the budget screen.
export default {
  net: {
    monReste: 'Mon reste à vivre',
    revenuNet: 'Revenu net',
    charges: 'charges',
    parMois2: '/ mois',
    repereIndic: 'Calcul indicatif, établi à partir des postes cochés. Ne remplace pas une étude budgétaire complète.',
  },
};
