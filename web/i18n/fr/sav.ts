// Save screen: copies of the dossier, loading a file, received shares, the
// backup folder and the notice on how the data is protected.
export default {
  sav: {
    titre: 'Sauvegarde et copies',
    mesDonnees: 'Mes données',
    demoNote:
      "Ceci est un dossier de démonstration : il n'est jamais enregistré. Les copies et la sauvegarde concernent vos vrais dossiers.",
    intro:
      "Votre dossier est enregistré sur cet ordinateur à chaque modification. Ici, vous en faites une copie que vous gardez où vous voulez, ou vous rechargez un dossier depuis un fichier.",
    restaurerNote:
      "Une erreur récente ? Le menu Édition → « Récupérer une version antérieure… » remet une version de ces derniers jours.",
    restaurerNoteWeb: 'Une erreur récente ? Une version de ces derniers jours se remet ici :',
    btnVersions: 'Récupérer une version antérieure…',
    btnEnregistrer: 'Enregistrer une copie',
    btnCharger: 'Charger un dossier',
    btnChargerComplet: 'Charger un dossier complet',
    formats:
      '« Charger un dossier » lit un fichier de données (.json) ; « Charger un dossier complet » lit un fichier .zip avec ses documents.',
    copieNote:
      "Rien n'est remplacé sans votre accord : avant de charger un fichier, vous choisissez ce qu'il devient.",
    saisie: 'saisie',
    saisies: 'saisies',
    colActuel: 'DOSSIER ACTUEL',
    colFichier: 'FICHIER',
    colVotre: 'VOTRE DOSSIER',
    colVosDonnees: 'VOS DONNÉES',
    plusAncienT: 'Fichier plus ancien',
    plusAncien: 'Ce fichier est plus ancien que le dossier présent dans l\'application.',
    regressionT: 'Le fichier est plus ancien ou moins complet.',
    regressionP:
      'Le mettre à jour ferait PERDRE des informations récentes (saisies ou documents) présentes dans le dossier actuel. Par sécurité, « Garder les deux » est recommandé.',
    regressionDates: 'Dossier actuel modifié le {actuel} · fichier modifié le {fichier}.',
    dateInconnue: 'date inconnue',
    document: 'document',
    documents: 'documents',
    modifieLe: 'modifié le {date}',
    majQuandMeme: 'Mettre à jour quand même',
    majQuandMemeSous: '⚠ Les informations plus récentes du dossier actuel seront perdues.',
    ouiMajAncienne: '⚠ Oui, remplacer par cette version plus ancienne',
    ouvertTitre: 'Ce fichier est une version de ce dossier.',
    ouvertP: 'Vous pouvez mettre à jour le dossier ouvert avec le contenu du fichier.',
    btnMajCe: 'Mettre à jour ce dossier',
    autreTitre: 'Ce fichier est une version de votre dossier « {libelle} ».',
    autreP: "Ce n'est pas le dossier ouvert : vous pouvez mettre à jour celui-là et l'ouvrir.",
    btnOuvrirMaj: 'Mettre à jour « {libelle} » et l\'ouvrir',
    nouveauTitre: 'Vous chargez un fichier. Que faire ?',
    nouveauP: "Ce fichier n'est une version d'aucun de vos dossiers.",
    garderDeux: 'Garder les deux',
    garderDeuxSous: "Le fichier est ajouté à côté. Rien n'est effacé.",
    remplacer: 'Remplacer mes données par le fichier',
    remplacerSous: 'Le dossier ouvert prend le contenu du fichier.',
    effacerTitre: 'Effacer vos données actuelles ?',
    effacerP: 'Le contenu du dossier ouvert sera remplacé par celui du fichier.',
    effacerPBold:
      'Votre version actuelle est gardée de côté : le bouton « Restaurer » de cet écran la remet en place.',
    ouiRemplacer: 'Oui, remplacer',
    remplaceT: 'Dossier remplacé par un fichier.',
    remplaceAvant: 'La version d\'avant est gardée :',
    btnRestaurer: '↩ Restaurer la version d\'avant',
    autoTitre: 'Sauvegarde automatique',
    autoIntro:
      'Choisissez un dossier une seule fois — idéalement dans votre cloud (OneDrive, Drive…). {marque} y gardera l\'historique daté de vos dossiers (données et documents). Chaque sauvegarde crée une version horodatée : une version récente ne peut jamais écraser une version plus complète. Les anciennes versions sont élaguées automatiquement (on garde les récentes + une par jour) pour ne pas saturer votre cloud.',
    autoChoisir: 'Choisir mon dossier de sauvegarde',
    autoMaj: 'Sauvegarder',
    autoEnreg: '… enregistrement',
    autoChanger: 'Changer de dossier',
    autoStop: 'Ne plus utiliser',
    autoNomTrahit:
      'Le nom de ce dossier indique quel logiciel l\'a créé, et ce nom est visible par tous ceux qui voient votre cloud. Vous pouvez le renommer dans votre explorateur, par exemple « Dossiers VOR » : l\'application le retrouvera.',
    autoNote:
      'La sauvegarde se fait aussi toute seule quand vous fermez la fenêtre après des modifications. « Ne plus utiliser » ne supprime aucun fichier.',
    alertEchecEnreg: "Échec de l'enregistrement du fichier.",
    errIllisible: 'Fichier illisible : ce n\'est pas un dossier {marque}.',
    errFutur:
      'Ce fichier a été créé avec une version plus récente de l\'application {marque}. Mettez à jour l\'application pour l\'ouvrir.\n\nAucune donnée n\'a été modifiée.',
    errInvalide: 'Fichier invalide : ce n\'est pas un dossier {marque}.',
    errLire: 'Impossible de lire le fichier.',
    errCompletIllisible: 'Fichier illisible : ce n\'est pas un dossier complet {marque}.',
    errEstPartage:
      'Ce fichier est un partage par rôle, un extrait filtré et non un dossier complet. Il s\'ouvre par « Recevoir un partage », plus bas sur cet écran.',
    errEstPortefeuille:
      'Ce fichier réunit plusieurs dossiers. Utilisez le bouton « Importer » de l\'accueil : il sait les lire d\'un coup.',
    notifMaj: 'Sauvegarde à jour — {n} dossier(s) enregistré(s)',
    notifEchecs: ' ({x} échec[s])',
    notifManquants:
      '⚠ {n} document(s) n\'ont pas pu être inclus (indisponibles sur cet appareil — cloud « fichiers à la demande » hors connexion). Laissez votre cloud terminer de synchroniser, puis relancez la sauvegarde.',
    notifVolumineux:
      '⚠ La sauvegarde de {liste} dépasse 200 Mo : elle ne pourrait pas être rechargée dans l\'application.',
    notifRefuseVolume:
      '⚠ La sauvegarde de {liste} n\'a PAS été enregistrée : elle dépasse 200 Mo, et un fichier de cette taille ne pourrait pas être rechargé dans l\'application. Retirez ou allégez des documents de cette personne, puis relancez une sauvegarde.',
    notifChoisir: 'Choisissez d\'abord un dossier de sauvegarde.',
    notifIndispo: 'Sauvegarde indisponible.',
    notifCompletCharge: 'Dossier complet chargé — {n} document(s) restauré(s)',
    notifRenommesUn:
      'ⓘ Un document portait le même nom qu\'un document déjà présent dans votre dossier, mais ce n\'était pas le même document. Les deux sont gardés ; le nouveau s\'appelle : {noms}.',
    notifRenommesPlusieurs:
      'ⓘ {n} documents portaient le même nom que des documents déjà présents dans votre dossier, mais ce n\'étaient pas les mêmes documents. Tous sont gardés ; les nouveaux s\'appellent : {noms}.',
    dossierPartageRecu: 'Dossier partagé reçu',
    dossierAjouteraSepare:
      'Il sera ajouté à côté de vos dossiers, comme un dossier à part : rien des vôtres n\'est modifié.',
    ajouterMesDossiers: 'Ajouter à mes dossiers',
    recevoirTitre: 'Recevoir un partage',
    recevoirP: 'On vous a transmis un fichier « partage-… .json » ? Ouvrez-le ici : il s\'ajoute à vos dossiers, en lecture selon les droits accordés.',
    btnRecevoir: 'Recevoir un partage',
    soeurTitre: 'Passer ce dossier dans l\'autre logiciel',
    soeurP:
      'Vous utilisez aussi l\'autre logiciel de la même famille ? Enregistrez les données de ce dossier dans un fichier .json, puis ouvrez-le là-bas avec « Charger un dossier ». Les documents restent sur cet ordinateur.',
    soeurBtn: 'Enregistrer les données (.json)',
    soeurOk: '✓ Données enregistrées (.json)',
    echecEnreg: 'Échec de l\'enregistrement.',
    webTitre: 'Dans ce navigateur',
    webNote:
      'Ici, vos dossiers restent dans ce navigateur : effacer ses données de navigation les efface aussi. La sauvegarde automatique dans un dossier n\'existe que dans l\'application installée. Enregistrez régulièrement une copie : elle arrive dans vos téléchargements.',
    noticeTitre: 'Comment vos données sont protégées',
    noticeIntro:
      'Vos informations ne quittent jamais cet ordinateur sans vous. Elles passent par quatre étapes, de votre saisie jusqu\'à la copie que vous transmettez.',
    noticeSurvol: 'Survolez ou parcourez une étape pour en savoir plus.',
    noticeEt_saisie: 'Votre saisie',
    noticeEt_appareil: 'Cet ordinateur',
    noticeEt_coffre: 'Votre dossier de sauvegarde',
    noticeEt_echange: 'La copie que vous transmettez',
    noticeEtP_saisie:
      'Chaque modification est enregistrée aussitôt. En plus, jusqu\'à 12 versions récentes de chaque dossier sont gardées : « Récupérer une version antérieure… » les remet en place.',
    noticeEtP_appareil:
      'Les dossiers sont gardés par l\'application sur cet ordinateur ; dans l\'application installée, une copie de secours sur le disque les rétablit si ce stockage était vidé.',
    noticeEtP_coffre:
      'Dans le dossier que vous avez choisi, chaque sauvegarde ajoute une version datée : les 30 plus récentes sont gardées, plus une par jour d\'utilisation sur 120 jours.',
    noticeEtP_echange:
      'Une copie ne part que quand vous l\'enregistrez vous-même, complète ou filtrée selon le rôle de la personne qui la reçoit.',
    noticeAutoT: 'Ce que l\'application fait toute seule',
    noticeAuto1: 'Elle enregistre chaque modification sur cet ordinateur, sans bouton à presser.',
    noticeAuto2: 'Elle garde des versions récentes de chaque dossier, au plus une toutes les cinq minutes.',
    noticeAuto3:
      'Avec un dossier de sauvegarde, elle y écrit une version datée à la fermeture ; elle garde les 30 plus récentes et une par jour d\'utilisation sur 120 jours.',
    noticeAuto4: 'Elle refuse qu\'une version plus ancienne ou moins complète en remplace une plus riche sans vous le demander.',
    noticeAuto5: 'Elle ne supprime jamais vos documents ni vos sauvegardes quand vous supprimez un dossier.',
    noticeRespT: 'Ce qui reste entre vos mains',
    noticeResp1: 'Choisir un dossier de sauvegarde, idéalement dans votre cloud ou sur une clé.',
    noticeResp2: 'Laisser votre cloud finir de synchroniser avant d\'éteindre l\'ordinateur.',
    noticeResp3: 'Enregistrer de temps en temps une copie complète que vous gardez ailleurs.',
    noticeResp4: 'Vérifier à qui vous transmettez une copie, et laquelle.',
    noticeResp5:
      'Alléger les documents d\'un dossier dont la sauvegarde dépasse 200 Mo : au-delà, elle n\'est pas écrite, car elle ne pourrait pas être rechargée.',
    noticeResp6: 'Mettre à jour l\'application quand une nouvelle version est publiée.',
    noticePied: 'Aucune donnée n\'est envoyée sur Internet par {marque}.',
  },
};
