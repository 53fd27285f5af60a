// The application component: holds the list of dossiers and the screen shown,
// saves every change at once (local store, durable copy, snapshot), shows the
// saved state, keeps the undo history, answers the native menu's events, keeps
// the Édition menu in step with the screen, and runs the quit flow.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import * as modele from '../../model';
import * as stock from '../../store';
import * as sauvegarde from '../../backup';
import * as formats from '../../formats';
import { useLangue } from '../../i18n';
import { ControleTailleTexte, HoteConfirmation, VoileEcran } from '../dialogues';
import { DossierIllisible, installerInfobulles, LimiteErreur } from '../kit';
import { EcranAccueil } from '../../screens/accueil/EcranAccueil';
import { AssistantCreation } from '../../screens/onboarding/AssistantCreation';
import { CadreDossier } from '../../screens/cadre/CadreDossier';
import { Acceptation } from './Acceptation';
import { focusTitreSiPerdu } from '../../screens/commun/focusReste';
import { BasculeLangue } from './BasculeLangue';
import { DialogueAPropos } from './APropos';
import { creerOperations } from './operations';
import { creerQuitter } from './quitter';
import { avertir, servicesOperations, tApp, VERSION_APP } from './services';
import { demanderOuiNon, ecouterFermeture, detruireFenetre, envoyerMenuDossierOuvert } from './fenetre';
import { creerAffichageSauvegarde, DELAI_PAS_ANNULATION, type EtatSauvegarde } from './minuteries';
import * as hist from './historique';
import { ecranAffiche, entree, lireEntree } from './navigation';
import { actionClavier, entreeQuitteChamp } from './clavier';
import type { AccesEtat, Barre, DossierApp, EtatDossiers, Profil } from './types';
import { CLE_AVERTISSEMENT } from '../../store/cles';
import './app.css';

export { CLE_AVERTISSEMENT };

function lireAcceptation(): boolean {
  try {
    return localStorage.getItem(CLE_AVERTISSEMENT) === '1';
  } catch {
    return true;
  }
}

type Maj<T> = (f: (ancien: T) => T) => void;

/** What the first screen is drawn from: the stored dossiers, and the ids of those that could not be read. */
export interface Depart {
  dossiers: DossierApp[];
  illisibles: string[];
}

/**
 * The start's read of the store: the durable copy first puts back what the store
 * lacks, then the stored dossiers are loaded. Never rejects.
 */
export async function lireDepart(): Promise<Depart> {
  try {
    await stock.restaurerDurable();
  } catch {
    /* the start goes on with what the store holds */
  }
  try {
    const r = stock.chargerDossiers();
    return { dossiers: r.dossiers as DossierApp[], illisibles: [...(r.illisibles ?? [])] };
  } catch {
    /* an unreadable store shows an empty home */
    return { dossiers: [], illisibles: [] };
  }
}

/**
 * The application. `depart`, read by `lireDepart` before the first drawing, lets
 * the home be drawn at once; without it the application reads the store itself
 * after its first drawing.
 */
export function Application({ depart }: { depart?: Depart }) {
  const { t: tl } = useLangue();
  const [etat, setEtat] = useState<EtatDossiers>(() => ({
    dossiers: depart?.dossiers ?? [],
    actif: null,
    screen: 'dossiers',
    draft: null,
    demosVisibles: false,
  }));
  const ref = useRef(etat);
  const [pret, setPret] = useState(!!depart);
  const [illisibles, setIllisibles] = useState<string[]>(() => depart?.illisibles ?? []);
  const illisiblesRef = useRef<string[]>(illisibles);
  const [compteur, setCompteur] = useState(0);
  const compteurRef = useRef(0);
  const marqueRef = useRef(false);
  const [sauve, setSauve] = useState<{ etat: EtatSauvegarde; tick: number }>({ etat: 'idle', tick: 0 });
  const [, setVersionHist] = useState(0);
  const historiques = useMemo(() => hist.creerHistoriques(DELAI_PAS_ANNULATION, () => setVersionHist((v) => v + 1)), []);
  const [masque, setMasque] = useState(false);
  const [voile, setVoile] = useState(false);
  const [accepte, setAccepte] = useState(lireAcceptation);
  const [apropos, setApropos] = useState(false);

  const acces = useMemo<AccesEtat>(
    () => ({
      lire: () => ref.current,
      ecrire: (p) => {
        ref.current = { ...ref.current, ...p };
        setEtat(ref.current);
      },
      changement: () => {
        marqueRef.current = true;
        compteurRef.current += 1;
        setCompteur(compteurRef.current);
      },
      effacerMarque: () => {
        marqueRef.current = false;
      },
    }),
    [],
  );

  const ops = useMemo(() => creerOperations(acces, servicesOperations), [acces]);

  const affichage = useMemo(
    () => creerAffichageSauvegarde(stock.toutEcrit, (e, tick) => setSauve({ etat: e, tick })),
    [],
  );
  // A durable-copy write that fails (or recovers) after the display settled shows at once.
  useEffect(
    () => stock.surEtatDurable((erreur) => (erreur ? affichage.signalerEchec() : affichage.signalerReprise())),
    [affichage],
  );

  const enregistrer = useCallback(() => {
    const { dossiers, actif } = ref.current;
    return stock.enregistrerTout(dossiers as never, actif, illisiblesRef.current);
  }, []);

  // Tooltips open below their anchor where the top bar would hide them.
  useEffect(() => installerInfobulles(), []);

  // 1. Start: the durable copy first, then the stored dossiers; the home screen with nothing open.
  // Read before the first drawing when the page's entry gave `depart`.
  const demarre = useRef(!!depart);
  useEffect(() => {
    if (!demarre.current) {
      demarre.current = true;
      void lireDepart().then((d) => {
        illisiblesRef.current = d.illisibles;
        setIllisibles(d.illisibles);
        if (d.dossiers.length > 0) acces.ecrire({ dossiers: d.dossiers, actif: null, screen: 'dossiers' });
        setPret(true);
      });
    }
    return () => {
      affichage.arreter();
      historiques.arreter();
    };
  }, [acces, affichage, historiques]);

  // The frame after the first drawing of the start screen is marked on the page's
  // performance timeline ("oravelis:accueil"), where the start-up bench reads it.
  useEffect(() => {
    if (!pret) return;
    const id = requestAnimationFrame(() => {
      try {
        performance.mark('oravelis:accueil');
      } catch {
        /* no performance timeline */
      }
    });
    return () => cancelAnimationFrame(id);
  }, [pret]);

  // 3. Autosave after each change, and 6. the undo step after 600 ms of quiet.
  useEffect(() => {
    if (compteur === 0) return;
    enregistrer();
    void stock.miroirDurable().catch(() => {});
    const { dossiers, actif } = ref.current;
    const ouvert = actif != null ? dossiers[actif] : undefined;
    try {
      if (ouvert) stock.prendreInstantane(ouvert as never);
    } catch {
      /* a snapshot is only a convenience */
    }
    affichage.apresEnregistrement();
    const id = ouvert && ouvert.id && !ouvert.demo ? ouvert.id : undefined;
    historiques.apresChangement(id, () => {
      const d = ref.current.dossiers.find((x) => x && x.id === id && !x.demo);
      return d ? JSON.stringify(d) : null;
    });
  }, [compteur, enregistrer, affichage, historiques]);

  // The history of a dossier starts when it is first made active.
  const ouvert = etat.actif != null ? etat.dossiers[etat.actif] : undefined;
  useEffect(() => {
    if (ouvert && ouvert.id && !ouvert.demo) historiques.ouvrir(ouvert.id, JSON.stringify(ouvert));
  }, [ouvert, historiques]);

  // 7. Undo and redo on the active dossier's history.
  const pas = useCallback(
    (sens: 'annuler' | 'retablir') => {
      const { dossiers, actif } = ref.current;
      if (actif == null) return;
      const d = dossiers[actif];
      if (!d || d.demo || !d.id) return;
      historiques.pas(d.id, sens, (texte) => {
        let lu: DossierApp;
        try {
          lu = JSON.parse(texte);
        } catch {
          return false;
        }
        if (!lu || typeof lu !== 'object') return false;
        const { dossiers: liste0, actif: i } = ref.current;
        if (i == null || !liste0[i]) return false;
        const present = liste0[i];
        const remis = modele.dossierReel(lu) as DossierApp;
        const libelle = (typeof lu.libelle === 'string' && lu.libelle) || present.libelle;
        const liste = liste0.slice();
        liste[i] = { ...remis, id: present.id, libelle };
        acces.ecrire({ dossiers: liste });
        acces.changement();
        return true;
      });
    },
    [acces, historiques],
  );
  const annuler = useCallback(() => pas('annuler'), [pas]);
  const retablir = useCallback(() => pas('retablir'), [pas]);

  // 8, 10. Window events of the native menu and the keyboard shortcuts; 4, 5. flush and unload guard.
  useEffect(() => {
    const surAnnuler = () => annuler();
    const surRetablir = () => retablir();
    const surApropos = () => setApropos(true);
    const surTouche = (e: KeyboardEvent) => {
      const action = actionClavier(e, e.target);
      if (action) {
        e.preventDefault();
        window.dispatchEvent(new CustomEvent(action));
        return;
      }
      if (entreeQuitteChamp(e, e.target)) (e.target as HTMLElement).blur();
    };
    const vider = () => {
      try {
        enregistrer();
      } catch {
        /* nothing more can be done while the page goes away */
      }
    };
    const surAvantDechargement = (e: BeforeUnloadEvent) => {
      vider();
      if (!stock.toutEcrit() && marqueRef.current) {
        e.preventDefault();
        e.returnValue = '';
      }
    };
    const surVisibilite = () => {
      if (document.visibilityState === 'hidden') vider();
    };
    window.addEventListener('app:annuler', surAnnuler);
    window.addEventListener('app:retablir', surRetablir);
    window.addEventListener('app:apropos', surApropos);
    window.addEventListener('keydown', surTouche);
    window.addEventListener('pagehide', vider);
    window.addEventListener('beforeunload', surAvantDechargement);
    document.addEventListener('visibilitychange', surVisibilite);
    return () => {
      window.removeEventListener('app:annuler', surAnnuler);
      window.removeEventListener('app:retablir', surRetablir);
      window.removeEventListener('app:apropos', surApropos);
      window.removeEventListener('keydown', surTouche);
      window.removeEventListener('pagehide', vider);
      window.removeEventListener('beforeunload', surAvantDechargement);
      document.removeEventListener('visibilitychange', surVisibilite);
    };
  }, [annuler, retablir, enregistrer]);

  // Quit flow on the window's close request (desktop shell only).
  useEffect(() => {
    const surDemande = creerQuitter({
      t: tApp,
      version: VERSION_APP,
      marqueNonSauve: () => marqueRef.current,
      effacerMarque: () => {
        marqueRef.current = false;
      },
      toutEcrit: stock.toutEcrit,
      dossiers: () => ref.current.dossiers,
      dossierSauvegarde: sauvegarde.dossierSauvegarde,
      choisirDossierSauvegarde: sauvegarde.choisirDossierSauvegarde,
      sauvegarderTout: (l, v) => sauvegarde.sauvegarderTout(l as never, v) as never,
      demander: demanderOuiNon,
      avertir,
      vider: async () => {
        try {
          const { dossiers, actif } = ref.current;
          stock.enregistrerTout(dossiers as never, actif, illisiblesRef.current);
        } catch {
          /* ignored */
        }
        await stock.viderMiroir();
      },
      exporterTout: (l) => formats.exporterPortefeuille(l as never, VERSION_APP),
      detruire: detruireFenetre,
    });
    return ecouterFermeture(surDemande);
  }, []);

  const affiche = ecranAffiche(etat.screen, etat.actif, etat.dossiers.length);

  // 9. Édition menu state at every change of screen; a newer screen cancels the pending command.
  useEffect(() => {
    const id = setTimeout(() => void envoyerMenuDossierOuvert(affiche === 'app'), 0);
    return () => clearTimeout(id);
  }, [affiche]);

  // 11. Page-history entries: back and forward move between the screens.
  const premiereEntree = useRef(true);
  const depuisHistorique = useRef(false);
  useEffect(() => {
    const e = entree(etat.screen, etat.actif);
    try {
      if (premiereEntree.current) {
        premiereEntree.current = false;
        window.history.replaceState(e, '');
      } else if (depuisHistorique.current) {
        depuisHistorique.current = false;
      } else {
        window.history.pushState(e, '');
      }
    } catch {
      /* history not writable: the gestures simply do nothing */
    }
  }, [etat.screen, etat.actif]);
  useEffect(() => {
    const surPop = (ev: PopStateEvent) => {
      const e = lireEntree(ev.state);
      if (e.screen === ref.current.screen && e.actif === ref.current.actif) return;
      depuisHistorique.current = true;
      acces.ecrire({ screen: e.screen, actif: e.actif });
    };
    window.addEventListener('popstate', surPop);
    return () => window.removeEventListener('popstate', surPop);
  }, [acces]);

  // The five updaters of the frame: every change goes through the model's helpers.
  const modifierActif = useCallback(
    (f: (d: DossierApp) => DossierApp) => {
      const { dossiers, actif } = ref.current;
      if (actif == null || !dossiers[actif]) return;
      const liste = dossiers.slice();
      liste[actif] = f(dossiers[actif]);
      acces.ecrire({ dossiers: liste });
      acces.changement();
    },
    [acces],
  );
  const updaters = useMemo(() => {
    const m = modele as unknown as Record<string, (d: DossierApp, f: unknown) => DossierApp>;
    const fab =
      (nom: 'majJournal' | 'majProfil' | 'majReglages' | 'majDepenses' | 'majCoffre') =>
      (f: unknown) =>
        modifierActif((d) => m[nom](d, f));
    return {
      setJournal: fab('majJournal') as Maj<unknown[]>,
      setProfil: fab('majProfil') as Maj<Profil>,
      setReglages: fab('majReglages') as Maj<Record<string, unknown>>,
      setDepenses: fab('majDepenses') as Maj<Record<string, unknown>>,
      setCoffre: fab('majCoffre') as Maj<unknown[]>,
    };
  }, [modifierActif]);

  const h = historiques.de(ouvert?.id);
  const barre: Barre = {
    etat: sauve.etat,
    tick: sauve.tick,
    annuler,
    retablir,
    peutAnnuler: hist.peutAnnuler(h),
    peutRetablir: hist.peutRetablir(h),
  };

  const onOpen = useCallback((i: number) => acces.ecrire({ actif: i, screen: 'app' }), [acces]);
  const onHome = useCallback(() => acces.ecrire({ screen: 'dossiers' }), [acces]);
  const onExport = useCallback(() => {
    marqueRef.current = false;
  }, []);
  const setDraft = useCallback(
    (f: Profil | ((p: Profil) => Profil)) => {
      const ancien = ref.current.draft ?? {};
      acces.ecrire({ draft: typeof f === 'function' ? (f as (p: Profil) => Profil)(ancien) : f });
    },
    [acces],
  );

  const accepter = () => {
    try {
      localStorage.setItem(CLE_AVERTISSEMENT, '1');
    } catch {
      /* hidden until the window closes all the same */
    }
    setAccepte(true);
    // the dialog's button goes away with it
    focusTitreSiPerdu();
  };

  let ecran: React.ReactNode = null;
  if (pret) {
    if (affiche === 'onboarding') {
      ecran = (
        <AssistantCreation
          draft={etat.draft ?? {}}
          setDraft={setDraft}
          onCancel={ops.onCancel}
          onDone={(p: Profil) => void ops.onDone(p)}
        />
      );
    } else if (affiche === 'app' && ouvert) {
      ecran = (
        <CadreDossier
          key={String(etat.actif)}
          dossier={ouvert}
          dossiers={etat.dossiers}
          barre={barre}
          {...updaters}
          remplacerDossier={ops.remplacerDossier}
          ajouterDossier={ops.ajouterDossier}
          restaurerAvant={ops.restaurerAvant}
          ouvrirMettreAJour={ops.ouvrirMettreAJour}
          accueillirListe={ops.accueillirListe}
          onResetDemo={ops.onResetDemo}
          onExport={onExport}
          onHome={onHome}
        />
      );
    } else {
      ecran = (
        <EcranAccueil
          dossiers={etat.dossiers}
          illisibles={illisibles}
          demosVisibles={etat.demosVisibles}
          masque={masque}
          setMasque={setMasque}
          barre={barre}
          onOpen={onOpen}
          onNew={ops.onNew}
          onDemo={ops.onDemo}
          onToggleDemos={ops.onToggleDemos}
          onCharger={ops.onCharger}
          onImporterPortefeuille={ops.onImporterPortefeuille}
          onDelete={ops.onDelete}
        />
      );
    }
  }

  return (
    <>
      <HoteConfirmation />
      {/* A screen that cannot be drawn leaves the language, text-size and privacy controls, and a way out. */}
      <LimiteErreur
        cle={`${affiche}:${String(etat.actif)}:${etat.dossiers.length}`}
        repli={() => <DossierIllisible dossier={affiche === 'app' ? ouvert : null} variante="ecran" onRetour={onHome} />}
      >
        {ecran}
      </LimiteErreur>
      <BasculeLangue />
      <ControleTailleTexte
        mots={{ aria: tl('bar.texteTaille'), geste: tl('bar.texteGeste'), normal: tl('bar.texteNormal'), inconnu: tl('bar.texteInconnu') }}
      />
      <VoileEcran
        visible
        actif={voile}
        onPoser={() => setVoile(true)}
        onLever={() => setVoile(false)}
        mots={{ bouton: tl('bar.voileEcran'), titre: tl('bar.voileEcranTitre'), reprendre: tl('bar.voileEcranReprendre') }}
      />
      {!accepte && <Acceptation onAccept={accepter} />}
      {apropos && <DialogueAPropos onClose={() => setApropos(false)} />}
    </>
  );
}

export default Application;
