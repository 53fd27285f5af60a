// Sharing and rights screen.
export default {
  partage: {
    titre: 'Sharing & rights',
    intro1:
      'Choose who should have access to what. The file generated contains ONLY what the chosen role is allowed to see — not a full copy hidden on screen.',
    intro2:
      'Nothing is sent automatically: this file stays on your device, you are the one who passes it on, through the channel of your choice, when you wish.',
    destinataire: 'Recipient',
    queVoit: 'What can this person see?',
    rienParDefaut:
      'Nothing is granted by default. Tick only what you choose to share — you can generate this file again later with a different scope.',
    natStatut: 'Your invalidity situation',
    natFinancier: 'Your income',
    natMedical: 'Medical data',
    natClair_statut: 'Your invalidity situation',
    natDetail_statut: 'category, fund, date of recognition, earnings ceiling, periods, organisations and social follow-up',
    natClair_financier: 'Your income',
    natDetail_financier: 'payment journal, overpayments, budget, savings and supporting documents',
    aucuneNatureProposee:
      'This recipient only receives your identity: title, surname, first name, and how to reach you. Nothing about your situation, nothing about your income. So there is nothing to tick.',
    medicalNonApplicable: '{nat}: not applicable for now — no medical data is stored in this dossier today.',
    titreLegal: 'This person holds, if needed, a legal title (power of attorney/guardianship) to act on my behalf.',
    titreLegalNote:
      'Declarative — the application does not check this title technically (known limit, no legal register consulted). This box serves as a record, not as a control.',
    droitsFixes: 'Rights set by the role',
    medical: 'Medical',
    statutAdmin: 'Administrative status',
    financier: 'Financial',
    aucunAcces: 'no access',
    saisiePossible: 'Can enter data',
    oui: 'yes',
    nonLectureSeule: 'no — read only',
    demandeDestinataire: 'What you ask of the recipient',
    demandeNote:
      'This mention states what you expect of them. It does not prevent them technically: once the dossier is received, they have a copy on their computer.',
    demande_aucun: 'not to pass this dossier on',
    demande_avis: 'to draw only a fitness opinion from it',
    demande_social: 'to use it only for their support work',
    demande_restreint: 'to strictly limit what they pass on',
    demande_tout: 'nothing in particular',
    porteeExport: 'Scope of passing on',
    exportAucun: 'no passing on',
    exportAvis: 'a fitness opinion only',
    exportSocial: 'within the support work',
    exportRestreint: 'strictly limited passing on',
    exportTout: 'without restriction',
    generation: 'Generating…',
    genererPour: 'Generate the file for {role}',
    ceRole: 'this role',
    fichierGenere: '✓ Sharing file generated.',
    echecEnregistrement: 'Saving failed.',
  },
};
