export default {
  entete: {
    pensionSal: 'employee pension',
    pensionIndep: 'self-employed pension',
    demoBadge: 'DEMO',
    plafondVieuxTip: 'Your ceiling dates from {an} — remember to update it for {now} (Profile tab)',
    fichierTipDemo: 'Demonstration profile: saving applies to your real dossiers.',
    resetDemo: '↺ Reset the demo',
    resetDemoTip: 'Put this demo back in its original state',
    demoInfobulle:
      'Demonstration dossier: the people and amounts are fictitious. You can change anything, nothing is saved; "Reset the demo" puts it back in its original state.',
    serveurTip: 'Your data stays on this device.',
    demoBanniereTitre: 'Demonstration dossier',
    demoBanniereTexte: 'The people and amounts in this dossier are fictitious.',
    demoBanniereRien: 'Nothing is saved',
    demoBanniereRienSuite: ': your changes disappear when you leave the demo.',
    demoBanniereDetails: 'Learn more',
  },
};
