// Window of the earlier versions of a dossier.
export default {
  vers: {
    titre: 'Bring back an earlier version',
    ouvrirDabord: 'Open a dossier first to reach its earlier versions.',
    intro:
      'Automatic copies of your dossier, taken as you make changes and kept on this computer. They are a safety net: they never replace your exported file.',
    restauPrefix: 'Version of',
    restauSuffix: 'restored. You can go back.',
    annulerRestau: '↩ Undo the restore',
    aucune: 'No version yet. They will appear here by themselves as you fill in your dossier.',
    restaurerQ: 'Restore the version of {date}?',
    remplaceAvert:
      'The present contents will be replaced by this version. It can be undone: an "Undo the restore" button will appear right after.',
    confirmer: 'Confirm the restore',
    restaurer: 'Restore',
  },
};
