// Sample dossiers: fifteen typical situations that show a new user the
// application at work without typing anything. Every value is computed when a
// sample is built, relative to the current year, and nothing random goes in, so
// building a sample twice on one day gives the same dossier (a reset rebuilds
// it from these builders). Samples carry `demo` true and no id: the store, the
// backups, the exports and the shares leave them out.
//
// Decisions kept here:
// - The generated birth date is written YYYY-MM-DD with a two-digit month and
//   day, the form every date field of the profile is read in.
// - A sample dossier has no id (the normalisation gives one; it is taken off),
//   so that two builds are equal and the follow flag goes under "demo:<index>".
import { estObjet, normaliserDossier, nouveauProfil, nouvelleEcriture, SITE_IMPOTS } from './dossier';
import { anneeCourante, nomsMoisFr, postesBudget } from './reference';
import { REGIME_IEG } from './regimes';
import type { Dossier, DocumentCoffre, Ecriture, LigneDepense, Organisme, Profil, Reglages } from './types';

type Objet = Record<string, unknown>;

/** One sample: what the home screen shows of it and the builders of its dossier. */
export interface Echantillon {
  emoji: string;
  titre: string;
  sousTitre: string;
  /** True when the sample's regime is ieg. */
  ieg: boolean;
  /** The regime id, for the home screen's badge. */
  regimeSocial: string;
  profil: () => Profil;
  journal: () => Ecriture[];
  reglages: () => Partial<Reglages>;
}

// ---------------------------------------------------------------- organisations

/** A 64 × 64 logo: a rounded square of the colour with the initials in white. */
export function logoInitiales(initiales: string, couleur: string): string {
  const svg =
    '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">' +
    `<rect width="64" height="64" rx="14" ry="14" fill="${couleur}"/>` +
    `<text x="32" y="42" text-anchor="middle" font-family="Arial" font-weight="bold" font-size="26" fill="#ffffff">${initiales}</text>` +
    '</svg>';
  return 'data:image/svg+xml;base64,' + btoa(svg);
}

const orgCpam = (): Organisme => ({ type: 'CPAM', nom: 'CPAM', tel: '01 99 00 36 46', logo: logoInitiales('CP', '#2E5FC4') });
const orgImpots = (): Organisme => ({ type: 'Impôts', nom: 'Impôts', site: SITE_IMPOTS });
const orgSocial = (): Organisme => ({
  type: 'Assistante sociale',
  nom: 'Pôle social Horizon (démo)',
  interlocuteur: 'Mme Claire Dumas',
  tel: '01 99 00 42 17',
  email: 'pole-social.horizon@example.org',
  logo: logoInitiales('PS', '#0E7C66'),
});
const orgCnieg = (): Organisme => ({ type: 'CNIEG', nom: 'CNIEG', tel: '', logo: logoInitiales('CN', '#1a7a4a') });
const orgReferent = (): Organisme => ({
  type: 'Assistante sociale',
  nom: 'Référent handicap — RH (démo)',
  interlocuteur: 'Mission Handicap',
  email: 'mission-handicap@example.org',
  logo: logoInitiales('RH', '#0E7C66'),
});
const orgPrevoyance = (): Organisme => ({
  type: 'Prévoyance',
  nom: 'Prévoyance du Cèdre (démo)',
  logo: logoInitiales('PC', '#1B5078'),
});
const orgMdph = (): Organisme => ({ type: 'MDPH', nom: 'MDPH', dept: '', logo: logoInitiales('MD', '#7C3AED') });

/** The demo organisations of a regime. */
export function organismesDemo(ieg: boolean): Organisme[] {
  return ieg ? [orgCnieg(), orgImpots(), orgReferent()] : [orgCpam(), orgImpots(), orgSocial()];
}

// ---------------------------------------------------------------- profiles

export const employeursExemple: readonly string[] = [
  'Ateliers Solane',
  'Groupe Miravel',
  'Librairie du Canal',
  'Menuiserie Placier',
  'Studio Ondine',
];

const SITUATIONS_FAM = [
  'Célibataire',
  'Marié(e), 2 enfants à charge',
  'En couple, 1 enfant à charge',
  'Divorcé(e), 1 enfant',
  'Marié(e)',
  'Pacsé(e)',
];
const DEPTS_IDF = new Set(['75', '77', '78', '91', '92', '93', '94', '95']);
const VILLES: Record<string, string> = {
  '75': 'Paris',
  '69': 'Lyon',
  '33': 'Bordeaux',
  '44': 'Nantes',
  '93': 'Bobigny',
  '31': 'Toulouse',
  '13': 'Marseille',
  '35': 'Rennes',
  '59': 'Lille',
};

const deux = (n: number) => String(n).padStart(2, '0');
const texte = (v: unknown) => (typeof v === 'string' ? v : '');

function sommeCodes(s: string): number {
  let n = 0;
  for (let i = 0; i < s.length; i++) n += s.charCodeAt(i);
  return n;
}

function partieMail(s: string): string {
  return s
    .toLowerCase()
    .replace(/[^a-z]+/g, '.')
    .replace(/^\.+|\.+$/g, '');
}

/**
 * The sample profile of these fields: generated identity, address, file numbers
 * and situation texts first, then the fields themselves (which win), over the
 * new-profile defaults.
 */
export function profilExemple(champs: Objet): Profil {
  const prenom = texte(champs.prenom);
  const nom = texte(champs.nom);
  const A = sommeCodes(prenom + nom) || 7;
  const orgs = Array.isArray(champs.organismes) ? champs.organismes : [];
  const dept = orgs.map((o) => (estObjet(o) ? texte(o.dept).trim() : '')).find((d) => d !== '') ?? '75';
  const dateReco = texte(champs.dateReco) || '2020-01-01';
  const R = dateReco.slice(0, 4);
  const cat = texte(champs.cat) || 'CAT 1';
  const salaire = champs.srcSalaire === true;
  const ieg = champs.regimeSocial === REGIME_IEG;
  const codePostal = DEPTS_IDF.has(dept) ? dept + '0' + deux(1 + (A % 18)) : dept + '000';
  const ville = VILLES[dept] ?? '(ville)';
  const entreprise = texte(champs.entrepriseIEG);
  const genere: Objet = {
    naissance: `${1960 + (A % 30)}-${deux(1 + (A % 12))}-${deux(1 + (A % 27))}`,
    situationFam: SITUATIONS_FAM[A % 6],
    adresse: `${12 + (A % 80)} rue des Lilas, ${codePostal} ${ville}`,
    tel: `06 39 98 ${deux(10 + ((A * 7) % 89))} ${deux(10 + ((A * 11) % 89))}`,
    email: `${partieMail(prenom)}.${partieMail(nom)}@example.org`,
    taux: cat === 'CAT 3' ? '90 %' : cat === 'CAT 2' ? '80 %' : '66 %',
    rqth: A % 3 === 0 ? 'Non' : 'Oui — depuis ' + (2018 + (A % 6)),
    dossierCRAMIF: `${dept}-${R}-${1000 + (A % 8999)}`,
    dossierMDPH: `${dept}-${2017 + (A % 8)}-${deux(1 + (A % 99))}`,
    protection: A % 7 === 0 ? 'Curatelle renforcée' : 'Aucune',
    employeur: entreprise || (salaire ? employeursExemple[A % 5] + ' (démo)' : '(ancien employeur)'),
    poste: salaire ? 'Poste aménagé (mi-temps thérapeutique)' : 'Sans activité (' + cat + ')',
    situation:
      'Dirozuvaré ' +
      cat +
      ' reconnue en ' +
      R +
      '. ' +
      (salaire ? 'Je reprends une activité salariée à temps partiel. ' : '') +
      (champs.srcIndep === true ? "J'ai une activité indépendante en parallèle. " : '') +
      (champs.srcPrevoyance === true ? 'Je perçois une rente de prévoyance. ' : '') +
      'Je souhaite y voir clair sur ce que je peux cumuler sans dépasser mon plafond.',
    objetVisite:
      'Faire le point sur mon cumul pension + revenus et vérifier que je reste sous mon plafond ' +
      (ieg ? '(CNIEG)' : 'CPAM') +
      '.',
    contacts: [
      {
        id: 'dc1',
        type: 'Personne de confiance',
        prenom: 'Camille',
        nom: 'Martin',
        tel: '06 39 98 20 40',
        email: 'camille.martin@example.org',
        inclure: true,
      },
      { id: 'dc2', type: 'Médecin traitant', prenom: 'Dr', nom: 'Lefèvre', tel: '01 99 00 55 10', email: '', inclure: false },
    ],
  };
  return nouveauProfil({ ...genere, dateReco, ...champs });
}

// ---------------------------------------------------------------- journals

/** Net share (in %) of the gross used when a sample entry has no net. */
const PART_NETTE: Record<string, number> = {
  salaire: 80,
  interim: 80,
  activite: 80,
  pension: 93,
  ijss: 93,
  ij_prev: 93,
  maintien: 93,
  rente_prev: 93,
  chomage: 93,
};

const aValeur = (v: unknown) => v !== undefined && v !== null && v !== '';

/**
 * The sample journal of these entries, in order: each gets a net when it has
 * none (the source's net share of the gross, to the euro), then becomes a new
 * entry whose id is its position + 1.
 */
export function journalExemple(ecritures: readonly Objet[]): Ecriture[] {
  return ecritures.map((e, i) => {
    const o: Objet = { ...e };
    const herite = !aValeur(o.montantBrut) && aValeur(o.montant);
    const aNet = herite ? aValeur(o.net) || aValeur(o.montantNet) : aValeur(o.montantNet) || aValeur(o.net);
    if (!aNet) {
      const brut = Number(herite ? o.montant : o.montantBrut);
      const part = PART_NETTE[String(o.sourceKey)] ?? 100;
      const net = Number.isFinite(brut) ? Math.round((brut * part) / 100) : 0;
      if (herite) o.net = net;
      else o.montantNet = net;
    }
    return nouvelleEcriture({ ...o, id: i + 1 });
  });
}

// ---------------------------------------------------------------- spending and documents

/** Demo spending amounts by budget item. */
export const depensesDemo: Readonly<Record<string, number>> = {
  loyer: 620,
  energie: 95,
  telecom: 40,
  assur: 70,
  transport: 110,
  alim: 250,
  credits: 150,
  autres: 0,
};

export function modeleDepensesExemple(): LigneDepense[] {
  return postesBudget.map((p) => ({
    id: 'd_' + p.cle,
    libelle: p.libelle,
    montantDefaut: depensesDemo[p.cle] ?? 0,
    compte: p.compteParDefaut,
  }));
}

interface GenreDocument {
  emetteur: string | null;
  type: string;
  souche: string;
}

/** Demo document kind of a source (a null issuer is the profile's fund). */
const GENRES: Record<string, GenreDocument> = {
  salaire: { emetteur: 'Employeur', type: 'Fiche de paye', souche: 'bulletin-paye' },
  activite: { emetteur: 'Employeur', type: 'Fiche de paye', souche: 'bulletin-paye' },
  interim: { emetteur: 'Employeur', type: 'Fiche de paye', souche: 'bulletin-interim' },
  maintien: { emetteur: 'Employeur', type: 'Attestation', souche: 'attestation-maintien' },
  pension: { emetteur: null, type: 'Notification / décision', souche: 'notification-pension' },
  ijss: { emetteur: 'CPAM', type: 'Relevé / décompte', souche: 'releve-ij' },
  asi: { emetteur: 'CPAM', type: 'Notification / décision', souche: 'notification-asi' },
  aah: { emetteur: 'MDPH', type: 'Notification / décision', souche: 'notification-aah' },
  chomage: { emetteur: 'France Travail', type: 'Attestation', souche: 'attestation-france-travail' },
};

const nombreId = (v: unknown) => (typeof v === 'number' ? v : Number(v));

/**
 * Demo documents: up to three justifications of the most recent entries up to
 * the current month (one per issuer, type and month), then the last tax notice.
 * They have no file in the vault.
 */
export function documentsExemple(profil: unknown, journal: readonly unknown[], maintenant: Date = new Date()): DocumentCoffre[] {
  const Y = anneeCourante(maintenant);
  const moisCourant = maintenant.getMonth();
  const p = estObjet(profil) ? profil : {};
  const caisse = texte(p.caisse).trim() || 'CPAM';
  const retenues = journal
    .filter(estObjet)
    .map((e) => ({ e, annee: aValeur(e.annee) ? Number(e.annee) : Y, mois: Number(e.mois) }))
    .filter((x) => Number.isInteger(x.mois) && x.mois >= 0 && x.mois <= 11 && (x.annee < Y || (x.annee === Y && x.mois <= moisCourant)))
    .sort((a, b) => b.annee - a.annee || b.mois - a.mois || nombreId(b.e.id) - nombreId(a.e.id));
  const docs: DocumentCoffre[] = [];
  const vus = new Set<string>();
  for (const { e, annee, mois } of retenues) {
    if (docs.length >= 3) break;
    const genre = GENRES[String(e.sourceKey)];
    if (!genre) continue;
    const emetteur = genre.emetteur ?? caisse;
    const cle = `${emetteur}:${genre.type}:${annee}:${mois}`;
    if (vus.has(cle)) continue;
    vus.add(cle);
    docs.push({
      id: 'docdemo_' + docs.length + '_' + cle.replace(/[^A-Za-z0-9]/g, ''),
      nomFichier: `${genre.souche}-${annee}-${deux(mois + 1)}.pdf`,
      source: emetteur,
      type: genre.type,
      periode: { annee: String(annee), mois: nomsMoisFr[mois].toLowerCase() },
      ecritureId: e.id as string | number,
    });
  }
  docs.push({
    id: 'docdemo_impots',
    nomFichier: `avis-imposition-${Y - 1}.pdf`,
    source: 'Impôts',
    type: "Avis d'imposition",
    periode: { annee: String(Y - 1), mois: '' },
  });
  return docs;
}

// ---------------------------------------------------------------- the fifteen samples

type Desc = Objet;

function reglagesDemo(ieg: boolean): Partial<Reglages> {
  return {
    carte: {
      dest: ieg ? 'CNIEG — rendez-vous de suivi' : 'CPAM — rendez-vous de suivi',
      partage: {
        nom: true,
        prenom: true,
        naissance: true,
        situationFam: true,
        cat: true,
        taux: true,
        rqth: true,
        dossierCRAMIF: true,
        situation: true,
        objet: true,
      },
    },
  };
}

const tousLesMois = (f: (m: number) => Desc[]) => Array.from({ length: 12 }, (_, m) => f(m)).flat();
const lesMois = (de: number, a: number, f: (m: number) => Desc[]) =>
  Array.from({ length: a - de + 1 }, (_, i) => f(de + i)).flat();
const ent = (sourceKey: string, annee: number, mois: number, montantBrut: number, montantNet?: number, autres?: Objet): Desc => ({
  sourceKey,
  montantBrut,
  ...(montantNet !== undefined ? { montantNet } : {}),
  mois,
  annee,
  ...(autres ?? {}),
});
const act = (alias: string, regime: string, couleur: string) => ({ alias, regime, couleur });

interface Definition {
  emoji: string;
  titre: string;
  sousTitre: string;
  ieg?: boolean;
  champs: (Y: number) => Objet;
  ecritures: (Y: number) => Desc[];
}

function ieg(entreprise: string, plafond: string, pension: string): Objet {
  return {
    regimeSocial: REGIME_IEG,
    caisse: 'CNIEG',
    entrepriseIEG: entreprise,
    srcSalaire: true,
    smc: plafond,
    smab: plafond,
    pensionMensuelle: pension,
    organismes: organismesDemo(true),
  };
}

const general = (o: Objet): Objet => ({ organismes: organismesDemo(false), ...o });

const DEFINITIONS: readonly Definition[] = [
  {
    emoji: '🎨',
    titre: 'CAT 1 · salarié + micro-activité',
    sousTitre: 'Cumul classique — proche du plafond, en zone de vigilance (~88 %)',
    champs: () =>
      general({
        prenom: 'Amel',
        nom: 'D.',
        refDossier: 'DÉMO 1',
        srcSalaire: true,
        srcIndep: true,
        smc: '22200',
        smab: '21000',
        activites: [act('Activité A', 'Services (BIC)', '#0071e3')],
      }),
    ecritures: (Y) =>
      [Y - 1, Y].flatMap((a) =>
        tousLesMois((m) => [
          ent('pension', a, m, 525),
          ent('salaire', a, m, 700, 550),
          ent('activite', a, m, 600 + 10 * m, 520 + 8 * m, { regime: 'Services (BIC)', activite: 'Activité A', couleur: '#0071e3' }),
        ]),
      ),
  },
  {
    emoji: '💼',
    titre: 'CAT 1 · salarié seul',
    sousTitre: 'Situation simple, large marge sous le plafond',
    champs: () => general({ prenom: 'Karim', nom: 'B.', refDossier: 'DÉMO 2', srcSalaire: true, smc: '24000', smab: '23000' }),
    ecritures: (Y) => [
      ...lesMois(0, 2, (m) => [ent('pension', Y, m, 575), ent('salaire', Y, m, 900, 710)]),
      ent('pension', Y, 3, 575),
      ent('ijss', Y, 3, 620),
      ent('maintien', Y, 3, 300),
    ],
  },
  {
    emoji: '🛡️',
    titre: 'CAT 1 · salaire + prévoyance',
    sousTitre: "La rente de prévoyance n'est pas comptée par la CPAM",
    champs: () => ({
      prenom: 'Sonia',
      nom: 'M.',
      refDossier: 'DÉMO 3',
      srcSalaire: true,
      srcPrevoyance: true,
      prevoyanceType: 'rente',
      smc: '26000',
      smab: '24000',
      organismes: [orgCpam(), orgPrevoyance()],
    }),
    ecritures: (Y) =>
      lesMois(0, 1, (m) => [ent('pension', Y, m, 600), ent('salaire', Y, m, 600, 470), ent('rente_prev', Y, m, 400)]),
  },
  {
    emoji: '🧩',
    titre: 'CAT 1 · indépendant · 2 activités',
    sousTitre: 'Pension indépendante (pas de majoration) — activités A & B',
    champs: () =>
      general({
        prenom: 'Théo',
        nom: 'R.',
        refDossier: 'DÉMO 4',
        pensionOrigine: 'independant',
        srcIndep: true,
        smc: '21876',
        smab: '20000',
        activites: [act('Activité A', 'BNC (libéral)', '#34c759'), act('Activité B', 'Vente (BIC)', '#ff9500')],
      }),
    ecritures: (Y) =>
      lesMois(0, 1, (m) => [
        ent('pension', Y, m, 510),
        ent('activite', Y, m, m === 0 ? 900 : 850, undefined, { regime: 'BNC (libéral)', activite: 'Activité A', couleur: '#34c759' }),
        ent('activite', Y, m, m === 0 ? 1200 : 1100, undefined, { regime: 'Vente (BIC)', activite: 'Activité B', couleur: '#ff9500' }),
      ]),
  },
  {
    emoji: '⚠️',
    titre: 'CAT 1 · proche du dépassement',
    sousTitre: "Dépassement réel sur l'année + trop-perçu à régulariser",
    champs: (Y) =>
      general({
        prenom: 'Inès',
        nom: 'L.',
        refDossier: 'DÉMO 5',
        srcSalaire: true,
        srcIndep: true,
        smc: '21876',
        smab: '20000',
        activites: [act('Activité A', 'Services (BIC)', '#ff2d55')],
        tropPercus: [
          {
            id: 'tp-d5',
            ref: null,
            label: 'Trop-perçu pension (dépassement de cumul)',
            an: Y,
            mo: 5,
            montant: 1662,
            statut: 'a_traiter',
            cible: 'as',
            origine: 'Erreur de la caisse : IJ versées après le passage en invalidité',
            events: [
              { d: 'juin ' + Y, ts: Y * 372 + 155, t: 'Versement reçu — 1 662 €' },
              { d: 'juin ' + Y, ts: Y * 372 + 163, t: 'Repéré comme trop-perçu (IJ postérieures à la pension)', piece: 'bulletin CPAM' },
            ],
          },
        ],
      }),
    ecritures: (Y) =>
      tousLesMois((m) => [
        ent('pension', Y, m, 500),
        ent('salaire', Y, m, 1100, 870),
        ent('activite', Y, m, 800, undefined, { regime: 'Services (BIC)', activite: 'Activité A', couleur: '#ff2d55' }),
      ]),
  },
  {
    emoji: '♿',
    titre: 'CAT 3 · pension plus élevée',
    sousTitre: 'Le plafond ne change pas avec la catégorie : seule la pension monte',
    champs: () => general({ prenom: 'Marc', nom: 'V.', refDossier: 'DÉMO 6', cat: 'CAT 3', smc: '28000', smab: '26000' }),
    ecritures: (Y) => lesMois(0, 2, (m) => [ent('pension', Y, m, 1083)]),
  },
  {
    emoji: '🪙',
    titre: 'Avec AAH',
    sousTitre: "L'AAH n'est pas comptée dans le plafond CPAM",
    champs: () => ({
      prenom: 'Nadia',
      nom: 'S.',
      refDossier: 'DÉMO 7',
      cat: 'CAT 2',
      srcAAH: true,
      smc: '22000',
      smab: '20000',
      organismes: [orgCpam(), orgMdph()],
    }),
    ecritures: (Y) => lesMois(0, 1, (m) => [ent('pension', Y, m, 700), ent('aah', Y, m, 450)]),
  },
  {
    emoji: '🏠',
    titre: 'Avec revenus fonciers',
    sousTitre: 'Loyers, capital et pension alimentaire perçus (dans le net) mais non comptés CPAM',
    champs: () => general({ prenom: 'Farid', nom: 'P.', refDossier: 'DÉMO 8', srcSalaire: true, smc: '23000', smab: '21000' }),
    ecritures: (Y) =>
      lesMois(0, 1, (m) => [
        ent('pension', Y, m, 520),
        ent('salaire', Y, m, 800, 630),
        ent('fonciers', Y, m, 650),
        ent('capital', Y, m, 200),
        ent('pension_alim', Y, m, 300),
      ]),
  },
  {
    emoji: '🔁',
    titre: "Reprise d'activité progressive",
    sousTitre: 'Chômage, puis intérim, puis salaire qui monte vers le seuil',
    champs: () => general({ prenom: 'Léa', nom: 'G.', refDossier: 'DÉMO 9', srcSalaire: true, smc: '22200', smab: '21000' }),
    ecritures: (Y) => {
      const autres: Desc[][] = [
        [ent('chomage', Y, 0, 800)],
        [ent('chomage', Y, 1, 850)],
        [ent('interim', Y, 2, 1000)],
        [ent('interim', Y, 3, 1150)],
        [ent('salaire', Y, 4, 1300, 1020)],
        [ent('salaire', Y, 5, 1500, 1180)],
      ];
      return lesMois(0, 5, (m) => [ent('pension', Y, m, 525), ...autres[m]]);
    },
  },
  {
    emoji: '🔄',
    titre: 'CAT 1 → CAT 2 · aggravation',
    sousTitre: 'Aggravation en cours de route : le plafond ne change pas, seule la pension augmente',
    champs: (Y) =>
      general({
        prenom: 'Sophie',
        nom: 'L.',
        refDossier: 'DÉMO 10',
        cat: 'CAT 2',
        srcSalaire: true,
        smc: '24000',
        smab: '24000',
        situationPeriodes: [
          { id: 's1', debut: `${Y - 3}-01`, fin: `${Y - 2}-06`, cat: 'CAT 1', smc: '24000', smab: '24000' },
          { id: 's2', debut: `${Y - 2}-07`, fin: null, cat: 'CAT 2', smc: '24000', smab: '24000' },
        ],
      }),
    ecritures: (Y) => [Y - 1, Y].flatMap((a) => tousLesMois((m) => [ent('pension', a, m, 1000), ent('salaire', a, m, 650, 510)])),
  },
  {
    emoji: '🤝',
    titre: 'CAT 1 · avec ASI',
    sousTitre: "L'ASI est reçue (comptée dans le net) mais n'entre pas dans le plafond CPAM",
    champs: (Y) =>
      general({
        prenom: 'Yann',
        nom: 'M.',
        refDossier: 'DÉMO 11',
        srcSalaire: true,
        asi: true,
        smc: '23000',
        smab: '22000',
        situationPeriodes: [{ id: 's1', debut: `${Y - 3}-09`, fin: null, cat: 'CAT 1', smc: '23000', smab: '22000' }],
      }),
    ecritures: (Y) =>
      [Y - 1, Y].flatMap((a) =>
        tousLesMois((m) => [ent('pension', a, m, 550), ent('salaire', a, m, 200, 160), ent('asi', a, m, 220)]),
      ),
  },
  {
    emoji: '🔌',
    titre: 'IEG (Enedis) · CAT 1 · poste adapté',
    sousTitre:
      'Régime spécial CNIEG : plafond = 100 % du dernier salaire · quelques heures par semaine — large marge, reprise sereine',
    ieg: true,
    champs: () => ({ prenom: 'Maëlle', nom: 'T.', refDossier: 'DÉMO 12', ...ieg('Enedis', '38000', '1265') }),
    ecritures: (Y) => tousLesMois((m) => [ent('pension', Y, m, 1265), ent('salaire', Y, m, 690, 552)]),
  },
  {
    emoji: '🌿',
    titre: 'IEG (Engie) · CAT 1 · mi-temps thérapeutique',
    sousTitre: "Mi-temps maintenu dans l'entreprise — cumul à ~82 % du plafond CNIEG, à surveiller sans s'alarmer",
    ieg: true,
    champs: () => ({ prenom: 'Yacine', nom: 'F.', refDossier: 'DÉMO 13', ...ieg('Engie', '40000', '1330') }),
    ecritures: (Y) => tousLesMois((m) => [ent('pension', Y, m, 1330), ent('salaire', Y, m, 1420, 1136)]),
  },
  {
    emoji: '🗼',
    titre: 'IEG (RTE) · CAT 1 · mi-temps pérenne',
    sousTitre: "~92 % du plafond : préparer chaque évolution de salaire avant qu'elle n'écrête la pension",
    ieg: true,
    champs: () => ({ prenom: 'Brigitte', nom: 'O.', refDossier: 'DÉMO 14', ...ieg('RTE', '40000', '1333') }),
    ecritures: (Y) => tousLesMois((m) => [ent('pension', Y, m, 1333), ent('salaire', Y, m, 1733, 1386)]),
  },
  {
    emoji: '⚡',
    titre: "IEG (EDF) · CAT 1 · reprise d'activité",
    sousTitre:
      "Régime spécial CNIEG : plafond = 100 % du dernier salaire · en cas de dépassement, écrêtement TOTAL de l'excédent (le double du régime général)",
    ieg: true,
    champs: () => ({ prenom: 'Damien', nom: 'M.', refDossier: 'DÉMO 15', ...ieg('EDF', '42000', '1400') }),
    ecritures: (Y) => tousLesMois((m) => [ent('pension', Y, m, 1400), ent('salaire', Y, m, 2450, 1960)]),
  },
];

/** The fifteen samples, in order. */
export const echantillons: readonly Echantillon[] = DEFINITIONS.map((def) => ({
  emoji: def.emoji,
  titre: def.titre,
  sousTitre: def.sousTitre,
  ieg: def.ieg === true,
  regimeSocial: def.ieg ? REGIME_IEG : 'regime-general',
  profil: () => profilExemple(def.champs(anneeCourante())),
  journal: () => journalExemple(def.ecritures(anneeCourante())),
  reglages: () => reglagesDemo(def.ieg === true),
}));

/** Sample `index` as a dossier (`demo` true, no id), or null for an index out of the list. */
export function dossierExemple(index: number): Dossier | null {
  const e = Number.isInteger(index) ? echantillons[index] : undefined;
  if (!e) return null;
  const profil = e.profil();
  const journal = e.journal();
  const d = normaliserDossier({
    profil,
    journal,
    coffre: documentsExemple(profil, journal),
    reglages: e.reglages(),
    depenses: { modele: modeleDepensesExemple(), snapshots: {} },
    demo: true,
    demoIndex: index,
  });
  const { id: _id, ...sansId } = d;
  return sansId as Dossier;
}
