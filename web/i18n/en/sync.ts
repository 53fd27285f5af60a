// Synchronisation panel of the save screen.
export default {
  sync: {
    btnChercher: 'Synchronise',
    enCours: 'Looking…',
    intro:
      'Did you work on another computer, or in the other program? What was saved there can be brought back here. Nothing is changed until you confirm.',
    titreModale: 'Your dossiers, here and in your backup',
    aucune: 'Your backup holds no dossier yet.',
    rienAPrendre: 'Everything is up to date: there is nothing to bring back.',
    colIci: 'ON THIS COMPUTER',
    colLaBas: 'IN YOUR BACKUP',
    pasIci: "you don't have it here",
    etatLaBas: 'Changed elsewhere, newer',
    etatAbsent: "You don't have this dossier here",
    etatAppauvrit: 'Newer elsewhere, but some things are missing from it',
    etatIci: 'Your version is the newest',
    etatIdentique: 'Up to date',
    etatIndecidable: 'Impossible to tell which one is newer',
    etatMemeDate: 'Same date, but not the same contents',
    marqueRemplace: 'will replace the one here',
    marqueAjoute: 'will be added',
    aideAppauvrit:
      'This version is newer, but it lacks something you have here: a note, an organisation, an amount. Taking it would erase that work, so it is not offered. If you want it all the same, load this file yourself from this same screen: that way shows you what is missing and asks you to confirm.',
    aideIndecidable:
      'One of the two versions does not say when it was changed: there is no telling which one is newer. Nothing is offered.',
    aideMemeDate:
      'Both versions carry the same date, but their contents differ. This is normal if you deliberately left documents aside when importing this dossier into the other program. Nothing is offered: no date says which one would be right.',
    aideSupprimeIci:
      'This dossier was backed up from this computer before, then disappeared from it: you probably deleted it. It is not ticked; tick it if you want it back.',
    illisibles: 'Unreadable backups, left aside: {noms}',
    btnRecuperer: 'Bring back {n} dossiers',
    btnRecupererUn: 'Bring back this dossier',
    bilanAucun: 'No dossier brought back.',
    bilanUn: '1 dossier brought back: {noms}.',
    bilanPlusieurs: '{n} dossiers brought back: {noms}.',
    bilanRates: 'Not taken, unreadable file: {noms}',
    bilanRefuses: 'Not taken, refused when opened (see the message shown): {noms}',
    bilanAnnules: 'Not taken, as you asked: {noms}',
    avisUn: '1 dossier was changed on another computer.',
    avisPlusieurs: '{n} dossiers were changed on another computer.',
    avisVoir: 'Show',
    saisie: 'entry',
    saisies: 'entries',
    document: 'document',
    documents: 'documents',
  },
};
