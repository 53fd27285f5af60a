export default {
  bascule: {
    tipLangues: 'اللغات',
    titreChoisir: 'اختيار لغة العمل',
    tipBasculer: 'تبديل اللغة',
  },
};
