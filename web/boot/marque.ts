// Brand record, product key and colour themes of the build.
// The brand and the product are fixed when the interface is built (VITE_MARQUE, VITE_PRODUIT);
// everything here is a constant for the life of the page, except the theme state, which lives
// only on the document element.

export type Ouverture = 'bille' | 'dra' | 'vor-video' | 'aucune';

export interface CouleursMarque {
  [nom: string]: string;
}

export interface Marque {
  id: string;
  /** Display name of the brand. */
  nom: string;
  /** Wordmark, first part (ink). */
  motAvant: string;
  /** Wordmark, second part (accent blue); may be empty. */
  motAccent: string;
  /** Wordmark, third part (ink again); may be empty. */
  motApres: string;
  /** Web address without scheme. */
  domaine: string;
  email: string;
  /** Kept for reference only: the store keys are fixed names. */
  prefixeStockage: string;
  ouverture: Ouverture | string;
  /** Brand colours (not used for styling). */
  couleurs: CouleursMarque;
  offre: 'grand-public' | 'entreprise';
}

const COULEURS_ORAVELIS: CouleursMarque = { marine: '#101B2D', bleu: '#2E5FC4', fondIcone: '#F0F3F8' };

/** The brand table, in its fixed order. */
export const marques: Readonly<Record<string, Marque>> = Object.freeze({
  quillane: {
    id: 'quillane',
    nom: 'quillane',
    motAvant: 'quil',
    motAccent: 'lane',
    motApres: '',
    domaine: 'quillane.fr',
    email: 'contact@quillane.fr',
    prefixeStockage: 'quillane',
    ouverture: 'bille',
    couleurs: { ...COULEURS_ORAVELIS },
    offre: 'grand-public',
  },
  oravelis: {
    id: 'oravelis',
    nom: 'Oravelis.fr',
    motAvant: 'Orave',
    motAccent: 'lis',
    motApres: '.fr',
    domaine: 'oravelis.fr',
    email: 'contact@oravelis.fr',
    prefixeStockage: 'oravelis',
    ouverture: 'dra',
    couleurs: { ...COULEURS_ORAVELIS },
    offre: 'grand-public',
  },
  'vor-invalidite': {
    id: 'vor-invalidite',
    nom: 'VOR Dirozuvaré',
    motAvant: 'VOR Dirozuvaré',
    motAccent: '',
    motApres: '',
    domaine: 'dirozuvare.fr',
    email: 'contact@dirozuvare.fr',
    prefixeStockage: 'quillane',
    ouverture: 'vor-video',
    couleurs: { primaire: '#1B5078', accent: '#E86F1A', secondaire: '#7C8288' },
    offre: 'entreprise',
  },
});

export const MARQUE_DEFAUT = 'oravelis';

/** Short name: first and accented parts of the wordmark (placeholder {marque}, title of error boxes). */
export function nomCourtDe(m: Marque): string {
  return m.motAvant + m.motAccent;
}

/** Full name: the three parts of the wordmark (accessible name of logos). */
export function nomCompletDe(m: Marque): string {
  return m.motAvant + m.motAccent + m.motApres;
}

/**
 * Picks the brand record for a build value. An unknown id writes a warning through `avertir`
 * and falls back to the default brand.
 */
export function choisirMarque(
  valeur: string | undefined | null,
  avertir: (message: string) => void = (m) => console.warn(m),
): Marque {
  // An empty build variable counts as absent.
  const id = valeur == null || valeur === '' ? MARQUE_DEFAUT : String(valeur);
  const trouvee = Object.prototype.hasOwnProperty.call(marques, id) ? marques[id] : undefined;
  if (!trouvee) {
    avertir(
      '[marque] VITE_MARQUE="' +
        id +
        '" inconnue — repli sur Oravelis. Marques valides : ' +
        Object.keys(marques).join(', '),
    );
    return marques[MARQUE_DEFAUT];
  }
  return trouvee;
}

export const produitsConnus = ['tarvenne', 'invalidite', 'suite'] as const;
export type Produit = (typeof produitsConnus)[number];

/** Resolves the product key of the build; throws on a key outside the list. */
export function resoudreProduit(valeur: string | undefined | null): Produit {
  const brut = valeur == null ? '' : String(valeur);
  const cle = brut.trim() === '' ? 'invalidite' : brut.trim();
  if (!(produitsConnus as readonly string[]).includes(cle)) {
    throw new Error(
      'VITE_PRODUIT="' +
        brut.trim() +
        '" est inconnu. Produits connus : ' +
        produitsConnus.join(', ') +
        ". Un repli silencieux livrerait l'AUTRE logiciel — écrans et vocabulaire compris.",
    );
  }
  return cle as Produit;
}

const env = (import.meta as unknown as { env?: Record<string, string | undefined> }).env ?? {};

/** The brand of this build. */
export const marque: Marque = choisirMarque(env.VITE_MARQUE);
export const nomCourt: string = nomCourtDe(marque);
export const nomComplet: string = nomCompletDe(marque);
/** The product key of this build (resolved once, when the module loads). */
export const produit: Produit = resoudreProduit(env.VITE_PRODUIT);

// ---------------------------------------------------------------------------------------------
// Colour themes

export interface Livree {
  nom: string;
  vars: Record<string, string>;
}

const PLATINE: Record<string, string> = {
  '--blue': '#2E5FC4',
  '--blue2': '#3E6FD9',
  '--ink': '#101B2D',
  '--slate': '#1C2B42',
  '--muted': '#42536F',
  '--faint': '#5C6B84',
  '--line': '#BFCBDC',
  '--bg': '#F0F3F8',
  '--halo1': '#BCD4F4',
  '--halo2': '#D4CEEE',
  '--verre': 'rgba(255,255,255,.64)',
  '--verre-bord': 'rgba(255,255,255,.9)',
  '--ombre-carte': '0 18px 44px rgba(38,52,84,.13), inset 0 1px 0 rgba(255,255,255,.95)',
  '--r-carte': '18px',
  '--r-bouton': '999px',
  '--btn-grad': 'linear-gradient(180deg,#7AA1E8 0%,#3E6FD9 28%,#2E5FC4 72%,#2550A8 100%)',
  '--btn-ombre':
    '0 12px 26px -6px rgba(46,95,196,.55), 0 2px 5px rgba(16,27,45,.18), inset 0 1.5px 0 rgba(255,255,255,.5), inset 0 -2px 4px rgba(16,27,45,.28)',
  '--hero-grad': 'linear-gradient(135deg,#16243C,#2E4A77 60%,#46699F)',
  '--hero-ombre': '0 24px 52px -14px rgba(22,36,60,.55)',
  '--courbe': 'cubic-bezier(.22,1,.36,1)',
  '--halos-opacite': '0.55',
  '--switch-piste': 'linear-gradient(180deg, rgba(34,52,84,.10), rgba(34,52,84,.045))',
  '--switch-pouce-ombre': '0 3px 12px rgba(38,52,84,.26), inset 0 1px 0 #fff',
};

const ORIGINE: Record<string, string> = {
  '--blue': '#0071e3',
  '--blue2': '#2563eb',
  '--ink': '#1d1d1f',
  '--slate': '#1e293b',
  '--muted': '#64748b',
  '--faint': '#94a3b8',
  '--line': '#e2e8f0',
  '--bg': '#f5f5f7',
  '--halo1': '#e9f2ff',
  '--halo2': '#e6fbf6',
  '--verre': '#ffffff',
  '--verre-bord': '#eef1f6',
  '--ombre-carte': '0 6px 22px -8px rgba(16,24,40,.10)',
  '--r-carte': '16px',
  '--r-bouton': '11px',
  '--btn-grad': 'linear-gradient(135deg,#0071e3,#2563eb)',
  '--btn-ombre': '0 6px 16px -6px rgba(0,113,227,.55)',
  '--hero-grad': 'linear-gradient(135deg,#0a5bd0 0%,#0d8fc0 55%,#10b5b0 100%)',
  '--hero-ombre': '0 16px 36px -14px rgba(10,91,208,.55)',
  '--courbe': 'ease',
  '--halos-opacite': '0.35',
  '--switch-piste': 'linear-gradient(180deg, rgba(34,52,84,.06), rgba(34,52,84,.02))',
  '--switch-pouce-ombre': '0 1px 6px rgba(38,52,84,.18), inset 0 1px 0 #fff',
};

/** The theme table; "platine" is the default. */
export const livrees: Readonly<Record<string, Livree>> = Object.freeze({
  platine: { nom: 'Platine', vars: PLATINE },
  'platine-chaud': {
    nom: 'Platine chaud',
    vars: {
      ...PLATINE,
      '--bg': '#F5F3ED',
      '--halo1': '#E5DAC0',
      '--halo2': '#CBD4EA',
      '--verre': 'rgba(255,254,250,.66)',
      '--line': '#D6CEBC',
      '--ombre-carte': '0 18px 44px rgba(94,84,52,.12), inset 0 1px 0 rgba(255,255,255,.96)',
    },
  },
  origine: { nom: 'Origine', vars: ORIGINE },
});

export const LIVREE_DEFAUT = 'platine';

/** Values laid over any theme while the system asks for more contrast. */
export const contrasteRenforce: Readonly<Record<string, string>> = Object.freeze({
  '--slate': '#16243A',
  '--muted': '#2E3F5C',
  '--faint': '#42536F',
  '--line': '#8B98AF',
  '--verre': 'rgba(255,255,255,.93)',
  '--verre-bord': 'rgba(28,43,66,.35)',
});

const REQUETE_CONTRASTE = '(prefers-contrast: more)';

function demandeContraste(): boolean {
  try {
    return typeof matchMedia === 'function' && matchMedia(REQUETE_CONTRASTE).matches;
  } catch {
    return false;
  }
}

let ecouteContrasteInstallee = false;

function suivreContraste(): void {
  if (ecouteContrasteInstallee) return;
  ecouteContrasteInstallee = true;
  try {
    if (typeof matchMedia !== 'function') return;
    const requete = matchMedia(REQUETE_CONTRASTE);
    const rappel = () => {
      const actuelle = document.documentElement.getAttribute('data-livree') || LIVREE_DEFAUT;
      appliquerLivree(actuelle);
    };
    if (typeof requete.addEventListener === 'function') requete.addEventListener('change', rappel);
    else if (typeof (requete as MediaQueryList).addListener === 'function') (requete as MediaQueryList).addListener(rappel);
  } catch {
    // no media queries here: the theme simply does not follow the system setting
  }
}

/** Applies a theme to the document element; returns the name kept ("platine" for an unknown one). */
export function appliquerLivree(nom: string): string {
  if (typeof document === 'undefined') return Object.prototype.hasOwnProperty.call(livrees, nom) ? nom : LIVREE_DEFAUT;
  const racine = document.documentElement;
  racine.setAttribute('data-livree', nom);
  const existe = Object.prototype.hasOwnProperty.call(livrees, nom);
  const choisie = existe ? livrees[nom] : livrees[LIVREE_DEFAUT];
  for (const propriete of Object.keys(PLATINE)) {
    racine.style.setProperty(propriete, choisie.vars[propriete] ?? PLATINE[propriete]);
  }
  if (demandeContraste()) {
    for (const [propriete, valeur] of Object.entries(contrasteRenforce)) racine.style.setProperty(propriete, valeur);
    racine.classList.add('contraste-renforce');
  } else {
    racine.classList.remove('contraste-renforce');
  }
  const garde = existe ? nom : LIVREE_DEFAUT;
  racine.setAttribute('data-livree', garde);
  suivreContraste();
  return garde;
}
