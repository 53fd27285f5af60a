// Header card of the dossier frame.
export default {
  entete: {
    pensionSal: 'pension salariée',
    pensionIndep: 'pension indépendante',
    demoBadge: 'DÉMO',
    plafondVieuxTip: 'Votre plafond date de {an} — pensez à le mettre à jour pour {now} (onglet Profil)',
    fichierTipDemo: 'Profil de démonstration : la sauvegarde concerne vos vrais dossiers.',
    resetDemo: '↺ Réinitialiser la démo',
    resetDemoTip: "Remettre cette démo dans son état d'origine",
    demoInfobulle:
      "Dossier de démonstration : les personnes et les montants sont fictifs. Vous pouvez tout modifier, rien n'est enregistré ; « Réinitialiser la démo » le remet dans son état d'origine.",
    serveurTip: 'Vos données restent sur cet appareil.',
    demoBanniereTitre: 'Dossier de démonstration',
    demoBanniereTexte: 'Les personnes et les montants de ce dossier sont fictifs.',
    demoBanniereRien: "Rien n'est enregistré",
    demoBanniereRienSuite: ' : vos modifications disparaissent quand vous quittez la démo.',
    demoBanniereDetails: 'En savoir plus',
  },
};
