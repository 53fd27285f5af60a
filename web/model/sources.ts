// The income sources of a payment entry (`sourceKey`), in table order.
// `compte` says whether the source counts toward the ceiling in the general case;
// the sub-choices of an entry change that for the sources they concern (engine).

export type BaseSource = 'brut' | 'ca' | 'net';

export interface SourceRevenu {
  cle: string;
  label: string;
  icon: string;
  compte: boolean;
  base: BaseSource;
  bulletin: boolean;
  invalidite: boolean;
  coef: boolean;
  saufAsi: boolean;
  rare: boolean;
  special: boolean;
  justifParVersement: boolean;
}

function s(
  cle: string,
  label: string,
  icon: string,
  compte: boolean,
  base: BaseSource,
  drapeaux: Partial<Omit<SourceRevenu, 'cle' | 'label' | 'icon' | 'compte' | 'base'>>,
): SourceRevenu {
  return {
    cle,
    label,
    icon,
    compte,
    base,
    bulletin: false,
    invalidite: false,
    coef: false,
    saufAsi: false,
    rare: false,
    special: false,
    justifParVersement: false,
    ...drapeaux,
  };
}

export const sourcesRevenus: readonly SourceRevenu[] = [
  s('salaire', 'Salaire', '💼', true, 'brut', { bulletin: true, justifParVersement: true }),
  s('interim', 'Intérim (mission)', '🧰', true, 'brut', { bulletin: true, justifParVersement: true }),
  s('pension', "Pension d'invalidité", '🏛️', true, 'brut', { invalidite: true, justifParVersement: true }),
  s('activite', 'Activité indépendante (CA)', '🎨', true, 'ca', { coef: true }),
  s('ijss', 'IJSS (CPAM)', '🩺', true, 'brut', { invalidite: true, justifParVersement: true }),
  s('ij_prev', 'IJ prévoyance (incapacité)', '🩹', true, 'brut', { invalidite: true, justifParVersement: true }),
  s('maintien', 'Maintien de salaire', '📨', true, 'brut', {
    bulletin: true,
    invalidite: true,
    justifParVersement: true,
  }),
  s('chomage', 'Chômage', '📋', true, 'brut', { justifParVersement: true }),
  s('rente_prev', 'Rente de prévoyance', '🛡️', false, 'net', {
    invalidite: true,
    saufAsi: true,
    justifParVersement: true,
  }),
  s('fonciers', 'Revenus fonciers / SCI', '🏠', false, 'net', { saufAsi: true }),
  s('capital', 'Capital / dividendes', '💰', false, 'net', { saufAsi: true }),
  s('complement_ieg', "Complément d'invalidité (IEG)", '⚡', true, 'brut', {
    invalidite: true,
    rare: true,
    justifParVersement: true,
  }),
  s('rente_at', 'Rente accident du travail', '🦺', false, 'net', {
    invalidite: true,
    rare: true,
    justifParVersement: true,
  }),
  s('rente_viag', 'Rente viagère', '⏳', false, 'net', { invalidite: true, rare: true, justifParVersement: true }),
  s('pension_alim', 'Pension alimentaire', '👨‍👩‍👧', false, 'net', { saufAsi: true }),
  s('prestations', 'Prestations familiales', '👶', false, 'net', {}),
  s('logement', 'Aides au logement', '🏘️', false, 'net', {}),
  s('aah', 'AAH', '♿', false, 'net', { invalidite: true, special: true }),
  s('asi', 'ASI (allocation supplémentaire)', '🤝', false, 'net', { invalidite: true }),
];

const parCle: Record<string, SourceRevenu> = Object.create(null);
for (const x of sourcesRevenus) parCle[x.cle] = x;

/** The source of a key, or undefined ("autre" and unknown keys). */
export function sourceDe(cle: unknown): SourceRevenu | undefined {
  return typeof cle === 'string' ? parCle[cle] : undefined;
}

export const CLE_AUTRE = 'autre';
export const LABEL_AUTRE = 'Autre';
export const ICONE_AUTRE = '✏️';

/** The keys of the table, in order. */
export const clesSources: readonly string[] = sourcesRevenus.map((x) => x.cle);
