// Texts of the ceiling and pension estimators.
export default {
  estim: {
    toggleDiscret: 'Rather estimate it? — understand the calculation',
    seuilToggle: 'I don’t know my ceiling (SMC) — estimate it',
    seuilToggle_ieg: 'I don’t know my ceiling — estimate it',
    pensToggle: 'I don’t know the amount — estimate it',
    seuilFld: 'My yearly salary before invalidity (€ gross / year)',
    seuilPh: 'e.g. 24,000',
    seuilResLabel: 'Estimated ceiling',
    parAn: '/ year',
    seuilBorne: 'Your salary, capped at 1.5 × PASS ({pass}). For reference: the yearly minimum wage (SMIC) is {smic}.',
    seuilBorne_ieg: 'For the IEG, your ceiling is 100 % of your last salary.',
    seuilBtn: 'Use this estimate as my ceiling',
    seuilVide: 'Enter your salary to see the estimate.',
    pensFld: 'My SAMB — base of my pension (€ / year)',
    pensFld_ieg: 'My last salary — base of my pension (€ / year)',
    pensPh: 'e.g. 20,000',
    pensEstimee: 'Estimated pension — first year',
    parMois: '/ month',
    pensCalc: '{pct} % of your SAMB (capped at the PASS {pass}), divided by 12.',
    pensCalc_ieg: '{pct} % of your last salary, divided by 12.',
    btnUtiliser: 'Use this amount',
    pensVide: 'Fill in your SAMB and your category to see the estimate.',
    pensVide_ieg: 'Fill in your last salary and your category to see the estimate.',
    seuilExpl:
      'The CPAM works out your ceiling from your **salary before invalidity**. Enter it to get an estimate. **For guidance only**: your exact ceiling is on your CPAM notification.',
    seuilExpl_ieg:
      'For the IEG, your ceiling is your **last salary**. Enter it to get an estimate. **For guidance only**: your exact ceiling is on your notification.',
    outilNote:
      'This tool helps you understand: it does not replace your fund’s figures, which are the ones that count. Your real amounts are in your ameli account: Mes services complémentaires → Mon dossier d’invalidité → Autre tab → Information sur ma pension → box “Pension de droit propre”.',
    seuilNote:
      'Estimate for an **employee** pension. The increase specific to self-employed income (× 1.25) is not included — to be confirmed with your CPAM.',
    pensExpl:
      'Your pension = a percentage of your **SAMB** according to your **category** ({cat}). The SAMB is on your notification (it is the base of the pension). **For guidance only**: the exact amount is on your CPAM notification.',
    pensExpl_ieg:
      'Your pension = a percentage of your **last salary** according to your **category** ({cat}). **For guidance only**: the exact amount is on your notification.',
    pensNote:
      'This is the **starting** amount. Every year (on 1 April) the pension is **revalued** (~+0.8 % in 2026): your current amount, already revalued, is on your **latest notification**. Simplified estimate (without minimum, CAT 3 increase, CSG) — to be confirmed with your CPAM.',
    pensNote_ieg:
      'This is the **starting** amount. Every year the pension is **revalued**: your current amount, already revalued, is on your **latest notification**. Simplified estimate — to be confirmed with your fund.',
  },
};
