export default {
  orgType: {
    prevoyance: 'Provident insurance',
    assistanteSociale: 'Social worker',
  },
};
