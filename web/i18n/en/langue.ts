export default {
  langue: { nom: 'English', code: 'en' },
};
