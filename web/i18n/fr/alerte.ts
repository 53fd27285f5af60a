// Alerts of the dashboard.
export default {
  alerte: {
    depAtteint: 'Plafond dépassé : en {an}, vos revenus comptés sont déjà ≈ {x} au-dessus du plafond.',
    depRisque: 'Risque de dépassement : à ce rythme, ≈ {x}/an au-dessus du plafond.',
    tropPercu: '{n} trop-perçu(s) à régulariser.',
    aucuneSaisie: 'Aucune saisie pour {mois} {an}.',
    categorie: "Votre catégorie d'invalidité n'est pas renseignée : complétez-la dans le Profil.",
    smcNonSaisi: "Plafond de cumul (SMC) non saisi : demandez-le à votre CPAM, puis saisissez-le dans le Profil.",
    smcNonSaisi_ieg: 'Plafond de cumul non saisi : indiquez votre dernier salaire dans le Profil.',
    plafondNonTransmis:
      "Plafond non transmis. La personne n'a pas partagé sa situation d'invalidité avec vous — ce calcul n'a pas de sens sans elle.",
    smcNonDatable:
      "Votre plafond n'a pas de date : indiquez dans le Profil l'année ou la date d'effet de ce plafond, sinon il ne peut pas être appliqué.",
    smcNonDatable_ieg:
      "Votre plafond CNIEG n'a pas de date : indiquez dans le Profil l'année ou la date d'effet de ce plafond, sinon il ne peut pas être appliqué.",
    renteAt:
      "Une rente d'accident du travail figure dans vos paiements : elle ne compte pas dans le cumul, mais elle peut se combiner avec la pension. Voir les Ressources.",
    ijPension:
      'Des IJSS et une pension coexistent sur un même mois : si la pension est rétroactive, ces IJ risquent d\'être réclamées (trop-perçu). Dans la Saisie, cochez ⚠️ les lignes concernées.',
  },
};
