// Recurrences of a date (organisation dates of the profile, calendar).
export default {
  cal: {
    repetition: 'Repeat',
    rec_aucune: 'Once only',
    rec_mensuelle: 'Every month',
    rec_trimestrielle: 'Every 3 months',
    rec_semestrielle: 'Every 6 months',
    rec_annuelle: 'Every year',
  },
};
