// Banner of a received share in the dossier frame.
export default {
  recu: {
    prefixeConsultez: 'Vous consultez le dossier de ',
    cettePersonne: 'cette personne',
    enTantQue: ' en tant que ',
    suffixe:
      ' — vue restreinte selon les droits accordés{ls}. Ce fichier a été transmis volontairement par la personne concernée ; il ne se met pas à jour tout seul.',
    lectureSeule: ', lecture seule',
  },
};
