// English texts of the situation timeline and of the period table.
export default {
  communs: {
    periodesDirozuvare: 'Invalidity periods',
    pause: 'BREAK',
    aujourdhui: 'Today',
    fenetre12: '12-month window: {a} → {b}',
    promenezLoupe: 'Move the magnifier — grab its handles to stretch it',
    detailParPeriodeTitre: 'Variable ceiling — detail by period',
    detailParPeriodeExpl:
      'Your ceiling changed over the window (yearly revaluation, or a break in invalidity — changing category does NOT change the ceiling). Each period has its own ceiling, prorated to its length (ceiling × number of months / 12).',
    thPeriode: 'Period',
    thPlafondProrate: 'Ceiling (prorated)',
    thCompteCPAM: 'Counted by the CPAM',
    thCompteCPAM_ieg: 'Counted by the CNIEG',
    thStatut: 'Status',
    periodeN: 'period {n}',
    loupeAria: 'Timeline magnifier: arrows move it, Shift + arrows stretch it',
  },
};
