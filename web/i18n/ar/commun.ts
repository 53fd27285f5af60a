export default {
  commun: {
    dateIncomplete: 'التاريخ غير مكتمل: اكتب اليوم، ثم «/»، ثم الشهر، ثم «/» والسنة (يوم/شهر/سنة، dd/mm/yyyy).',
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
