// Window of a received share on the save screen.
export default {
  recu: {
    prefixeRecevezNom: 'You are receiving the dossier of ',
    recevezSansNom: 'You are receiving a shared dossier',
    suffixeImport: ' — a view restricted to the rights granted{ls}.',
  },
};
