// Labels of the budget's fixed spending items.
export default {
  poste: {
    loyer: 'Rent / mortgage',
    energie: 'Energy, water',
    telecom: 'Phone, internet',
    assur: 'Insurance, health cover',
    transport: 'Transport',
    alim: 'Food',
    credits: 'Loans, debts',
    autres: 'Other',
  },
};
