export default {
  recu: {
    prefixeConsultez: 'You are viewing the dossier of ',
    cettePersonne: 'this person',
    enTantQue: ' as ',
    suffixe:
      ' — restricted view according to the rights granted{ls}. This file was handed over voluntarily by the person concerned; it does not update by itself.',
    lectureSeule: ', read only',
  },
};
