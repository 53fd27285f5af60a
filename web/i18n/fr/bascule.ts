export default {
  bascule: {
    tipLangues: 'Langues',
    titreChoisir: 'Choisir la langue de travail',
    tipBasculer: 'Basculer la langue',
  },
};
