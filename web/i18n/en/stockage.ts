export default {
  stockage: {
    titre: 'Storage space',
    presquePlein:
      'The space where {marque} keeps your dossiers on this computer is nearly full ({pourcent} % used).\n\nTo lose nothing: back up your dossiers (the “File” button or the backup folder), then delete the dossiers you no longer need. If room runs out, the oldest automatic versions will be erased to keep what you type.',
    versionsEffacees:
      'The space where {marque} keeps your dossiers on this computer was full: the oldest automatic versions ({n}) were erased to save what you typed.\n\nBack up your dossiers, then delete those you no longer need.',
    plein:
      'The space where {marque} keeps your dossiers on this computer is full: what you typed last could not be saved there.\n\nTo lose nothing: save a copy of your dossier (the “File” button), then delete the dossiers you no longer need.',
  },
};
