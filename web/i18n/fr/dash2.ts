// Dashboard notices.
export default {
  dash2: {
    plafondPerime:
      "Votre plafond date de {an}. Pensez à saisir votre plafond {anNow} dans l'onglet Profil — l'ancien sera rangé tout seul dans l'historique.",
    depassementRealise:
      "Vos revenus comptés dépassent le plafond d'environ {dep} sur l'année. La pension est alors réduite d'environ {red} par mois (la moitié de l'excédent, ramenée au mois). Si cette réduction atteint la pension, son versement peut être suspendu en totalité, mais jamais au-delà : vous ne devez rien de plus. Ce qui a déjà été versé en trop peut être réclamé (« trop-perçu »). Le mieux est de déclarer ces revenus à votre caisse. Estimation indicative — la décision de votre CPAM fait foi.",
    depassementRealise_ieg:
      "Vos revenus comptés dépassent le plafond d'environ {dep} sur l'année. La CNIEG réduit alors la pension à due concurrence de l'excédent, soit environ {red} par mois. Ce qui a déjà été versé en trop peut être réclamé (« trop-perçu »). Le mieux est de déclarer ces revenus à la CNIEG. Estimation indicative — la décision de la CNIEG fait foi.",
    depassementSuspension:
      "Vos revenus comptés dépassent le plafond d'environ {dep} sur l'année : la réduction atteindrait la pension, dont le versement peut être suspendu en totalité ({pension}/mois). Vous ne devez rien au-delà. Ce qui a déjà été versé en trop peut être réclamé (« trop-perçu »). Le mieux est de déclarer ces revenus à votre caisse. Estimation indicative — la décision de votre CPAM fait foi.",
    depassementSuspension_ieg:
      "Vos revenus comptés dépassent le plafond d'environ {dep} sur l'année : la réduction atteindrait la pension, dont le versement peut être suspendu en totalité ({pension}/mois). Vous ne devez rien au-delà. Ce qui a déjà été versé en trop peut être réclamé (« trop-perçu »). Le mieux est de déclarer ces revenus à la CNIEG. Estimation indicative — la décision de la CNIEG fait foi.",
    projSuspension:
      'À ce rythme, dépassement projeté ≈ {dep}/an : la réduction atteindrait la pension, dont le versement pourrait être suspendu en totalité ({pension}/mois). Pensez à déclarer vos revenus et à anticiper. Estimation indicative — votre CPAM fait foi.',
    projDepassement:
      'À ce rythme, dépassement projeté ≈ {dep}/an. En cas de dépassement, la CPAM réduit la pension de la moitié de l\'excédent (≈ {red}/mois ici). Et si une pension a déjà été versée en trop, elle peut être récupérée (« trop-perçu »), parfois sur plusieurs mois. Pensez à déclarer vos revenus et à anticiper. Estimation indicative — votre CPAM fait foi.',
    projDepassement_ieg:
      'À ce rythme, dépassement projeté ≈ {dep}/an. En cas de dépassement, la CNIEG réduit la pension à due concurrence (≈ {red}/mois ici). Et si une pension a déjà été versée en trop, elle peut être récupérée (« trop-perçu »). Pensez à déclarer vos revenus et à anticiper. Estimation indicative — la CNIEG fait foi.',
    revaloAvril:
      'Depuis le 1ᵉʳ avril {an}, votre caisse a normalement revalorisé vos montants. Demandez les nouvelles valeurs à votre caisse (votre espace retraite et invalidité en ligne), puis mettez votre dossier à jour.',
    revaloEstimation: 'Estimation : {val} (ancienne valeur × {coef}) — à confirmer avec le chiffre officiel.',
    revaloBtn: 'Mettre à jour mon plafond',
    revaloBientot:
      'Votre caisse revalorise normalement les pensions et les plafonds au 1ᵉʳ avril {an}. Rien à faire d\'ici là : début avril, ce tableau vous guidera pour récupérer les nouveaux montants.',
    revaloBientotBtn: 'Voir mon profil',
    revaloDepuis:
      'Depuis le {date}, votre caisse a normalement revalorisé vos montants. Demandez les nouvelles valeurs à votre caisse, puis mettez votre dossier à jour.',
    revaloBientotDate:
      'Votre caisse revalorise normalement vos montants le {date}. Rien à faire d\'ici là : à cette date, ce tableau vous guidera pour récupérer les nouveaux montants.',
    estimeBadge: 'estimé',
    plafondEstimation:
      'Votre plafond est une estimation calculée par l\'app. Demandez le chiffre exact à votre CPAM et saisissez-le dans le Profil.',
    plafondEstimation_ieg:
      'Votre plafond est une estimation calculée par l\'app. Demandez le chiffre exact à la CNIEG et saisissez-le dans le Profil.',
    ariaChoisirAnnee: "Choisir l'année affichée",
    ariaJaugePeriode: 'Période de la jauge : année civile ou 12 mois glissants',
    ariaJaugePeriode_ieg: 'Période de la jauge : année ou 12 derniers mois',
    dureeReduction:
      "Cette retenue n'est pas définitive : elle porte sur les 3 mois civils qui suivent le contrôle de vos droits. Vos revenus des 12 derniers mois sont ensuite réexaminés — donc s'ils baissent, la retenue baisse au contrôle suivant.",
    dureeReduction_indep:
      "Cette retenue n'est pas définitive : pour une activité indépendante, elle s'étale sur 12 mois civils (et non 3), calculée sur les revenus de l'année civile précédente. Elle est recalculée au contrôle annuel suivant.",
    projRythme: 'Au rythme de vos {n} premiers mois',
    soitPctPlafond: 'soit {pct}% du plafond',
    margeRythme:
      'À ce rythme (~{avg}/mois pris en compte), il vous reste ≈ {marge} de marge — soit ~{n} mois avant d\'atteindre le plafond.',
    risqueDepassement: 'Risque de dépassement du plafond',
  },
};
