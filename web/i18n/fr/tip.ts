// Ceiling and status tooltips.
export default {
  tip: {
    smc: 'Votre plafond de cumul personnel : pension + revenus professionnels ne doivent pas le dépasser. Il est borné entre le SMIC annuel et 1,5 × PASS. À demander à votre CPAM. Différent du SAMB, qui sert au calcul du MONTANT de la pension.',
    smc_ieg:
      'Votre plafond de cumul : pension + revenus ne doivent pas dépasser 100 % de votre dernier salaire. À demander à la CNIEG.',
    periode:
      "Par période : votre plafond a changé dans l'année. Chaque sous-période est calculée avec son propre plafond, proratisé à sa durée (plafond × mois ÷ 12). Un changement de catégorie ne change pas le plafond.",
    statut_ok: 'Conforme : le cumul reste sous 70 % du plafond. Rien à signaler.',
    statut_vigilance: 'Vigilance : le cumul dépasse 70 % du plafond. À surveiller pour ne pas approcher la limite.',
    statut_alerte: 'Alerte : le cumul dépasse 90 % du plafond. Vous êtes très proche de la limite.',
    statut_depassement:
      "Dépassement : le cumul dépasse le plafond. La CPAM peut réduire la pension ou récupérer le trop-perçu. Le dépassement reste légal — l'app ne le bloque pas, elle vous alerte.",
    statut_depassement_ieg:
      "Dépassement : le cumul dépasse le plafond. La CNIEG réduit la pension à due concurrence et peut récupérer le trop-perçu. Le dépassement reste légal — l'app ne le bloque pas, elle vous alerte.",
  },
};
