// Texts of the twelve-month rolling view and its simulation.
export default {
  glis: {
    plafondMot: 'Plafond',
    projectionNonEnr: 'PROJECTION · NON ENREGISTRÉE',
    cumul12: 'cumul 12 mois',
    ceMois: 'Ce mois :',
    brutMot: 'brut',
    netMot: 'net',
    pasEncoreDonnees: 'pas encore de données',
    recentrerTip: 'Revenir aux 12 derniers mois',
    recentrer: '↺ Recentrer (12 mois)',
    depasseVers: 'Avec ce scénario, le cumul glissant dépasse le plafond vers {x} ({pct}%).',
    picProjete: 'Pic projeté : {pct}% vers {x} — sous le plafond.',
    simulerRevenu: 'Simuler un revenu à venir',
    ceMoisCi: 'ce mois-ci',
    dansMois: 'dans {m} mois',
    autreDots: 'Autre…',
    activiteMot: 'Activité',
    abattement: 'abattement',
    compteCPAM: 'compté par la CPAM',
    compteCPAM_ieg: 'compté par la CNIEG',
    jeGagne: 'je gagne',
    phMontant: 'montant',
    euroBrut: '€ brut',
    ajouter: 'Ajouter',
    toutEffacer: 'Tout effacer',
    simActive:
      "Simulation active. Ces revenus à venir ne sont pas encore perçus : ils ne sont pas enregistrés. Ils restent affichés tant que ce dossier est ouvert, et sont effacés dès qu'on le ferme.",
    testezEffet:
      "Testez l'effet d'un revenu à venir (un chantier, une prime…) sans rien enregistrer : c'est une simulation, remise à zéro à la fermeture du dossier.",
    cumulDouze: "Cumul des 12 derniers mois à chaque instant. Aujourd'hui :",
    estimationIndicative: "Statut indicatif calculé par l'application — seule la décision de votre caisse fait foi.",
    glissezGraphique:
      "Glissez le graphique pour parcourir le temps — la loupe de la frise ci-dessus vous suit (et se pilote aussi : déplacez-la, étirez ses poignées). L'espace vide, c'est l'avenir de votre dossier.",
    iegIndicatif:
      "Pour la CNIEG, le cumul se juge sur l'année, recalculé à chaque évènement, et non sur 12 mois glissants : cette courbe sert à anticiper, le chiffre annuel fait foi.",
    descriptionGraphique:
      "Courbe du cumul sur 12 mois glissants, de {de} à {a}. Aujourd'hui : {total}{plafond}. {pic}",
    descriptionPlafond: ' pour un plafond de {plafond}',
    retirerAria: 'Retirer la simulation {x}',
    fenetreAria: 'Fenêtre du graphique : flèches gauche et droite pour parcourir les mois',
  },
};
