// Regime gate and regime notices.
export default {
  regime: {
    gateTitre: 'Régime non renseigné',
    gateTexte:
      "Ce dossier n'a pas de régime : soit il a été importé sans cette information (par exemple depuis un logiciel de gestion comme VOR Ostrane), soit le régime de la personne ne figurait pas dans la liste au moment de la création. Choisir le régime est indispensable pour que les plafonds, les calculs et le vocabulaire affiché soient justes.",
    gateProvisoire:
      'Tant que le régime n\'est pas choisi, les montants ci-dessous sont provisoires (calculés au régime général par défaut).',
    gateChoisir: 'Choisissez le régime de ce dossier',
    gateEntreprise: 'Votre entreprise',
    gateEntreprisePlaceholder: 'Sélectionnez…',
    gateValider: 'Valider ce régime',
    gateAutresEnCours: "Autres régimes en cours d'intégration : {autres}.",
    gateNeDevinezPas:
      "Votre régime ne figure pas dans la liste ? Ne choisissez pas le régime général par défaut — les calculs de plafond seraient faux. Laissez ce choix de côté : l'outil reste utilisable pour le suivi de vos revenus, votre reste à vivre et vos documents.",
    horsListeTitre: 'Votre régime ne figure pas dans la liste',
    horsListeTexte:
      'Vous nous l avez indiqué à la création de ce dossier, et nous ne vous le redemanderons pas. Le plafond de cumul et la pension estimée restent sans objet — tout le reste fonctionne : le suivi de vos revenus, votre reste à vivre, vos documents et votre calendrier.',
    horsListeRouvrir: 'Mon régime figure finalement dans la liste',
    nonCalculeTitre: 'Ce dossier porte un régime que le logiciel ne calcule pas : {regime}',
    nonCalculeTexte:
      "Les montants de plafond et de pension sont calculés avec les règles du régime général, qui ne sont pas celles de ce régime : ne vous y fiez pas. Tout le reste fonctionne (suivi des revenus, reste à vivre, documents, calendrier). Si votre régime figure dans la liste, choisissez-le ; sinon, vérifiez vos droits auprès de votre caisse.",
    calculeNonProposeTitre: 'Votre régime est bien calculé avec ses propres règles : {regime}',
    calculeNonProposeTexte:
      "Les montants suivent les règles propres à votre régime : vous pouvez vous y fier. Certains mots affichés à l'écran (« SMC », « votre CPAM ») restent toutefois ceux du régime général.",
  },
};
