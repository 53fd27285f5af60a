// Synchronisation panel of the save screen.
export default {
  sync: {
    btnChercher: 'Synchroniser',
    enCours: 'Je regarde…',
    intro:
      "Vous avez travaillé sur un autre ordinateur, ou dans l'autre logiciel ? Ce qui a été enregistré là-bas se récupère ici. Rien n'est modifié tant que vous n'avez rien validé.",
    titreModale: 'Vos dossiers, ici et dans votre sauvegarde',
    aucune: 'Votre sauvegarde ne contient encore aucun dossier.',
    rienAPrendre: "Tout est à jour : il n'y a rien à récupérer.",
    colIci: 'SUR CET ORDINATEUR',
    colLaBas: 'DANS VOTRE SAUVEGARDE',
    pasIci: "vous ne l'avez pas ici",
    etatLaBas: 'Modifié ailleurs, plus récent',
    etatAbsent: "Vous n'avez pas ce dossier ici",
    etatAppauvrit: 'Plus récent ailleurs, mais il y manque des choses',
    etatIci: 'Votre version est la plus récente',
    etatIdentique: 'À jour',
    etatIndecidable: 'Impossible de savoir laquelle est la plus récente',
    etatMemeDate: 'Même date, mais pas le même contenu',
    marqueRemplace: "remplacera celui d'ici",
    marqueAjoute: 'sera ajouté',
    aideAppauvrit:
      "Cette version est plus récente, mais il lui manque quelque chose que vous avez ici : une note, un organisme, un montant. La prendre effacerait ce travail, alors elle n'est pas proposée. Si vous la voulez quand même, chargez ce fichier vous-même depuis ce même écran : ce chemin-là vous montrera ce qui manque et vous demandera confirmation.",
    aideIndecidable:
      "Une des deux versions ne dit pas quand elle a été modifiée : impossible de savoir laquelle est la plus récente. Rien n'est proposé.",
    aideMemeDate:
      "Les deux versions portent la même date, mais leur contenu diffère. C'est normal si vous avez volontairement laissé des documents de côté en important ce dossier dans l'autre logiciel. Rien n'est proposé : aucune date ne dit laquelle serait la bonne.",
    aideSupprimeIci:
      "Ce dossier a déjà été sauvegardé depuis cet ordinateur, puis il en a disparu : vous l'avez sans doute supprimé. Il n'est pas coché ; cochez-le si vous voulez le retrouver.",
    illisibles: 'Sauvegardes illisibles, laissées de côté : {noms}',
    btnRecuperer: 'Récupérer {n} dossiers',
    btnRecupererUn: 'Récupérer ce dossier',
    bilanAucun: 'Aucun dossier récupéré.',
    bilanUn: '1 dossier récupéré : {noms}.',
    bilanPlusieurs: '{n} dossiers récupérés : {noms}.',
    bilanRates: 'Non repris, fichier illisible : {noms}',
    bilanRefuses: "Non repris, refusé à l'ouverture (voir le message affiché) : {noms}",
    bilanAnnules: 'Non repris, à votre demande : {noms}',
    avisUn: '1 dossier a été modifié sur un autre ordinateur.',
    avisPlusieurs: '{n} dossiers ont été modifiés sur un autre ordinateur.',
    avisVoir: 'Voir',
    saisie: 'saisie',
    saisies: 'saisies',
    document: 'document',
    documents: 'documents',
  },
};
