// About dialog (Aide menu) and about card (profile tab).
export default {
  apropos: {
    modaleTitre: 'ℹ️ About — {marque}',
    versionInstallee: 'Installed version:',
    modaleP:
      '{marque} is a teaching tool that helps you understand. It does not replace your fund: only your fund’s decision is binding.',
    verifierMaj: 'Download the latest version (web site)',
    titre: 'ℹ️ About',
    boutonNote: 'The button opens {domaine}, where the latest version is published — compare it with your number above.',
    baremes: 'Reference values of the year {annee}.',
  },
};
