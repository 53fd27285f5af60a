// Labels of the dossier frame's tabs.
export default {
  nav: {
    dashboard: 'Tableau de bord',
    saisie: 'Saisie',
    documents: 'Mes documents',
    synthese: 'Synthèse',
    declaration: 'Préparer ma déclaration',
    calendrier: 'Calendrier',
    carte: 'Carte',
    suivi: 'Suivi social',
    net: 'Mon net',
    ressources: 'Ressources',
    profil: 'Profil',
    partage: 'Partage & droits',
  },
};
