// Texts of the ceiling and pension estimators.
export default {
  estim: {
    toggleDiscret: 'Plutôt l\u2019estimer ? — comprendre le calcul',
    seuilToggle: 'Je ne connais pas mon plafond (SMC) — l\u2019estimer',
    seuilToggle_ieg: 'Je ne connais pas mon plafond — l\u2019estimer',
    pensToggle: 'Je ne connais pas le montant — l\u2019estimer',
    seuilFld: 'Mon salaire annuel avant l\u2019invalidité (€ brut / an)',
    seuilPh: 'ex. 24 000',
    seuilResLabel: 'Plafond estimé',
    parAn: '/ an',
    seuilBorne: 'Votre salaire, plafonné à 1,5 × PASS ({pass}). Repère : le SMIC annuel vaut {smic}.',
    seuilBorne_ieg: 'Pour l\u2019IEG, votre plafond correspond à 100 % de votre dernier salaire.',
    seuilBtn: 'Utiliser cette estimation comme plafond',
    seuilVide: 'Indiquez votre salaire pour voir l\u2019estimation.',
    pensFld: 'Mon SAMB — base de ma pension (€ / an)',
    pensFld_ieg: 'Mon dernier salaire — base de ma pension (€ / an)',
    pensPh: 'ex. 20 000',
    pensEstimee: 'Pension estimée — la 1ʳᵉ année',
    parMois: '/ mois',
    pensCalc: '{pct} % de votre SAMB (plafonné au PASS {pass}), divisé par 12.',
    pensCalc_ieg: '{pct} % de votre dernier salaire, divisé par 12.',
    btnUtiliser: 'Utiliser ce montant',
    pensVide: 'Renseignez votre SAMB et votre catégorie pour voir l\u2019estimation.',
    pensVide_ieg: 'Renseignez votre dernier salaire et votre catégorie pour voir l\u2019estimation.',
    seuilExpl:
      'La CPAM calcule votre plafond à partir de votre **salaire d\u2019avant l\u2019invalidité**. Indiquez-le pour obtenir une estimation. **Indicatif** : votre plafond exact figure sur votre notification CPAM.',
    seuilExpl_ieg:
      'Pour l\u2019IEG, votre plafond correspond à votre **dernier salaire**. Indiquez-le pour obtenir une estimation. **Indicatif** : votre plafond exact figure sur votre notification.',
    outilNote:
      'Cet outil sert à comprendre : il ne remplace pas les chiffres de votre caisse, qui font foi. Vos vrais montants sont dans votre compte ameli : Mes services complémentaires → Mon dossier d\u2019invalidité → onglet Autre → Information sur ma pension → encadré « Pension de droit propre ».',
    seuilNote:
      'Estimation pour une pension **salariée**. La majoration spécifique aux revenus d\u2019indépendant (× 1,25) n\u2019est pas incluse — à confirmer avec votre CPAM.',
    pensExpl:
      'Votre pension = un pourcentage de votre **SAMB** selon votre **catégorie** ({cat}). Le SAMB figure sur votre notification (c\u2019est la base de calcul de la pension). **Indicatif** : le montant exact est sur votre notification CPAM.',
    pensExpl_ieg:
      'Votre pension = un pourcentage de votre **dernier salaire** selon votre **catégorie** ({cat}). **Indicatif** : le montant exact est sur votre notification.',
    pensNote:
      'C\u2019est le montant de **départ**. Chaque année (au 1ᵉʳ avril) la pension est **revalorisée** (~+0,8 % en 2026) : votre montant actuel, déjà revalorisé, figure sur votre **dernière notification**. Estimation simplifiée (hors minimum, majoration CAT 3, CSG) — à confirmer avec votre CPAM.',
    pensNote_ieg:
      'C\u2019est le montant de **départ**. Chaque année la pension est **revalorisée** : votre montant actuel, déjà revalorisé, figure sur votre **dernière notification**. Estimation simplifiée — à confirmer avec votre caisse.',
  },
};
