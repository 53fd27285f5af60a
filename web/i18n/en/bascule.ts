export default {
  bascule: {
    tipLangues: 'Languages',
    titreChoisir: 'Choose the working language',
    tipBasculer: 'Switch language',
  },
};
