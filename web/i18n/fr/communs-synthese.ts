// Texts of the situation timeline and of the period table.
export default {
  communs: {
    periodesDirozuvare: "Périodes d'invalidité",
    pause: 'PAUSE',
    aujourdhui: "Aujourd'hui",
    fenetre12: 'Fenêtre 12 mois : {a} → {b}',
    promenezLoupe: "Promenez la loupe — attrapez ses poignées pour l'étirer",
    detailParPeriodeTitre: 'Plafond variable — détail par période',
    detailParPeriodeExpl:
      "Votre plafond a changé sur la fenêtre (revalorisation annuelle, ou interruption d'invalidité — changer de catégorie ne change PAS le plafond). Chaque période a son propre plafond, proraté à sa durée (plafond × nombre de mois / 12).",
    thPeriode: 'Période',
    thPlafondProrate: 'Plafond (proraté)',
    thCompteCPAM: 'Compté CPAM',
    thCompteCPAM_ieg: 'Compté CNIEG',
    thStatut: 'Statut',
    periodeN: 'période {n}',
    loupeAria: "Loupe de la frise : flèches pour la déplacer, Maj + flèches pour l'étirer",
  },
};
