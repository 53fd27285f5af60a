export default {
  langue: { nom: 'العربية', code: 'ar' },
};
