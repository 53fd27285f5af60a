export default {
  regimes: {
    'Vente (BIC)': 'البيع (BIC)',
    'Services (BIC)': 'الخدمات (BIC)',
    'BNC (libéral)': 'BNC (مهن حرة)',
    CIPAV: 'CIPAV',
    'Réel / autre': 'فعلي / آخر',
  },
};
