export default {
  civ: { m: 'Monsieur', mme: 'Madame', autre: 'Autre' },
};
