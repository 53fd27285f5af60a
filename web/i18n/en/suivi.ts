// Texts of the "Suivi social" tab (follow-up notes).
export default {
  suivi: {
    titre: 'Social follow-up',
    intro:
      'Write down here the report of a meeting, a step under way, an instruction: yourself or the person who supports you (social worker, carer…).',
    ajouter: '＋ Add a comment',
    aucun: 'No comment yet.',
    aucunSous: 'Click “Add a comment” to start the follow-up.',
    supprimerNote: 'Delete this comment',
    fldDate: 'Date',
    fldAuteur: 'Written by (optional)',
    phAuteur: 'e.g. Mrs Martin, social worker',
    fldTexte: 'Comment',
    phTexte: 'Your comment, meeting report, instruction…',
    noteBas:
      'Comments are saved automatically with the dossier. For sample dossiers, they go back to their original state when closed.',
  },
};
