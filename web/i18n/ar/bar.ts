// Like every translated bundle but English, the privacy-screen texts are not
// translated: they show in French.
export default {
  bar: {
    sauvegarde: 'تم الحفظ',
    sauveInstant: 'تم الحفظ الآن',
    sauveAjour: 'محدّث — تم الحفظ',
    nonEnregistre: 'غير محفوظ',
    sauveErreurTip:
      'فشل الحفظ على هذا الجهاز (مساحة التخزين ممتلئة؟). إدخالاتك الأخيرة ليست على الجهاز بعد: صدّر ملفك (ملف أو نسخة احتياطية) حتى لا تفقد شيئًا.',
    retourDossiers: 'العودة إلى ملفاتي',
    annuler: '↶ تراجع',
    annulerTip: 'التراجع عن آخر تعديل',
    retablir: '↷ إعادة',
    retablirTip: 'إعادة',
    compteConnecte: 'الحساب المتصل',
    mesDossiers: '← ملفاتي',
    texteTaille: 'حجم النص',
    texteGeste: 'العجلة للضبط، والنقر للعودة إلى الحجم العادي',
    texteNormal: 'العودة إلى الحجم العادي',
    texteInconnu: 'تم تغيير الحجم بلوحة المفاتيح — لا يمكن قياس القيمة هنا',
    fichier: 'ملف',
    fichierTip: 'حفظ نسخة من هذا الملف: نسخة احتياطية لك، أو لإرسالها إلى شخص ما',
  },
};
