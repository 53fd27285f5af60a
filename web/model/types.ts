// Shared records of the case-file model. Records are plain JSON-compatible
// objects; every record keeps the fields it does not name (older or newer data).

export type Json = null | boolean | number | string | Json[] | { [k: string]: Json };

export interface Activite {
  alias?: string;
  regime?: string;
  couleur?: string;
  [k: string]: unknown;
}

export interface EcheanceOrganisme {
  id?: string;
  date?: string;
  libelle?: string;
  recurrence?: string;
  [k: string]: unknown;
}

export interface Organisme {
  type?: string;
  nom?: string;
  tel?: string;
  email?: string;
  site?: string;
  adresse?: string;
  interlocuteur?: string;
  logo?: string;
  dept?: string;
  payeur?: boolean;
  versDu?: number;
  versAu?: number;
  echeances?: EcheanceOrganisme[];
  [k: string]: unknown;
}

export interface PeriodeSituation {
  id?: string;
  /** YYYY-MM */
  debut?: string | null;
  /** YYYY-MM, or null while running. */
  fin?: string | null;
  cat?: string;
  smc?: string;
  smab?: string;
  [k: string]: unknown;
}

export interface EnregistrementPlafond {
  annee?: number | string;
  dateEffet?: string;
  smc?: string;
  smab?: string;
  [k: string]: unknown;
}

export interface EvenementTropPercu {
  d?: string;
  ts?: number;
  t?: string;
  auto?: string;
  docId?: string;
  piece?: string;
  [k: string]: unknown;
}

export interface TropPercu {
  id?: string;
  ref?: string | null;
  ecritureId?: string | number;
  label?: string;
  an?: number;
  mo?: number;
  montant?: number;
  statut?: 'probable' | 'a_traiter' | 'signale' | 'recupere' | 'classe' | string;
  cible?: string;
  origine?: string;
  events?: EvenementTropPercu[];
  [k: string]: unknown;
}

export interface MembreFoyer {
  id?: string;
  prenom?: string;
  nom?: string;
  naissance?: string;
  entree?: string;
  garde?: string;
  periodes?: { de?: string | null; a?: string | null; garde?: string }[];
  aCharge?: boolean;
  [k: string]: unknown;
}

export interface AncienMembre {
  id?: string;
  prenom?: string;
  nom?: string;
  naissance?: string;
  entree?: string;
  depuis?: string;
  poids?: number;
  [k: string]: unknown;
}

export interface Foyer {
  adulte2?: MembreFoyer | null;
  enfants?: MembreFoyer[];
  autresPersonnes?: MembreFoyer[];
  anciens?: AncienMembre[];
  tailleManuelle?: unknown;
  [k: string]: unknown;
}

export interface Profil {
  civilite: string;
  nom: string;
  prenom: string;
  refDossier: string;
  nss: string;
  srcSalaire: boolean;
  srcInterim: boolean;
  srcIndep: boolean;
  srcChomage: boolean;
  annee: number | string;
  activites: Activite[];
  organismes: Organisme[];
  charges: Record<string, unknown>;
  tailleFoyer: number | string;
  courriersRecus: unknown[];
  dateReco: string;
  regimeSocial: string;
  caisse: string;
  cat: string;
  pensionOrigine: string;
  srcAAH: boolean;
  srcPrevoyance: boolean;
  prevoyanceType: string;
  asi: boolean;
  smc: string;
  smab: string;
  pensionMensuelle: string;
  situationPeriodes: PeriodeSituation[];
  asiPeriodes: unknown[];
  plafonds: EnregistrementPlafond[];
  tropPercus: TropPercu[];
  foyer?: Foyer;
  smcEffet?: string;
  smcEstime?: boolean;
  entrepriseIEG?: string;
  regimeHorsListe?: boolean;
  suiviSocial?: unknown[];
  contacts?: unknown[];
  revaloMode?: string;
  revaloMois?: number;
  revaloJour?: number;
  [k: string]: unknown;
}

export interface Ecriture {
  id: string | number;
  sourceKey: string;
  montantBrut: number;
  montantNet?: number;
  mois: number;
  annee?: number;
  date?: string;
  ref?: string;
  regime?: string;
  activite?: string;
  couleur?: string;
  autreLabel?: string;
  autreCompte?: boolean;
  chomagePostDirozuvare?: boolean;
  prevContrat?: string;
  postAttribution?: boolean;
  activiteProfessionnelle?: boolean;
  ijssVersement?: string;
  risqueReclamation?: unknown;
  reclame?: boolean;
  personne?: string;
  _hypo?: boolean;
  [k: string]: unknown;
}

export interface DocumentCoffre {
  id?: string;
  nomFichier?: string;
  nom?: string;
  type?: string;
  ecritureId?: string | number;
  ecritureIds?: (string | number)[];
  [k: string]: unknown;
}

export interface LigneDepense {
  id?: string;
  libelle?: string;
  montantDefaut?: number | string;
  montant?: number | string;
  compte?: boolean;
  [k: string]: unknown;
}

export interface Depenses {
  modele: LigneDepense[];
  snapshots: Record<string, LigneDepense[]>;
  chargesMigrees?: boolean;
  [k: string]: unknown;
}

export interface Mouvement {
  id: string;
  date: string;
  montant: number;
  [k: string]: unknown;
}

export interface Epargne {
  montant: number;
  mouvements: Mouvement[];
  [k: string]: unknown;
}

export interface Reglages {
  modeSaisie?: 'guidee' | 'rapide';
  modeRappelPause: string | null;
  carte: { partage: Record<string, unknown>; dest: unknown; [k: string]: unknown };
  courriers?: { coordonneesEnTete: boolean };
}

export interface Perimetre {
  statut?: boolean;
  financier?: boolean;
}

export interface PartageDe {
  titulaireLibelle?: string;
  role?: string;
  perimetre?: Perimetre | null;
  titreDeclare?: boolean;
  recuLe?: string;
  [k: string]: unknown;
}

export interface Dossier {
  id: string;
  libelle: string;
  profil: Profil;
  epargne?: Epargne;
  journal: Ecriture[];
  coffre: DocumentCoffre[];
  reglages: Reglages;
  depenses: Depenses;
  proprietaire: unknown;
  archive: { jusqua?: string; [k: string]: unknown } | null;
  demo: boolean;
  demoIndex?: number;
  schema: number;
  schemaAdditif: number;
  dateModif?: string;
  revision?: number;
  role?: string;
  lectureSeule?: boolean;
  partageDe?: PartageDe;
  [k: string]: unknown;
}
