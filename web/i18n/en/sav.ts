// Save screen: copies of the dossier, loading a file, received shares, the
// backup folder and the notice on how the data is protected.
export default {
  sav: {
    titre: 'Backup and copies',
    mesDonnees: 'My data',
    demoNote:
      'This is a sample dossier: it is never saved. Copies and backups are about your real dossiers.',
    intro:
      'Your dossier is saved on this computer at every change. Here you make a copy of it that you keep wherever you like, or you load a dossier back from a file.',
    restaurerNote:
      'A recent mistake? The Édition menu → "Récupérer une version antérieure…" brings back a version of the last few days.',
    restaurerNoteWeb: 'A recent mistake? A version of the last few days can be put back here:',
    btnVersions: 'Bring back an earlier version…',
    btnEnregistrer: 'Save a copy',
    btnCharger: 'Load a dossier',
    btnChargerComplet: 'Load a complete dossier',
    formats:
      '"Load a dossier" reads a data file (.json); "Load a complete dossier" reads a .zip file with its documents.',
    copieNote: 'Nothing is replaced without your consent: before a file is loaded, you choose what becomes of it.',
    saisie: 'entry',
    saisies: 'entries',
    colActuel: 'PRESENT DOSSIER',
    colFichier: 'FILE',
    colVotre: 'YOUR DOSSIER',
    colVosDonnees: 'YOUR DATA',
    plusAncienT: 'Older file',
    plusAncien: 'This file is older than the dossier in the application.',
    regressionT: 'The file is older or less complete.',
    regressionP:
      'Updating with it would LOSE recent information (entries or documents) held by the present dossier. To be safe, "Keep both" is recommended.',
    regressionDates: 'Present dossier changed on {actuel} · file changed on {fichier}.',
    dateInconnue: 'unknown date',
    document: 'document',
    documents: 'documents',
    modifieLe: 'changed on {date}',
    majQuandMeme: 'Update all the same',
    majQuandMemeSous: '⚠ The more recent information of the present dossier will be lost.',
    ouiMajAncienne: '⚠ Yes, replace it with this older version',
    ouvertTitre: 'This file is a version of this dossier.',
    ouvertP: 'You can update the open dossier with the contents of the file.',
    btnMajCe: 'Update this dossier',
    autreTitre: 'This file is a version of your dossier "{libelle}".',
    autreP: 'It is not the open dossier: you can update that one and open it.',
    btnOuvrirMaj: 'Update "{libelle}" and open it',
    nouveauTitre: 'You are loading a file. What should happen?',
    nouveauP: 'This file is not a version of any of your dossiers.',
    garderDeux: 'Keep both',
    garderDeuxSous: 'The file is added alongside. Nothing is erased.',
    remplacer: 'Replace my data with the file',
    remplacerSous: 'The open dossier takes the contents of the file.',
    effacerTitre: 'Erase your present data?',
    effacerP: 'The contents of the open dossier will be replaced by those of the file.',
    effacerPBold: 'Your present version is kept aside: the "Restore" button of this screen puts it back.',
    ouiRemplacer: 'Yes, replace',
    remplaceT: 'Dossier replaced by a file.',
    remplaceAvant: 'The version from before is kept:',
    btnRestaurer: '↩ Restore the version from before',
    autoTitre: 'Automatic backup',
    autoIntro:
      'Choose a folder once — ideally in your cloud (OneDrive, Drive…). {marque} will keep the dated history of your dossiers there (data and documents). Each backup creates a time-stamped version: a recent version can never overwrite a more complete one. Old versions are pruned automatically (the recent ones + one per day are kept) so as not to fill up your cloud.',
    autoChoisir: 'Choose my backup folder',
    autoMaj: 'Back up',
    autoEnreg: '… saving',
    autoChanger: 'Change folder',
    autoStop: 'Stop using it',
    autoNomTrahit:
      'The name of this folder tells which program created it, and that name is visible to everyone who can see your cloud. You can rename it in your file manager, for instance "Dossiers VOR": the application will find it again.',
    autoNote:
      'The backup also runs by itself when you close the window after changes. "Stop using it" deletes no file.',
    alertEchecEnreg: 'The file could not be saved.',
    errIllisible: 'Unreadable file: this is not a {marque} dossier.',
    errFutur:
      'This file was created with a newer version of the {marque} application. Update the application to open it.\n\nNo data has been changed.',
    errInvalide: 'Invalid file: this is not a {marque} dossier.',
    errLire: 'The file could not be read.',
    errCompletIllisible: 'Unreadable file: this is not a complete {marque} dossier.',
    errEstPartage:
      'This file is a share by role, a filtered extract and not a complete dossier. It opens with "Receive a share", further down this screen.',
    errEstPortefeuille:
      'This file gathers several dossiers. Use the "Importer" button of the home screen: it reads them all at once.',
    notifMaj: 'Backup up to date — {n} dossier(s) saved',
    notifEchecs: ' ({x} failure[s])',
    notifManquants:
      '⚠ {n} document(s) could not be included (not available on this device — cloud "files on demand" offline). Let your cloud finish synchronising, then run the backup again.',
    notifVolumineux: '⚠ The backup of {liste} is over 200 MB: it could not be loaded back into the application.',
    notifRefuseVolume:
      '⚠ The backup of {liste} was NOT saved: it is over 200 MB, and a file of that size could not be loaded back into the application. Remove or lighten documents of this person, then run a backup again.',
    notifChoisir: 'Choose a backup folder first.',
    notifIndispo: 'Backup unavailable.',
    notifCompletCharge: 'Complete dossier loaded — {n} document(s) restored',
    notifRenommesUn:
      'ⓘ A document had the same name as a document already in your dossier, but it was not the same document. Both are kept; the new one is called: {noms}.',
    notifRenommesPlusieurs:
      'ⓘ {n} documents had the same name as documents already in your dossier, but they were not the same documents. All are kept; the new ones are called: {noms}.',
    dossierPartageRecu: 'Shared dossier received',
    dossierAjouteraSepare: 'It will be added beside your dossiers, as a separate dossier: nothing of yours is changed.',
    ajouterMesDossiers: 'Add to my dossiers',
    recevoirTitre: 'Receive a share',
    recevoirP:
      'Someone sent you a "partage-… .json" file? Open it here: it is added to your dossiers, readable as the rights granted allow.',
    btnRecevoir: 'Receive a share',
    soeurTitre: 'Take this dossier into the other program',
    soeurP:
      'Do you also use the other program of the same family? Save the data of this dossier in a .json file, then open it there with "Charger un dossier". The documents stay on this computer.',
    soeurBtn: 'Save the data (.json)',
    soeurOk: '✓ Data saved (.json)',
    echecEnreg: 'Saving failed.',
    webTitre: 'In this browser',
    webNote:
      'Here your dossiers stay in this browser: clearing its browsing data clears them too. The automatic backup into a folder only exists in the installed application. Save a copy regularly: it goes to your downloads.',
    noticeTitre: 'How your data is protected',
    noticeIntro:
      'Your information never leaves this computer without you. It goes through four steps, from what you type to the copy you pass on.',
    noticeSurvol: 'Hover over or move through a step to learn more.',
    noticeEt_saisie: 'What you type',
    noticeEt_appareil: 'This computer',
    noticeEt_coffre: 'Your backup folder',
    noticeEt_echange: 'The copy you pass on',
    noticeEtP_saisie:
      'Every change is saved at once. On top of that, up to 12 recent versions of each dossier are kept: "Récupérer une version antérieure…" puts them back.',
    noticeEtP_appareil:
      'The dossiers are kept by the application on this computer; in the installed application, a safety copy on disk puts them back if that storage were emptied.',
    noticeEtP_coffre:
      'In the folder you chose, each backup adds a dated version: the 30 newest are kept, plus one per day of use over 120 days.',
    noticeEtP_echange:
      'A copy only leaves when you save it yourself, complete or filtered for the role of the person who receives it.',
    noticeAutoT: 'What the application does by itself',
    noticeAuto1: 'It saves every change on this computer, with no button to press.',
    noticeAuto2: 'It keeps recent versions of each dossier, at most one every five minutes.',
    noticeAuto3:
      'With a backup folder, it writes a dated version there when you close; it keeps the 30 newest and one per day of use over 120 days.',
    noticeAuto4: 'It refuses to let an older or less complete version replace a richer one without asking you.',
    noticeAuto5: 'It never deletes your documents or your backups when you delete a dossier.',
    noticeRespT: 'What stays in your hands',
    noticeResp1: 'Choosing a backup folder, ideally in your cloud or on a USB stick.',
    noticeResp2: 'Letting your cloud finish synchronising before you switch the computer off.',
    noticeResp3: 'Saving a complete copy now and then, kept somewhere else.',
    noticeResp4: 'Checking whom you pass a copy on to, and which one.',
    noticeResp5: 'Lightening the documents of a dossier whose backup is over 200 MB: beyond that it is not written, since it could not be loaded back.',
    noticeResp6: 'Updating the application when a new version is published.',
    noticePied: '{marque} sends no data over the Internet.',
  },
};
