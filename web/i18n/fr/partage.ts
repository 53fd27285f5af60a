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
    natDetail_statut: 'catégorie, caisse, date de reconnaissance, plafond de cumul, périodes, organismes et suivi social',
    natClair_financier: 'Vos revenus',
    natDetail_financier: 'journal des paiements, trop-perçus, budget, épargne et documents justificatifs',
    aucuneNatureProposee:
      'Ce destinataire ne reçoit que votre identité : civilité, nom, prénom, et de quoi vous joindre. Rien sur votre situation, rien sur vos revenus. Il n\'y a donc rien à cocher.',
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
