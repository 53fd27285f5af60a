// Texts of the annual summary (the "annuel" face of the synthesis tab).
export default {
  syn: {
    bilanAnnee: "Bilan de l'année",
    imprimerPDF: 'Imprimer / PDF',
    imprimerTip: "Enregistrer ce bilan en PDF, toujours en français, pour l'imprimer ou l'envoyer.",
    anneeBilanAria: 'Année du bilan',
    prisCompteAnnee: 'Pris en compte CPAM (année civile)',
    prisCompteAnnee_ieg: 'Pris en compte CNIEG (année civile)',
    duPlafond: 'du plafond',
    totalCompte: 'Total compté :',
    netPoche: 'Net dans la poche :',
    thSource: 'Source',
    thCompteCPAM: 'Compté CPAM',
    thCompteCPAM_ieg: 'Compté CNIEG',
    thNetPoche: 'Net perçu',
    aucunPaiementAnnee: 'Aucun paiement saisi pour {annee}.',
    verifOrganismes:
      "Vérifiez que chaque organisme (CPAM, mutuelle…) a bien versé les montants attendus. L'app ne fait pas foi : la notification CPAM fait foi.",
    verifOrganismes_ieg:
      "Vérifiez que chaque organisme (CNIEG, mutuelle…) a bien versé les montants attendus. L'app ne fait pas foi : la notification CNIEG fait foi.",
    pensionAttendue: 'Pension attendue en {annee}',
    pensionAttendueTip:
      "Calcul indicatif : taux de votre catégorie × votre SAMB de l'année (proraté si la catégorie a changé en cours d'année). Comparez-le à la pension réellement versée ci-dessus pour vérifier que la CPAM vous a bien payé. La notification CPAM fait foi.",
    pensionAttendueTip_ieg:
      "Calcul indicatif : 40 % de votre dernier salaire en CAT 1, 50 % en CAT 2 et en CAT 3 (proraté si la catégorie a changé en cours d'année). Comparez-le à la pension réellement versée ci-dessus pour vérifier que la CNIEG vous a bien payé. La notification CNIEG fait foi.",
    parMois: ' / mois',
    soitDebut: 'Soit ≈ ',
    soitSurAnnee: " sur l'année",
    catVariable: ' (catégorie variable : proraté par période)',
    comparerPension: ". À comparer à la pension versée ci-dessus — « m'ont-ils bien payé en {annee} ? »",
    catIdentique: '{cat} : le plafond et les règles de cumul sont identiques à la CAT 1. Seul le montant de votre pension diffère.',
    plafondVariableAnnee:
      "Plafond variable cette année (revalorisation ou interruption d'invalidité) : le détail période par période est affiché dans le bilan ci-dessus. Le « % SMC » mensuel ci-dessous ne s'applique pas à un plafond unique.",
    plafondVariableAnnee_ieg:
      "Plafond variable cette année (revalorisation ou interruption d'invalidité) : le détail période par période est affiché dans le bilan ci-dessus. Le « % plafond » mensuel ci-dessous ne s'applique pas à un plafond unique.",
    thMois: 'Mois',
    thNetPercu: 'Net perçu',
    thPrisCompte: 'Pris en compte CPAM',
    thPrisCompte_ieg: 'Pris en compte CNIEG',
    thCumul: 'Cumul',
    thPctSMC: '% SMC',
    thPctSMC_ieg: '% plafond',
    thStatut: 'Statut',
    horsCumul: 'hors cumul',
    parPeriode: 'par période',
    moisHorsNonCompte: '⏸️ mois hors invalidité — non compté',
    prisCompteCPAM: 'pris en compte CPAM',
    prisCompteCPAM_ieg: 'pris en compte CNIEG',
    nonPrisCompte: 'non pris en compte par la CPAM',
    nonPrisCompte_ieg: 'non pris en compte par la CNIEG',
  },
};
