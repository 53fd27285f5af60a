// English texts of the annual summary.
export default {
  syn: {
    bilanAnnee: 'Summary of the year',
    imprimerPDF: 'Print / PDF',
    imprimerTip: 'Save this summary as a PDF, always in French, to print or send it.',
    anneeBilanAria: 'Year of the summary',
    prisCompteAnnee: 'Counted by the CPAM (calendar year)',
    prisCompteAnnee_ieg: 'Counted by the CNIEG (calendar year)',
    duPlafond: 'of the ceiling',
    totalCompte: 'Total counted:',
    netPoche: 'Net in your pocket:',
    thSource: 'Source',
    thCompteCPAM: 'Counted by the CPAM',
    thCompteCPAM_ieg: 'Counted by the CNIEG',
    thNetPoche: 'Net received',
    aucunPaiementAnnee: 'No payment entered for {annee}.',
    verifOrganismes:
      'Check that each payer (CPAM, mutual insurer…) paid the expected amounts. The app is not authoritative: the CPAM notification is.',
    verifOrganismes_ieg:
      'Check that each payer (CNIEG, mutual insurer…) paid the expected amounts. The app is not authoritative: the CNIEG notification is.',
    pensionAttendue: 'Expected pension in {annee}',
    pensionAttendueTip:
      'Indicative calculation: your category rate × your SAMB for the year (prorated if the category changed during the year). Compare it with the pension actually paid above to check that the CPAM paid you correctly. The CPAM notification is authoritative.',
    pensionAttendueTip_ieg:
      'Indicative calculation: 40 % of your last salary in CAT 1, 50 % in CAT 2 and CAT 3 (prorated if the category changed during the year). Compare it with the pension actually paid above to check that the CNIEG paid you correctly. The CNIEG notification is authoritative.',
    parMois: ' / month',
    soitDebut: 'That is ≈ ',
    soitSurAnnee: ' over the year',
    catVariable: ' (category varies: prorated by period)',
    comparerPension: '. Compare it with the pension paid above — "did they pay me correctly in {annee}?"',
    catIdentique: '{cat}: the ceiling and the combination rules are the same as in CAT 1. Only the amount of your pension differs.',
    plafondVariableAnnee:
      'Variable ceiling this year (revaluation or a break in invalidity): the period-by-period detail is shown in the summary above. The monthly "% SMC" below does not apply to a single ceiling.',
    plafondVariableAnnee_ieg:
      'Variable ceiling this year (revaluation or a break in invalidity): the period-by-period detail is shown in the summary above. The monthly "% ceiling" below does not apply to a single ceiling.',
    thMois: 'Month',
    thNetPercu: 'Net received',
    thPrisCompte: 'Counted by the CPAM',
    thPrisCompte_ieg: 'Counted by the CNIEG',
    thCumul: 'Running total',
    thPctSMC: '% SMC',
    thPctSMC_ieg: '% ceiling',
    thStatut: 'Status',
    horsCumul: 'not combined',
    parPeriode: 'by period',
    moisHorsNonCompte: '⏸️ month outside invalidity — not counted',
    prisCompteCPAM: 'counted by the CPAM',
    prisCompteCPAM_ieg: 'counted by the CNIEG',
    nonPrisCompte: 'not counted by the CPAM',
    nonPrisCompte_ieg: 'not counted by the CNIEG',
  },
};
