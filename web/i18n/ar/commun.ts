export default {
  commun: {
    enregistrer: 'حفظ',
    annuler: 'إلغاء',
    fermer: 'إغلاق',
    retour: 'رجوع',
    continuer: 'متابعة',
    suivant: 'التالي',
    precedent: 'السابق',
    oui: 'نعم',
    non: 'لا',
  },
};
