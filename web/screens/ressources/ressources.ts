// The resources screen's data: the rows of the yearly reference values (PASS and
// minimum wage), newest year first, and the glossary of the dossier's regime.
import { baremesAnnuels, type BaremeAnnuel } from '../../model/reference';
import { formatEuros } from '../../model/format';

export interface LigneRepere {
  annee: number;
  pass: string;
  pass15: string;
  smicMois: string;
  smicH: string;
}

/** One row per year of the table, from the latest down; PASS and 1.5 × PASS in whole euros, the minimum wage with cents. */
export function lignesReperes(table: Readonly<Record<number, BaremeAnnuel>> = baremesAnnuels): LigneRepere[] {
  return Object.keys(table)
    .map(Number)
    .filter((a) => Number.isInteger(a))
    .sort((a, b) => b - a)
    .map((annee) => {
      const b = table[annee];
      return {
        annee,
        pass: formatEuros(b.pass),
        pass15: formatEuros(Math.round(1.5 * b.pass)),
        smicMois: formatEuros(b.smicMois, true),
        smicH: formatEuros(b.smicH, true),
      };
    });
}

export const estIeg = (regime: unknown): boolean => regime === 'ieg';

type Paire = readonly [terme: string, definition: string];

export const LEXIQUE_GENERAL: readonly Paire[] = [
  ['lexT_smc', 'lexD_smc'],
  ['lexT_samb', 'lexD_samb'],
  ['lexT_pass', 'lexD_pass'],
  ['lexT_smic', 'lexD_smic'],
  ['lexT_asi', 'lexD_asi'],
  ['lexT_aah', 'lexD_aah'],
  ['lexT_abattement', 'lexD_abattement'],
  ['lexT_prevoyance', 'lexD_prevoyance'],
  ['lexT_mtp', 'lexD_mtp'],
  ['lexT_glissant', 'lexD_glissant'],
  ['lexT_bilan', 'lexD_bilan'],
  ['lexT_periode', 'lexD_periode'],
  ['lexT_sansinval', 'lexD_sansinval'],
  ['lexT_troppercu', 'lexD_troppercu'],
  ['lexT_rente_at', 'lexD_rente_at'],
  ['lexT_brutss', 'lexD_brutss'],
];

export const LEXIQUE_IEG: readonly Paire[] = [
  ['lexT_plafondcumul_ieg', 'lexD_plafondcumul_ieg'],
  ['lexT_derniersalaire_ieg', 'lexD_derniersalaire_ieg'],
  ['lexT_pass', 'lexD_pass_ieg'],
  ['lexT_smic', 'lexD_smic_ieg'],
  ['lexT_complement_ieg', 'lexD_complement_ieg'],
  ['lexT_aah', 'lexD_aah_ieg'],
  ['lexT_abattement', 'lexD_abattement'],
  ['lexT_prevoyance', 'lexD_prevoyance'],
  ['lexT_mtp_ieg', 'lexD_mtp_ieg'],
  ['lexT_glissant', 'lexD_glissant_ieg'],
  ['lexT_bilan', 'lexD_bilan'],
  ['lexT_periode', 'lexD_periode_ieg'],
  ['lexT_sansinval', 'lexD_sansinval'],
  ['lexT_troppercu', 'lexD_troppercu_ieg'],
  ['lexT_rente_at', 'lexD_rente_at_ieg'],
  ['lexT_brutss', 'lexD_brutss_ieg'],
];

/** The glossary of the regime: the IEG's for "ieg", the general regime's for every other. */
export function lexiqueDuRegime(regime: unknown): readonly Paire[] {
  return estIeg(regime) ? LEXIQUE_IEG : LEXIQUE_GENERAL;
}
