// Texts of the application component and of its dossier operations.
export default {
  app: {
    quitMajMsg:
      "Une nouvelle version de {marque} est peut-être disponible. Voulez-vous ouvrir le site pour la télécharger avant de quitter ?",
    quitTitre: 'Quitter {marque}',
    quitMajOk: 'Ouvrir le site',
    quitMajNon: 'Quitter sans vérifier',
    quitConfigMsg:
      'Vos données sont bien enregistrées sur cet appareil.\n\nPour ne jamais les perdre (panne, vol, nouvel ordinateur), configurez un dossier de sauvegarde — idéalement dans votre cloud.',
    quitConfigOk: 'Configurer maintenant',
    quitConfigNon: 'Plus tard',
    quitNonEcritMsg:
      "Attention : vos dernières modifications n'ont PAS pu être enregistrées sur cet ordinateur (disque ou espace de stockage plein ?), ni dans une sauvegarde. Si vous quittez maintenant, elles seront perdues.\n\nEnregistrez d'abord une copie de vos dossiers dans un fichier, sur une clé USB ou un autre disque par exemple.",
    quitNonEcritOk: 'Enregistrer une copie…',
    quitNonEcritNon: 'Quitter sans enregistrer',
    quitNonEcritEchec:
      "La copie n'a pas pu être enregistrée ({erreur}).\n\nChoisissez un autre emplacement, une clé USB par exemple.",
    premierSauveTitre: 'Où sauvegarder vos dossiers ?',
    premierSauveMsg:
      "Pour ne jamais rien perdre, choisissez maintenant le dossier où {marque} enregistrera automatiquement vos dossiers — idéalement dans votre cloud (iCloud, OneDrive, Drive…) ou sur une clé. Vous pourrez le déplacer plus tard, l'application le retrouvera.",
    premierSauveOk: "Choisir l'emplacement",
    premierSauveNon: 'Plus tard',
    quitEchecMsg:
      "Attention : la sauvegarde de {n} dossier(s) n'a pas pu être écrite ({liste}).\n\nCela arrive si le fichier est verrouillé par votre cloud en cours de synchronisation, ou si le disque est plein. Vos données restent sur cet appareil ; la sauvegarde sera réessayée à la prochaine fermeture. Vérifiez votre espace de stockage.",
    quitManquantsMsg:
      "Attention : {n} document(s) n'ont pas pu être inclus dans la sauvegarde car indisponibles sur cet appareil.\n\nCela arrive quand vos documents sont sur un cloud en mode « fichiers à la demande » qui ne les a pas encore téléchargés. Laissez votre cloud terminer de synchroniser, puis rouvrez et refermez l'application : la sauvegarde les inclura.",
    quitVolumineuxMsg:
      "La sauvegarde de {liste} dépasse 200 Mo : elle n'a pas été enregistrée, car un fichier de cette taille ne pourrait pas être rechargé dans l'application.",
    quitEchecFermer: 'Fermer quand même',
    importOk: 'Portefeuille importé — {ajoutes} nouveau(x), {remplaces} mis à jour',
    importIgnores: ', {ignores} ignoré(s) (version plus récente — mettez l\'app à jour)',
    portefeuilleRegressionTitre: 'Attention : versions plus anciennes',
    portefeuilleRegressionMsg:
      "{n} dossier(s) de ce portefeuille sont PLUS ANCIENS ou MOINS COMPLETS que ceux déjà présents dans l'application. Les importer remplacerait vos versions actuelles par ces copies.\n\nVoulez-vous vraiment continuer ?",
    portefeuilleRegressionOk: 'Importer quand même',
    portefeuilleRegressionNon: 'Annuler',
    homonymeTitre: 'Une personne du même nom existe déjà',
    homonymeMsg:
      "Le fichier que vous chargez porte le même prénom et le même nom que le dossier « {libelle} » déjà présent dans l'application.\n\nEst-ce la MÊME personne ?",
    homonymeOk: "Oui, c'est la même — mettre à jour son dossier",
    homonymeNon: "Non, c'est une autre personne — créer un dossier séparé",
    homonymeCreaMsg:
      'Une personne du même prénom et nom existe déjà : « {libelle} ».\n\nVoulez-vous vraiment créer un DEUXIÈME dossier ? Astuce : renseigner la date de naissance permet de distinguer deux personnes homonymes.',
    homonymeCreaOk: 'Créer quand même (autre personne)',
    homonymeCreaNon: 'Ouvrir le dossier existant',
    rechargeRegressionTitre: 'Ce fichier est plus ancien',
    rechargeRegressionMsg:
      "Le fichier que vous chargez est PLUS ANCIEN ou MOINS COMPLET que le dossier déjà présent dans l'application. Le charger remplacerait la version actuelle (elle resterait récupérable une fois).\n\nVoulez-vous vraiment le charger ?",
    rechargeRegressionOk: 'Charger quand même',
  },
};
