export default {
  footer: {
    tagline: 'a tool designed by and for people with a disability pension',
    mentions: 'Legal notice & terms',
  },
};
