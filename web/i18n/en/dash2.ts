// Dashboard notices.
export default {
  dash2: {
    plafondPerime:
      'Your ceiling dates from {an}. Remember to enter your {anNow} ceiling in the Profile tab — the old one will be filed in the history by itself.',
    depassementRealise:
      'Your counted income exceeds the ceiling by about {dep} over the year. The pension is then reduced by about {red} a month (half of the excess, brought to the month). If this reduction reaches the pension, its payment may be suspended in full, but never beyond: you owe nothing more. What was already paid in excess may be claimed back (“overpayment”). The best course is to declare this income to your fund. Indicative estimate — your CPAM’s decision prevails.',
    depassementRealise_ieg:
      'Your counted income exceeds the ceiling by about {dep} over the year. The CNIEG then reduces the pension by the whole excess, about {red} a month. What was already paid in excess may be claimed back (“overpayment”). The best course is to declare this income to the CNIEG. Indicative estimate — the CNIEG’s decision prevails.',
    depassementSuspension:
      'Your counted income exceeds the ceiling by about {dep} over the year: the reduction would reach the pension, whose payment may be suspended in full ({pension}/month). You owe nothing beyond that. What was already paid in excess may be claimed back (“overpayment”). The best course is to declare this income to your fund. Indicative estimate — your CPAM’s decision prevails.',
    depassementSuspension_ieg:
      'Your counted income exceeds the ceiling by about {dep} over the year: the reduction would reach the pension, whose payment may be suspended in full ({pension}/month). You owe nothing beyond that. What was already paid in excess may be claimed back (“overpayment”). The best course is to declare this income to the CNIEG. Indicative estimate — the CNIEG’s decision prevails.',
    projSuspension:
      'At this pace, projected excess ≈ {dep}/year: the reduction would reach the pension, whose payment could be suspended in full ({pension}/month). Remember to declare your income and plan ahead. Indicative estimate — your CPAM prevails.',
    projDepassement:
      'At this pace, projected excess ≈ {dep}/year. In case of excess, the CPAM reduces the pension by half of the excess (≈ {red}/month here). And if a pension was already paid in excess, it may be recovered (“overpayment”), sometimes over several months. Remember to declare your income and plan ahead. Indicative estimate — your CPAM prevails.',
    projDepassement_ieg:
      'At this pace, projected excess ≈ {dep}/year. In case of excess, the CNIEG reduces the pension by the whole excess (≈ {red}/month here). And if a pension was already paid in excess, it may be recovered (“overpayment”). Remember to declare your income and plan ahead. Indicative estimate — the CNIEG prevails.',
    revaloAvril:
      'Since 1 April {an}, your fund has normally revalued your amounts. Ask your fund for the new values (your online retirement and invalidity space), then update your dossier.',
    revaloEstimation: 'Estimate: {val} (old value × {coef}) — to be confirmed with the official figure.',
    revaloBtn: 'Update my ceiling',
    revaloBientot:
      'Your fund normally revalues pensions and ceilings on 1 April {an}. Nothing to do until then: early April, this dashboard will guide you to get the new amounts.',
    revaloBientotBtn: 'See my profile',
    revaloDepuis:
      'Since {date}, your fund has normally revalued your amounts. Ask your fund for the new values, then update your dossier.',
    revaloBientotDate:
      'Your fund normally revalues your amounts on {date}. Nothing to do until then: on that date, this dashboard will guide you to get the new amounts.',
    estimeBadge: 'estimated',
    plafondEstimation:
      'Your ceiling is an estimate calculated by the app. Ask your CPAM for the exact figure and enter it in the Profile.',
    plafondEstimation_ieg:
      'Your ceiling is an estimate calculated by the app. Ask the CNIEG for the exact figure and enter it in the Profile.',
    ariaChoisirAnnee: 'Choose the year shown',
    ariaJaugePeriode: 'Gauge period: calendar year or 12 rolling months',
    ariaJaugePeriode_ieg: 'Gauge period: year or last 12 months',
    dureeReduction:
      'This reduction is not permanent: it applies to the 3 calendar months after your rights are checked. Your income of the last 12 months is then reviewed — so if it goes down, the reduction goes down at the next check.',
    dureeReduction_indep:
      'This reduction is not permanent: for a self-employed activity, it is spread over 12 calendar months (not 3), calculated on the previous calendar year’s income. It is recalculated at the next yearly check.',
    projRythme: 'At the pace of your first {n} months',
    soitPctPlafond: 'i.e. {pct}% of the ceiling',
    margeRythme:
      'At this pace (~{avg}/month counted), you have ≈ {marge} of margin left — i.e. ~{n} months before reaching the ceiling.',
    risqueDepassement: 'Risk of exceeding the ceiling',
  },
};
