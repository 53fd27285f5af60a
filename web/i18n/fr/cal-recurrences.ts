// Recurrences of a date (organisation dates of the profile, calendar).
export default {
  cal: {
    repetition: 'Répétition',
    rec_aucune: 'Une seule fois',
    rec_mensuelle: 'Tous les mois',
    rec_trimestrielle: 'Tous les 3 mois',
    rec_semestrielle: 'Tous les 6 mois',
    rec_annuelle: 'Tous les ans',
  },
};
