// Texts of the acceptance dialog and of the legal mentions.
export default {
  legal: {
    mcTitre: 'Legal notice & terms',
    versionEnCours: 'Current version: {marque} {v}',
    disclaimer:
      'Unofficial translation, provided to help understanding. Only the French version is legally binding. If in doubt, refer to the French text or to someone fluent in French.',
    pedagogiqueT: 'An educational tool.',
    pedagogique:
      '{marque} helps you understand and anticipate your situation. The amounts shown are estimates: the tool does not replace your fund or any other body, and confirms no entitlement. Only your fund’s decision is authoritative.',
    regimeT: 'Applicable scheme.',
    regime:
      'The general scheme and the electricity and gas industries scheme (IEG) are calculated. The other special schemes are not yet; the tool stays useful for them: income follow-up, remaining income, the presentation card, preparing the declaration, storing documents and the free “Other” entry.',
    donneesT: 'Your data.',
    donnees:
      'Your case-file data stay on your device: they are never sent anywhere. {marque} makes dated backups; also keep a copy elsewhere (USB stick, another disk).',
    editeurT: 'Publisher.',
    piT: 'Intellectual property.',
    pi: 'The concept and the name {marque} are protected (filing {depot}). Any reproduction without permission is forbidden.',
    piSansDepot: 'The concept and the name {marque} are protected. Any reproduction without permission is forbidden.',
    lienComplet: 'Full legal notice, terms of use and sale, and privacy policy:',
    avAria: 'Important notice',
    avantCommencer: 'Before you start',
    av1: '{marque} is an educational tool. It helps you understand and anticipate your situation. It has no official standing.',
    av2: 'The amounts shown are estimates. The tool does not replace your fund or any other body, and confirms no entitlement. Only your fund’s decision is authoritative — always check with it.',
    av3: 'Your case-file data stay on your device: they are never sent anywhere.',
    av4: 'The general terms of use and sale can be read at',
    avAccepter: 'I have read and accept the terms of use and sale',
  },
};
