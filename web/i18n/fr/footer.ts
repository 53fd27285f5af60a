// Footer of the home screen and of the dossier frame.
export default {
  footer: {
    tagline: 'un outil pensé par et pour les personnes en invalidité',
    mentions: 'Mentions & conditions',
  },
};
