// Window of a received share on the save screen.
export default {
  recu: {
    prefixeRecevezNom: 'Vous recevez le dossier de ',
    recevezSansNom: 'Vous recevez un dossier partagé',
    suffixeImport: ' — vue restreinte selon les droits accordés{ls}.',
  },
};
