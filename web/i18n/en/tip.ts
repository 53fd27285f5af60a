// Ceiling and status tooltips.
export default {
  tip: {
    smc: 'Your personal earnings ceiling: pension + earnings must not go above it. It lies between the annual minimum wage (SMIC) and 1.5 × the social-security ceiling (PASS). Ask your CPAM for it. Not the same as the SAMB, which is used to calculate the AMOUNT of the pension.',
    smc_ieg: 'Your earnings ceiling: pension + income must not go above 100 % of your last salary. Ask the CNIEG for it.',
    periode:
      'By period: your ceiling changed during the year. Each sub-period is calculated with its own ceiling, prorated to its length (ceiling × months ÷ 12). A change of category does not change the ceiling.',
    statut_ok: 'Within limits: the total stays below 70 % of the ceiling. Nothing to report.',
    statut_vigilance: 'Watch: the total is above 70 % of the ceiling. Keep an eye on it so as not to come near the limit.',
    statut_alerte: 'Alert: the total is above 90 % of the ceiling. You are very close to the limit.',
    statut_depassement:
      'Over the ceiling: the total is above the ceiling. The CPAM may reduce the pension or recover the overpayment. Going over is legal — the app does not prevent it, it warns you.',
    statut_depassement_ieg:
      'Over the ceiling: the total is above the ceiling. The CNIEG reduces the pension accordingly and may recover the overpayment. Going over is legal — the app does not prevent it, it warns you.',
  },
};
