// Names of organisation types shown as card titles.
export default {
  orgType: {
    prevoyance: 'Prévoyance',
    assistanteSociale: 'Assistante sociale',
  },
};
