// Operations that change the list of dossiers as a whole: creation at the end
// of the wizard, loading a file, adding, replacing and putting back the previous
// copy, portfolio import, deletion, and the sample dossiers. Every one that
// changes a dossier ends with the application's single change step.
import type { AccesEtat, DossierApp, OptionsQuestion, Profil, ResultatSauvegardeTout } from './types';

export interface LectureArchive {
  dossier: unknown;
  documents?: { nom: string; bytes: Uint8Array }[];
  [autre: string]: unknown;
}

export interface ServicesOperations {
  t(cle: string, valeurs?: Record<string, unknown>): string;
  version: string;
  dansCoquille(): boolean;
  demanderOuiNon(message: string, options: OptionsQuestion): Promise<boolean>;
  /** Resolves when no dialog or form is open and nothing is being typed. */
  attendreCalme?(): Promise<void>;
  afficherMessage(texte: string): Promise<void> | void;
  // model
  dossierReel(d: unknown): DossierApp;
  identifierDossier(d: DossierApp): DossierApp;
  nouvelIdDossier(): string;
  nouveauProfil(champs: Profil): Profil;
  nouveauDossier(profil: Profil): DossierApp;
  dossierExemple(i: number): DossierApp | null;
  nbExemples(): number;
  verifierFormatDossier?(valeur: unknown): { ok: true; dossier: unknown } | { ok: false; raison: string };
  messageRefus?(raison: string): string;
  // store
  comparerVersions(fichier: DossierApp, cible: DossierApp): string;
  appauvrirait(fichier: DossierApp, cible: DossierApp): boolean;
  chercherHomonyme(d: DossierApp, liste: DossierApp[]): DossierApp | null;
  ecrireAvant(id: string, d: DossierApp): boolean;
  lireAvant(id: string): DossierApp | null;
  effacerAvant(id: string): void;
  ecrireDossier(id: string, d: DossierApp): boolean;
  supprimerDossierStocke(id: string): boolean;
  effacerInstantanes(id: string): void;
  miroirDurable(): Promise<unknown>;
  // backups and archives
  dossierSauvegarde(): string | null;
  choisirDossierSauvegarde(): Promise<string | null>;
  sauvegarderTout(dossiers: DossierApp[], version: string): Promise<ResultatSauvegardeTout>;
  importerDossierComplet(fichier: File): Promise<LectureArchive>;
  /** Moves the dossier's vault folder to its current name, then writes the archive's documents into it. */
  placerPieces(dossier: DossierApp, lecture: LectureArchive): Promise<unknown>;
}

export interface OptionsAccueil {
  /** Keep the dossier shown and the screen instead of opening the loaded dossier. */
  garderOuvert?: boolean;
}

/** What became of a complete-dossier file: loaded, unreadable, refused (a message said why) or declined by the user. */
export type ResultatAccueil = 'charge' | 'illisible' | 'refuse' | 'annule';

/** A backup run counts as complete only when nothing failed, went missing or was refused. */
export function sauvegardeComplete(r: ResultatSauvegardeTout | null | undefined): boolean {
  return (
    !!r &&
    r.ok === true &&
    (r.echecs?.length ?? 0) === 0 &&
    (r.manquants?.length ?? 0) === 0 &&
    (r.volumineux?.length ?? 0) === 0
  );
}

/** The list's copy is newer, or the incoming one would lose content: ask before replacing. */
export function estRegression(s: Pick<ServicesOperations, 'comparerVersions' | 'appauvrirait'>, entrant: DossierApp, present: DossierApp): boolean {
  let r = false;
  try {
    r = s.comparerVersions(entrant, present) === 'cible-plus-recente';
  } catch {
    r = false;
  }
  if (r) return true;
  try {
    return !!s.appauvrirait(entrant, present);
  } catch {
    return false;
  }
}

export function avecAssistanteSociale(profil: Profil): Profil {
  const organismes = Array.isArray(profil.organismes) ? profil.organismes : [];
  if (organismes.some((o: { type?: string }) => o && o.type === 'Assistante sociale')) return { ...profil, organismes };
  return {
    ...profil,
    organismes: [...organismes, { type: 'Assistante sociale', nom: '', tel: '', email: '', site: '', adresse: '' }],
  };
}

export function creerOperations(acces: AccesEtat, s: ServicesOperations) {
  const t = s.t;
  const libelleOuSansNom = (d: DossierApp) => (d.libelle && String(d.libelle).trim()) || 'sans nom';
  const chargerLu = (brut: unknown): DossierApp => s.identifierDossier(s.dossierReel(brut));
  const indexDeId = (id: string | undefined) =>
    id ? acces.lire().dossiers.findIndex((x) => x && !x.demo && x.id === id) : -1;

  /** Puts `nouveau` in place of the entry at `index`, keeping that entry's id and label. */
  function remplacerA(index: number, nouveau: DossierApp, libelle?: string): DossierApp {
    const { dossiers } = acces.lire();
    const ancien = dossiers[index];
    const stocke: DossierApp = { ...nouveau, id: ancien.id, libelle: libelle ?? ancien.libelle };
    const liste = dossiers.slice();
    liste[index] = stocke;
    acces.ecrire({ dossiers: liste });
    return stocke;
  }

  function ajouterFin(d: DossierApp): number {
    const liste = [...acces.lire().dossiers, d];
    acces.ecrire({ dossiers: liste, actif: liste.length - 1, screen: 'app' });
    return liste.length - 1;
  }

  async function questionRegression(entrant: DossierApp, present: DossierApp): Promise<boolean> {
    if (!estRegression(s, entrant, present)) return true;
    return s.demanderOuiNon(t('app.rechargeRegressionMsg'), {
      titre: t('app.rechargeRegressionTitre'),
      ok: t('app.rechargeRegressionOk'),
      annuler: t('commun.annuler'),
    });
  }

  async function premiereSauvegarde() {
    try {
      if (!s.dansCoquille() || s.dossierSauvegarde()) return;
      // Asked of the application's own accord: never on top of a payment being typed.
      await s.attendreCalme?.();
      if (s.dossierSauvegarde()) return;
      const oui = await s.demanderOuiNon(t('app.premierSauveMsg'), {
        titre: t('app.premierSauveTitre'),
        ok: t('app.premierSauveOk'),
        annuler: t('app.premierSauveNon'),
      });
      if (!oui) return;
      const dossier = await s.choisirDossierSauvegarde();
      if (!dossier) return;
      const r = await s.sauvegarderTout(acces.lire().dossiers, s.version);
      if (sauvegardeComplete(r)) acces.effacerMarque();
    } catch {
      /* a failed first backup is retried at the next quit */
    }
  }

  const ops = {
    onNew() {
      acces.ecrire({ draft: s.nouveauProfil({ regimeSocial: '', caisse: '' }), screen: 'onboarding' });
    },

    onCancel() {
      acces.ecrire({ screen: 'dossiers' });
    },

    async onDone(profilBrut: Profil) {
      const profil = avecAssistanteSociale(profilBrut);
      const candidat = s.nouveauDossier(profil);
      const homonyme = s.chercherHomonyme(candidat, acces.lire().dossiers);
      if (homonyme) {
        const creer = await s.demanderOuiNon(t('app.homonymeCreaMsg', { libelle: libelleOuSansNom(homonyme) }), {
          titre: t('app.homonymeTitre'),
          ok: t('app.homonymeCreaOk'),
          annuler: t('app.homonymeCreaNon'),
          defautSiIndispo: true,
        });
        if (!creer) {
          const i = acces.lire().dossiers.indexOf(homonyme);
          const j = i >= 0 ? i : indexDeId(homonyme.id);
          if (j >= 0) acces.ecrire({ actif: j, screen: 'app' });
          return;
        }
      }
      ajouterFin(candidat);
      acces.changement();
      await premiereSauvegarde();
    },

    /**
     * With `garderOuvert`, the dossier shown and the screen stay as they were
     * (the synchronisation panel takes several dossiers without leaving its screen).
     */
    async onCharger(brut: unknown, garderOuvert = false): Promise<DossierApp | false> {
      const d = chargerLu(brut);
      let cible: DossierApp | null = null;
      const { dossiers } = acces.lire();
      const avant = acces.lire();
      const ouvertAvant = avant.actif != null ? avant.dossiers[avant.actif] : undefined;
      // The save after a change writes the open dossier's record only: one loaded
      // beside it is written here.
      const remettreOuvert = (charge: DossierApp) => {
        if (!garderOuvert) return;
        if (charge.id) s.ecrireDossier(charge.id, charge);
        const liste = acces.lire().dossiers;
        let i = ouvertAvant ? liste.indexOf(ouvertAvant) : -1;
        if (i < 0 && ouvertAvant?.id) i = indexDeId(ouvertAvant.id);
        acces.ecrire({ actif: i >= 0 ? i : avant.actif, screen: avant.screen });
      };
      const memeId = dossiers.find((x) => x && !x.demo && x.id && x.id === d.id);
      if (memeId) cible = memeId;
      else {
        const h = s.chercherHomonyme(d, dossiers);
        if (h) {
          const meme = await s.demanderOuiNon(t('app.homonymeMsg', { libelle: libelleOuSansNom(h) }), {
            titre: t('app.homonymeTitre'),
            ok: t('app.homonymeOk'),
            annuler: t('app.homonymeNon'),
          });
          if (meme) cible = h;
        }
      }
      if (cible) {
        if (!(await questionRegression(d, cible))) return false;
        const index = indexDeId(cible.id);
        if (index >= 0) {
          const present = acces.lire().dossiers[index];
          if (present.id) s.ecrireAvant(present.id, present);
          const stocke = remplacerA(index, d);
          acces.ecrire({ actif: index, screen: 'app' });
          remettreOuvert(stocke);
          acces.changement();
          return stocke;
        }
      }
      ajouterFin(d);
      remettreOuvert(d);
      acces.changement();
      return d;
    },

    ajouterDossier(brut: unknown): DossierApp {
      let d = chargerLu(brut);
      if (!d.id || acces.lire().dossiers.some((x) => x && x.id === d.id)) d = { ...d, id: s.nouvelIdDossier() };
      ajouterFin(d);
      acces.changement();
      return d;
    },

    /** Loads a complete-dossier file; the outcome tells a caller that takes several what happened to each. */
    async accueillirListe(fichier: File, options: OptionsAccueil = {}): Promise<ResultatAccueil> {
      let lecture: LectureArchive;
      try {
        lecture = await s.importerDossierComplet(fichier);
      } catch {
        return 'illisible';
      }
      if (!lecture || typeof lecture !== 'object') return 'illisible';
      let dossier: unknown = lecture.dossier;
      if (s.verifierFormatDossier) {
        const v = s.verifierFormatDossier(dossier);
        if (!v.ok) {
          await s.afficherMessage(s.messageRefus ? s.messageRefus(v.raison) : v.raison);
          return 'refuse';
        }
        dossier = v.dossier;
      }
      const stocke = await ops.onCharger(dossier, options.garderOuvert === true);
      if (!stocke) return 'annule';
      if (stocke && Array.isArray(lecture.documents) && lecture.documents.length > 0) {
        try {
          await s.placerPieces(stocke, lecture);
        } catch {
          /* the documents stay in the archive; the dossier itself is loaded */
        }
      }
      return 'charge';
    },

    remplacerDossier(brut: unknown) {
      const { dossiers, actif } = acces.lire();
      if (actif == null || !dossiers[actif]) return;
      const present = dossiers[actif];
      if (!present.demo && present.id) s.ecrireAvant(present.id, present);
      remplacerA(actif, s.dossierReel(brut));
      acces.changement();
    },

    restaurerAvant() {
      const { dossiers, actif } = acces.lire();
      if (actif == null || !dossiers[actif]) return;
      const present = dossiers[actif];
      if (!present.id) return;
      const avant = s.lireAvant(present.id);
      if (!avant) return;
      const libelle = (avant.libelle && String(avant.libelle).trim()) || present.libelle;
      remplacerA(actif, s.dossierReel(avant), libelle);
      s.effacerAvant(present.id);
      acces.changement();
    },

    ouvrirMettreAJour(id: string, brut: unknown) {
      const index = indexDeId(id);
      if (index < 0) return;
      const present = acces.lire().dossiers[index];
      s.ecrireAvant(id, present);
      remplacerA(index, s.dossierReel(brut));
      acces.ecrire({ actif: index, screen: 'app' });
      acces.changement();
    },

    async onImporterPortefeuille(importes: unknown[], ignores: number) {
      const liste0 = Array.isArray(importes) ? importes : [];
      if (liste0.length === 0 && !ignores) {
        await s.afficherMessage(t('app.importOk', { ajoutes: 0, remplaces: 0 }) + '.');
        return;
      }
      const entrants = liste0.map((d) => chargerLu(d)).filter((d) => !d.demo);
      const presents = acces.lire().dossiers;
      const regressions = entrants.filter((d) => {
        const p = presents.find((x) => x && !x.demo && x.id === d.id);
        return !!p && estRegression(s, d, p);
      }).length;
      if (regressions > 0) {
        const oui = await s.demanderOuiNon(t('app.portefeuilleRegressionMsg', { n: regressions }), {
          titre: t('app.portefeuilleRegressionTitre'),
          ok: t('app.portefeuilleRegressionOk'),
          annuler: t('app.portefeuilleRegressionNon'),
        });
        if (!oui) return;
      }
      const liste = acces.lire().dossiers.slice();
      let ajoutes = 0;
      let remplaces = 0;
      for (const d of entrants) {
        if (d.id) s.ecrireDossier(d.id, d);
        const i = liste.findIndex((x) => x && !x.demo && x.id === d.id);
        if (i >= 0) {
          liste[i] = d;
          remplaces += 1;
        } else {
          liste.push(d);
          ajoutes += 1;
        }
      }
      acces.ecrire({ dossiers: liste });
      acces.changement();
      let msg = t('app.importOk', { ajoutes, remplaces });
      if (ignores > 0) msg += t('app.importIgnores', { ignores });
      await s.afficherMessage(msg + '.');
    },

    async onDelete(index: number) {
      const etat = acces.lire();
      const d = etat.dossiers[index];
      if (!d) return;
      const liste = etat.dossiers.filter((_, i) => i !== index);
      let actif = etat.actif;
      let screen = etat.screen;
      if (actif === index) {
        actif = null;
        screen = 'dossiers';
      } else if (actif != null && index < actif) actif -= 1;
      if (liste.length === 0) {
        actif = null;
        screen = 'dossiers';
      }
      acces.ecrire({ dossiers: liste, actif, screen });
      if (!d.demo && d.id) {
        s.supprimerDossierStocke(d.id);
        s.effacerAvant(d.id);
        s.effacerInstantanes(d.id);
        try {
          await s.miroirDurable();
        } catch {
          /* the durable copy is written again at the next change */
        }
      }
    },

    onDemo(i: number) {
      const d = s.dossierExemple(i);
      if (!d) return;
      ajouterFin(d);
    },

    onToggleDemos() {
      const etat = acces.lire();
      const ouvert = etat.actif != null ? etat.dossiers[etat.actif] : undefined;
      const reels = etat.dossiers.filter((d) => d && !d.demo);
      let liste: DossierApp[];
      if (etat.demosVisibles) liste = reels;
      else {
        liste = [...reels];
        for (let i = 0; i < s.nbExemples(); i++) {
          const d = s.dossierExemple(i);
          if (d) liste.push(d);
        }
      }
      const j = ouvert ? liste.indexOf(ouvert) : -1;
      acces.ecrire({ dossiers: liste, demosVisibles: !etat.demosVisibles, actif: j >= 0 ? j : null });
    },

    onResetDemo() {
      const { dossiers, actif } = acces.lire();
      if (actif == null) return;
      const present = dossiers[actif];
      if (!present || !present.demo || typeof present.demoIndex !== 'number') return;
      const d = s.dossierExemple(present.demoIndex);
      if (!d) return;
      const liste = dossiers.slice();
      liste[actif] = d;
      acces.ecrire({ dossiers: liste });
    },
  };
  return ops;
}

export type OperationsDossiers = ReturnType<typeof creerOperations>;
