// Self-employed tax schemes, keyed by their French labels (read by libelleRegimeActivite).
export default {
  regimes: {
    'Vente (BIC)': 'Sales (BIC)',
    'Services (BIC)': 'Services (BIC)',
    'BNC (libéral)': 'BNC (professional)',
    CIPAV: 'CIPAV',
    'Réel / autre': 'Actual / other',
  },
};
