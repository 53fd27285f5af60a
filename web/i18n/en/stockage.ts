export default {
  stockage: {
    titre: 'Storage space',
    presquePlein:
      'The space where {marque} keeps your dossiers on this computer is nearly full ({pourcent} % used).\n\nTo lose nothing: back up your dossiers (the “File” button or the backup folder), then delete the dossiers you no longer need. If room runs out, the oldest automatic versions will be erased to keep what you type.',
    versionsEffacees:
      'The space where {marque} keeps your dossiers on this computer was full: the oldest automatic versions ({n}) were erased to save what you typed.\n\nBack up your dossiers, then delete those you no longer need.',
    plein:
      'The space where {marque} keeps your dossiers on this computer is full: what you typed last could not be saved there.\n\nTo lose nothing: save a copy of your dossier (the “File” button), then delete the dossiers you no longer need.',
    disquePlein:
      'Your computer’s disk is full: {marque} could not save what you typed last on it. It will be lost if the application closes.\n\nTo lose nothing: save a copy of your dossier on a USB stick right away (the “File” button), then free some room on the disk (empty the bin, delete or move files you no longer need). The application tries again by itself; “Not saved” goes away as soon as saving has worked.',
    disqueErreur:
      '{marque} could not save the copy of your dossiers on your computer’s disk ({erreur}). What you typed last will be lost if the application closes.\n\nTo lose nothing: save a copy of your dossier right away (the “File” button), on a USB stick for instance. The application tries again by itself; “Not saved” goes away as soon as saving has worked.',
  },
};
