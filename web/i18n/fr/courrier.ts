// Texts of the letter-to-the-fund dialog (the letter itself is French in every language).
export default {
  courrier: {
    titre: 'Demander mes montants à la CPAM',
    titre_ieg: 'Demander mes montants à ma caisse (CNIEG)',
    intro:
      'Copiez ce message et envoyez-le à votre CPAM par la messagerie de votre compte ameli ou par e-mail. Il demande tous les chiffres dont l\u2019application a besoin : pension revalorisée, plafond, catégorie et SAMB.',
    intro_ieg:
      'Copiez ce message et envoyez-le à votre caisse par sa messagerie en ligne ou par e-mail. Il demande tous les chiffres dont l\u2019application a besoin : pension revalorisée, plafond, catégorie et dernier salaire.',
    copier: 'Copier le texte',
    copie: '✓ Copié',
    copieEchec: 'La copie n\u2019a pas pu se faire : sélectionnez le texte ci-dessus et copiez-le vous-même (Ctrl+C).',
  },
};
