// Labels of the budget's fixed spending items.
export default {
  poste: {
    loyer: 'Loyer / prêt',
    energie: 'Énergie, eau',
    telecom: 'Tél., internet',
    assur: 'Assurances, mutuelle',
    transport: 'Transport',
    alim: 'Alimentation',
    credits: 'Crédits, dettes',
    autres: 'Autres',
  },
};
