export default {
  civ: { m: 'السيد', mme: 'السيدة', autre: 'آخر' },
};
