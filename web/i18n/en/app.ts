export default {
  app: {
    quitMajMsg: 'A new version of {marque} may be available. Do you want to open the website to download it before quitting?',
    quitTitre: 'Quit {marque}',
    quitMajOk: 'Open the website',
    quitMajNon: 'Quit without checking',
    quitConfigMsg:
      'Your data is safely saved on this device.\n\nSo that you never lose it (breakdown, theft, new computer), set up a backup folder — ideally in your cloud.',
    quitConfigOk: 'Set up now',
    quitConfigNon: 'Later',
    quitNonEcritMsg:
      'Warning: your latest changes could NOT be saved on this computer (disk or storage space full?), nor in a backup. If you quit now, they will be lost.\n\nFirst save a copy of your dossiers in a file, on a USB stick or another disk for instance.',
    quitNonEcritOk: 'Save a copy…',
    quitNonEcritNon: 'Quit without saving',
    quitNonEcritEchec: 'The copy could not be saved ({erreur}).\n\nChoose another place, a USB stick for instance.',
    premierSauveTitre: 'Where should your dossiers be backed up?',
    premierSauveMsg:
      'So that nothing is ever lost, choose now the folder where {marque} will automatically save your dossiers — ideally in your cloud (iCloud, OneDrive, Drive…) or on a USB stick. You can move it later; the application will find it again.',
    premierSauveOk: 'Choose the location',
    premierSauveNon: 'Later',
    quitEchecMsg:
      'Warning: the backup of {n} dossier(s) could not be written ({liste}).\n\nThis happens when the file is locked by your cloud while it synchronises, or when the disk is full. Your data stays on this device; the backup will be tried again next time you close. Check your storage space.',
    quitManquantsMsg:
      'Warning: {n} document(s) could not be included in the backup because they are not available on this device.\n\nThis happens when your documents are in a cloud in "files on demand" mode that has not downloaded them yet. Let your cloud finish synchronising, then open and close the application again: the backup will include them.',
    quitVolumineuxMsg:
      'The backup of {liste} is over 200 MB: it was not saved, because a file of that size could not be loaded back into the application.',
    quitEchecFermer: 'Close anyway',
    importOk: 'Portfolio imported — {ajoutes} new, {remplaces} updated',
    importIgnores: ', {ignores} ignored (newer version — update the app)',
    portefeuilleRegressionTitre: 'Warning: older versions',
    portefeuilleRegressionMsg:
      '{n} dossier(s) of this portfolio are OLDER or LESS COMPLETE than those already in the application. Importing them would replace your current versions with these copies.\n\nDo you really want to continue?',
    portefeuilleRegressionOk: 'Import anyway',
    portefeuilleRegressionNon: 'Cancel',
    homonymeTitre: 'A person with the same name already exists',
    homonymeMsg:
      'The file you are loading has the same first name and surname as the dossier "{libelle}" already in the application.\n\nIs it the SAME person?',
    homonymeOk: 'Yes, the same person — update their dossier',
    homonymeNon: 'No, another person — create a separate dossier',
    homonymeCreaMsg:
      'A person with the same first name and surname already exists: "{libelle}".\n\nDo you really want to create a SECOND dossier? Tip: entering the date of birth tells two people with the same name apart.',
    homonymeCreaOk: 'Create anyway (another person)',
    homonymeCreaNon: 'Open the existing dossier',
    rechargeRegressionTitre: 'This file is older',
    rechargeRegressionMsg:
      'The file you are loading is OLDER or LESS COMPLETE than the dossier already in the application. Loading it would replace the current version (it could be restored once).\n\nDo you really want to load it?',
    rechargeRegressionOk: 'Load anyway',
  },
};
