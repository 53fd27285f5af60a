// Alerts of the dashboard.
export default {
  alerte: {
    depAtteint: 'Ceiling exceeded: in {an}, your counted income is already ≈ {x} above the ceiling.',
    depRisque: 'Risk of excess: at this pace, ≈ {x}/year above the ceiling.',
    tropPercu: '{n} overpayment(s) to settle.',
    aucuneSaisie: 'No entry for {mois} {an}.',
    categorie: 'Your invalidity category is not filled in: complete it in the Profile.',
    smcNonSaisi: 'Earnings ceiling (SMC) not entered: ask your CPAM for it, then enter it in the Profile.',
    smcNonSaisi_ieg: 'Earnings ceiling not entered: give your last salary in the Profile.',
    plafondNonTransmis:
      'Ceiling not passed on. The person has not shared their invalidity situation with you — this calculation makes no sense without it.',
    smcNonDatable:
      'Your ceiling has no date: give in the Profile the year or the effective date of this ceiling, otherwise it cannot be applied.',
    smcNonDatable_ieg:
      'Your CNIEG ceiling has no date: give in the Profile the year or the effective date of this ceiling, otherwise it cannot be applied.',
    renteAt:
      'A work-accident pension appears in your payments: it does not count towards the total, but it can be combined with the invalidity pension. See Resources.',
    ijPension:
      'Sick pay (IJSS) and a pension coexist in the same month: if the pension is retroactive, this sick pay may be claimed back (overpayment). In the Entries, tick ⚠️ the lines concerned.',
  },
};
