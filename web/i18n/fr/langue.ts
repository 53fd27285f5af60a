export default {
  langue: { nom: 'Français', code: 'fr' },
};
