export default {
  stockage: {
    titre: 'Espace de stockage',
    presquePlein:
      "L'espace où {marque} garde vos dossiers sur cet ordinateur est presque plein ({pourcent} % utilisés).\n\nPour ne rien perdre : faites une sauvegarde de vos dossiers (bouton « Fichier » ou dossier de sauvegarde), puis supprimez les dossiers dont vous n'avez plus besoin. Si la place manque, les versions automatiques les plus anciennes seront effacées pour garder vos saisies.",
    versionsEffacees:
      "L'espace où {marque} garde vos dossiers sur cet ordinateur était plein : les versions automatiques les plus anciennes ({n}) ont été effacées pour enregistrer vos saisies.\n\nFaites une sauvegarde de vos dossiers, puis supprimez ceux dont vous n'avez plus besoin.",
    plein:
      "L'espace où {marque} garde vos dossiers sur cet ordinateur est plein : vos dernières saisies n'ont pas pu y être enregistrées.\n\nPour ne rien perdre : enregistrez une copie de votre dossier (bouton « Fichier »), puis supprimez les dossiers dont vous n'avez plus besoin.",
    disquePlein:
      "Le disque de votre ordinateur est plein : {marque} n'a pas pu y enregistrer vos dernières saisies. Elles seront perdues si l'application se ferme.\n\nPour ne rien perdre : enregistrez tout de suite une copie de votre dossier sur une clé USB (bouton « Fichier »), puis libérez de la place sur le disque (videz la corbeille, supprimez ou déplacez des fichiers dont vous n'avez plus besoin). L'application réessaie d'elle-même ; « Non enregistré » disparaît dès que l'enregistrement a réussi.",
    disqueErreur:
      "{marque} n'a pas pu enregistrer la copie de vos dossiers sur le disque de votre ordinateur ({erreur}). Vos dernières saisies seront perdues si l'application se ferme.\n\nPour ne rien perdre : enregistrez tout de suite une copie de votre dossier (bouton « Fichier »), sur une clé USB par exemple. L'application réessaie d'elle-même ; « Non enregistré » disparaît dès que l'enregistrement a réussi.",
  },
};
