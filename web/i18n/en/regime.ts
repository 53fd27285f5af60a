export default {
  regime: {
    gateTitre: 'Regime not entered',
    gateTexte:
      'This dossier has no regime: either it was imported without this information (for example from case-management software such as VOR Ostrane), or the person\'s regime was not in the list when the dossier was created. Choosing the regime is essential for the ceilings, the calculations and the vocabulary shown to be right.',
    gateProvisoire: 'Until the regime is chosen, the amounts below are provisional (calculated under the general regime by default).',
    gateChoisir: 'Choose the regime of this dossier',
    gateEntreprise: 'Your company',
    gateEntreprisePlaceholder: 'Select…',
    gateValider: 'Confirm this regime',
    gateAutresEnCours: 'Other regimes being added: {autres}.',
    gateNeDevinezPas:
      'Your regime is not in the list? Do not choose the general regime by default — the ceiling calculations would be wrong. Leave this choice aside: the tool remains usable to follow your income, your remaining income and your documents.',
    horsListeTitre: 'Your regime is not in the list',
    horsListeTexte:
      'You told us so when this dossier was created, and we will not ask again. The earnings ceiling and the estimated pension do not apply — everything else works: following your income, your remaining income, your documents and your calendar.',
    horsListeRouvrir: 'My regime is in the list after all',
    nonCalculeTitre: 'This dossier has a regime the software does not calculate: {regime}',
    nonCalculeTexte:
      'The ceiling and pension amounts are calculated with the general regime\'s rules, which are not this regime\'s: do not rely on them. Everything else works (income follow-up, remaining income, documents, calendar). If your regime is in the list, choose it; otherwise check your rights with your fund.',
    calculeNonProposeTitre: 'Your regime is calculated with its own rules: {regime}',
    calculeNonProposeTexte:
      'The amounts follow your regime\'s own rules: you can rely on them. Some words on screen ("SMC", "your CPAM") are however the general regime\'s.',
  },
};
