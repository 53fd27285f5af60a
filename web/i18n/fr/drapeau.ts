export default {
  drapeau: {
    poser: 'Marquer « à suivre »',
    suivre: 'À suivre',
    urgent: 'Urgent',
    inactif: 'Inactif',
    versUrgent: 'À suivre — cliquer pour passer en « urgent »',
    versInactif: 'Urgent — cliquer pour passer en « inactif »',
    versRien: 'Inactif — cliquer pour retirer la marque',
    filtre: 'À suivre',
    filtreTous: 'À suivre',
    filtreSuivre: 'À suivre',
    filtreUrgent: 'Urgent',
    filtreInactif: 'Inactif',
    filtreTitre: 'Filtrer par marque — cliquer pour passer au suivant',
    depuis: 'marqué il y a {n} j',
    aujourdhui: "marqué aujourd'hui",
  },
};
