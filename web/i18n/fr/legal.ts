// Texts of the acceptance dialog and of the legal mentions.
export default {
  legal: {
    mcTitre: 'Mentions & conditions',
    versionEnCours: 'Version en cours : {marque} {v}',
    disclaimer:
      'Traduction non officielle, fournie pour la compréhension. Seule la version française fait foi juridiquement. En cas de doute, référez-vous au texte français ou à une personne qui maîtrise le français.',
    pedagogiqueT: 'Outil pédagogique.',
    pedagogique:
      "{marque} vous aide à comprendre et à anticiper votre situation. Les montants affichés sont des estimations : l'outil ne remplace pas votre caisse ni aucun organisme, et ne valide aucun droit. Seule la décision de votre caisse fait foi.",
    regimeT: 'Régime applicable.',
    regime:
      "Le régime général et le régime des industries électriques et gazières (IEG) sont calculés. Les autres régimes spéciaux ne le sont pas encore ; l'outil reste utile pour eux : suivi des revenus, reste à vivre, carte de présentation, préparation de la déclaration, rangement des documents et saisie libre « Autre ».",
    donneesT: 'Vos données.',
    donnees:
      "Vos données de dossier restent sur votre appareil : elles ne sont jamais transmises. {marque} en fait des sauvegardes datées ; gardez aussi une copie ailleurs (clé USB, autre disque).",
    editeurT: 'Éditeur.',
    piT: 'Propriété intellectuelle.',
    pi: 'Le concept et le nom {marque} sont protégés (dépôt {depot}). Toute reproduction sans autorisation est interdite.',
    piSansDepot: 'Le concept et le nom {marque} sont protégés. Toute reproduction sans autorisation est interdite.',
    lienComplet: 'Mentions légales, CGU/CGV et confidentialité complètes :',
    avAria: 'Avertissement important',
    avantCommencer: 'Avant de commencer',
    av1: "{marque} est un outil pédagogique. Il vous aide à comprendre et à anticiper votre situation. Il n'a pas de valeur officielle.",
    av2: "Les montants affichés sont des estimations. L'outil ne remplace pas votre caisse ni aucun organisme, et ne valide aucun droit. Seule la décision de votre caisse fait foi — vérifiez toujours auprès d'elle.",
    av3: 'Vos données de dossier restent sur votre appareil : elles ne sont jamais transmises.',
    av4: "Les conditions générales d'utilisation et de vente (CGU/CGV) sont à lire sur",
    avAccepter: "J'ai lu et j'accepte les CGU/CGV",
  },
};
