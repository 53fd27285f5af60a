export default {
  communs: {
    logoDemoAvis: 'الشعار معروض للتوضيح فقط، في العرض التجريبي. عرضه لا يعني أننا نعمل مع هذه الشركة.',
    moisAnneeEnCours: '— جارٍ —',
    moisAnneeMois: 'الشهر',
    moisAnneeAnnee: 'السنة',
    affichage: 'العرض',
    reglagesAffichage: 'إعدادات العرض',
    afficherCentimes: 'إظهار السنتيمات',
  },
};
