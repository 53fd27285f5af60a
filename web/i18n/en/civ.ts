export default {
  civ: { m: 'Mr', mme: 'Mrs', autre: 'Other' },
};
