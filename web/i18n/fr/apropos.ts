// About dialog (Aide menu) and about card (profile tab).
export default {
  apropos: {
    modaleTitre: 'ℹ️ À propos — {marque}',
    versionInstallee: 'Version installée :',
    modaleP:
      "{marque} est un outil pédagogique d'aide à la compréhension. Il ne remplace pas votre caisse : seule la décision de votre caisse fait foi.",
    verifierMaj: 'Télécharger la dernière version (site)',
    titre: 'ℹ️ À propos',
    boutonNote: 'Le bouton ouvre {domaine}, où la dernière version est publiée — comparez avec votre numéro ci-dessus.',
    baremes: "Barèmes de l'année {annee}.",
  },
};
