// Texts of the letter-to-the-fund dialog (the letter itself stays in French).
export default {
  courrier: {
    titre: 'Ask the CPAM for my amounts',
    titre_ieg: 'Ask my fund (CNIEG) for my amounts',
    intro:
      'Copy this message and send it to your CPAM through the messaging of your ameli account or by e-mail. It asks for every figure the application needs: revalued pension, ceiling, category and SAMB. The letter stays in French, the language of your fund.',
    intro_ieg:
      'Copy this message and send it to your fund through its online messaging or by e-mail. It asks for every figure the application needs: revalued pension, ceiling, category and last salary. The letter stays in French, the language of your fund.',
    copier: 'Copy the text',
    copie: '✓ Copied',
    copieEchec: 'The copy could not be made: select the text above and copy it yourself (Ctrl+C).',
  },
};
