export default {
  nav: {
    dashboard: 'Dashboard',
    saisie: 'Entries',
    documents: 'My documents',
    synthese: 'Summary',
    declaration: 'Prepare my declaration',
    calendrier: 'Calendar',
    carte: 'Card',
    suivi: 'Social follow-up',
    net: 'My net income',
    ressources: 'Resources',
    profil: 'Profile',
    partage: 'Sharing & rights',
  },
};
