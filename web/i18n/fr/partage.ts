// Sharing and rights screen.
export default {
  partage: {
    titre: 'Partage & droits',
    intro1:
      "Choisissez qui doit avoir accès à quoi. Le fichier généré ne contient QUE ce que le rôle choisi est autorisé à voir — pas une copie complète masquée à l'écran.",
    intro2:
      "Rien n'est envoyé automatiquement : ce fichier reste sur votre appareil, c'est vous qui le transmettez, par le canal de votre choix, quand vous le souhaitez.",
    destinataire: 'Destinataire',
    queVoit: 'Que peut voir cette personne ?',
    rienParDefaut:
      'Rien n\'est accordé par défaut. Cochez uniquement ce que vous choisissez de partager — vous pourrez régénérer ce fichier plus tard avec un périmètre différent.',
    natStatut: "Votre situation d'invalidité",
    natFinancier: 'Vos revenus',
    natMedical: 'Données médicales',
    natClair_statut: "Votre situation d'invalidité",
    natDetail_statut:
      "régime et caisse qui verse la pension, catégorie d'invalidité, origine de la pension (salarié ou indépendant), date de reconnaissance, numéro de sécurité sociale, périodes de situation, allocation supplémentaire d'invalidité (ASI) et ses périodes, types de revenus perçus (salaire, intérim, activité indépendante, chômage, AAH, prévoyance), activités indépendantes, organismes suivis et leurs coordonnées et notes du suivi social",
    natClair_financier: 'Vos revenus',
    natDetail_financier:
      'journal des paiements, plafond de cumul et salaire annuel moyen avec leur historique, montant mensuel de la pension, trop-perçus, budget (dépenses mensuelles) et épargne',
    groupe_regime: 'régime et caisse qui verse la pension',
    groupe_categorie: "catégorie d'invalidité",
    groupe_origine: 'origine de la pension (salarié ou indépendant)',
    groupe_dateReco: 'date de reconnaissance',
    groupe_nss: 'numéro de sécurité sociale',
    groupe_periodes: 'périodes de situation (dates et catégories)',
    groupe_periodesPlafond: 'périodes de situation avec leur plafond',
    groupe_asi: "allocation supplémentaire d'invalidité (ASI) et ses périodes",
    groupe_sources: 'types de revenus perçus (salaire, intérim, activité indépendante, chômage, AAH, prévoyance)',
    groupe_activites: 'activités indépendantes',
    groupe_organismes: 'organismes suivis et leurs coordonnées',
    groupe_suivi: 'notes du suivi social',
    groupe_courriers: 'courriers reçus',
    groupe_journal: 'journal des paiements',
    groupe_journalSansSensibles:
      'journal des paiements, sans la pension, les allocations (AAH, ASI), les rentes ni les indemnités de prévoyance',
    groupe_plafond: 'plafond de cumul et salaire annuel moyen, avec leur historique',
    groupe_pension: 'montant mensuel de la pension',
    groupe_tropPercus: 'trop-perçus',
    groupe_budget: 'budget (dépenses mensuelles)',
    groupe_epargne: 'épargne',
    rienCocheTitre: 'Aucune case cochée',
    rienCocheMsg:
      "Vous n'avez rien coché : le fichier ne contiendra que votre identité (civilité, nom, prénom et référence du dossier), rien sur votre situation ni sur vos revenus.\n\nCréer ce fichier quand même ?",
    rienCocheOk: 'Créer le fichier quand même',
    aucuneNatureProposee:
      'Ce destinataire ne reçoit que votre identité : civilité, nom, prénom et référence du dossier. Rien sur votre situation, rien sur vos revenus. Il n\'y a donc rien à cocher.',
    medicalNonApplicable:
      '{nat} : non applicable pour l\'instant — aucune donnée médicale n\'est stockée dans ce dossier aujourd\'hui.',
    titreLegal:
      'Cette personne dispose, si nécessaire, d\'un titre légal (procuration/tutelle) pour agir en mon nom.',
    titreLegalNote:
      'Déclaratif — l\'application ne vérifie pas ce titre techniquement (limite connue, pas de registre légal consulté). Cette case sert de trace, pas de contrôle.',
    droitsFixes: 'Droits fixés par le rôle',
    medical: 'Médical',
    statutAdmin: 'Statut administratif',
    financier: 'Financier',
    aucunAcces: 'aucun accès',
    saisiePossible: 'Saisie possible',
    oui: 'oui',
    nonLectureSeule: 'non — lecture seule',
    demandeDestinataire: 'Ce que vous demandez au destinataire',
    demandeNote:
      'Cette mention indique ce que vous attendez de lui. Elle ne l\'en empêche pas techniquement : une fois le dossier reçu, il en a une copie sur son ordinateur.',
    demande_aucun: 'de ne pas rediffuser ce dossier',
    demande_avis: "de n'en tirer qu'un avis d'aptitude",
    demande_social: 'de ne l\'utiliser que dans le cadre de son accompagnement',
    demande_restreint: 'de limiter strictement ce qu\'il en rediffuse',
    demande_tout: 'rien de particulier',
    porteeExport: 'Portée de la rediffusion',
    exportAucun: 'aucune rediffusion',
    exportAvis: "un avis d'aptitude seulement",
    exportSocial: "dans le cadre de l'accompagnement",
    exportRestreint: 'rediffusion strictement limitée',
    exportTout: 'sans restriction',
    generation: 'Génération…',
    genererPour: 'Générer le fichier pour {role}',
    ceRole: 'ce rôle',
    fichierGenere: '✓ Fichier de partage généré.',
    echecEnregistrement: "Échec de l'enregistrement.",
  },
};
