export default {
  avertissement: {
    aide: "Traduction d'entraide, juste pour vous aider à communiquer. Non garantie.",
    traductionAuto:
      'Traduction automatique — aide à la compréhension, non officielle. Les termes administratifs français (SMC, CPAM…) sont conservés. En cas de doute, la version française fait foi.',
  },
};
