export default {
  avertissement: {
    aide: 'Community translation, just to help you communicate. Not guaranteed.',
    traductionAuto:
      'Machine translation — an aid to understanding, not official. French administrative terms (SMC, CPAM…) are kept. If in doubt, the French version prevails.',
  },
};
