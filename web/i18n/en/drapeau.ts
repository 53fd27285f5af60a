export default {
  drapeau: {
    poser: 'Mark “to follow”',
    suivre: 'To follow',
    urgent: 'Urgent',
    inactif: 'Inactive',
    versUrgent: 'To follow — click to switch to “urgent”',
    versInactif: 'Urgent — click to switch to “inactive”',
    versRien: 'Inactive — click to remove the mark',
    filtre: 'To follow',
    filtreTous: 'To follow',
    filtreSuivre: 'To follow',
    filtreUrgent: 'Urgent',
    filtreInactif: 'Inactive',
    filtreTitre: 'Filter by mark — click to go to the next one',
    depuis: 'marked {n} d ago',
    aujourdhui: 'marked today',
  },
};
