import { describe, expect, it } from 'vitest';
import { devinerDocument } from './deviner';

type Cas = [nom: string, source: string, type: string, annee: string, mois: string, connus?: string[]];

// Real-looking names as they arrive from scanners, mail attachments and web sites.
const CAS: Cas[] = [
  ['bulletin_salaire_mars_2024_cpam.pdf', 'CPAM', 'Fiche de paye', '2024', 'mars'],
  ['avis-imposition-2024.pdf', 'Impôts', "Avis d'imposition", '2023', ''],
  ['AVIS_IMPOT_2025_mars.pdf', 'Impôts', "Avis d'imposition", '2024', ''],
  ['avis imposition.pdf', 'Impôts', "Avis d'imposition", '', ''],
  ['releve_03-2025.pdf', '', 'Relevé / décompte', '2025', 'mars'],
  ['Attestation_Sécurité_Sociale_Février 2023.PDF', '', 'Attestation', '2023', 'février'],
  ['Décompte IJ août2024 Améli.pdf', 'CPAM', 'Relevé / décompte', '2024', 'août'],
  ['DÉCISION_MDPH_décembre2020.pdf', 'MDPH', 'Notification / décision', '2020', 'décembre'],
  ['notification_cnieg.pdf', 'CNIEG', 'Notification / décision', '', ''],
  ['Courrier CAMIEG.jpeg', 'CNIEG', 'Courrier', '', ''],
  ['ATTESTATION_URSSAF_01.2025.pdf', 'URSSAF', 'Attestation', '2025', 'janvier'],
  ['Lettre Assurance Maladie 15-06-2023.pdf', 'CPAM', 'Courrier', '2023', 'juin'],
  // A month in words wins over a number: "primaire" holds "mai".
  ['scan 07/2022 caisse primaire.png', 'CPAM', '', '2022', 'mai'],
  ['scan 07/2022 cpam.png', 'CPAM', '', '2022', 'juillet'],
  // "paie" inside "paiement", "cpam" inside the run of letters, the month glued to its year.
  ['avis_de_paiement_CPAM_112023.pdf', 'CPAM', 'Fiche de paye', '2023', 'novembre'],
  ['rapport-malakoffhumanis_2023.pdf', 'Prévoyance', '', '2023', ''],
  ['Mutuelle-remboursement-septembre-2021.pdf', 'Mutuelle', '', '2021', 'septembre'],
  ['Pôle Emploi – justificatif 2019.pdf', 'France Travail', 'Justificatif', '2019', ''],
  ['dgfip_avis_situation_declarative.pdf', 'Impôts', "Avis d'imposition", '', ''],
  // A word that holds a month's first letters counts: "domaine" holds "mai".
  ['domaine-2022.pdf', '', '', '2022', 'mai'],
  // Two-digit years are not years, and a month number needs a four-digit year after it.
  ['fiche-paie-03-24.pdf', '', 'Fiche de paye', '', ''],
  ['2024-12 ag2r.pdf', 'Prévoyance', '', '2024', ''],
  ['IMG_20230412_101530.jpg', '', '', '2023', ''],
  ['13-2024 releve.pdf', '', 'Relevé / décompte', '2024', ''],
  ['scan.jpg', '', '', '', ''],
  // Known issuers come first, in their order, written as known.
  ['facture_edfsa_2024.pdf', 'EDF SA', '', '2024', '', ['EDF SA']],
  ['Malakoff-Humanis attestation 2024.pdf', 'Malakoff Humanis', 'Attestation', '2024', '', ['Cabinet Roux', 'Malakoff Humanis']],
  ['releve_bp_2024.pdf', '', 'Relevé / décompte', '2024', '', ['BP']],
  ['bulletin Boulangerie Éclair avril 2026.pdf', 'Boulangerie Éclair', 'Fiche de paye', '2026', 'avril', ['', 'Boulangerie Éclair']],
];

describe('devinerDocument', () => {
  it.each(CAS)('%s', (nom, source, type, annee, mois, connus) => {
    expect(devinerDocument(nom, connus ?? [])).toEqual({ source, type, annee, mois });
  });

  it('a name that is not a text guesses nothing', () => {
    expect(devinerDocument(undefined, [])).toEqual({ source: '', type: '', annee: '', mois: '' });
  });
});
