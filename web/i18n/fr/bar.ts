export default {
  bar: {
    sauvegarde: 'Sauvegardé',
    sauveInstant: "Enregistré à l'instant",
    sauveAjour: 'À jour — enregistré',
    nonEnregistre: 'Non enregistré',
    sauveErreurTip:
      "L'enregistrement local a échoué (espace de stockage plein ?). Vos dernières saisies ne sont pas encore sur l'appareil : exportez votre dossier (fichier ou sauvegarde) pour ne rien perdre.",
    retourDossiers: 'Retour à mes dossiers',
    annuler: '↶ Annuler',
    annulerTip: 'Annuler la dernière modification',
    retablir: '↷ Rétablir',
    retablirTip: 'Rétablir',
    compteConnecte: 'Compte connecté',
    mesDossiers: '← Mes dossiers',
    texteTaille: 'Taille du texte',
    texteGeste: 'molette pour ajuster, clic pour revenir à la taille normale',
    texteNormal: 'Revenir à la taille normale',
    texteInconnu: 'Taille modifiée au clavier — valeur non mesurable ici',
    voileEcran: "Masquer l'écran",
    voileEcranTitre: 'Protection de la vie privée activée',
    voileEcranReprendre: "Réafficher l'écran",
    fichier: 'Fichier',
    fichierTip:
      "Enregistrer une copie de ce dossier : copie de secours pour vous, ou transmission à quelqu'un",
  },
};
