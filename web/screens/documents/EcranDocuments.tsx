// The "Mes documents" tab: the dossier's document records kept in step with its
// vault folder (files without a record to classify, records whose file has gone),
// import by the file chooser or a drop on the window, filters by issuer and type,
// opening with the default application, removal of a record and trash of a copy.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { traduire, tRegime, useLangue } from '../../i18n';
import {
  cheminCoffre,
  corbeilleDocument,
  estBureau,
  listerDocumentsCoffre,
  migrerCoffreParId,
  ouvrirCoffre,
} from '../../bridge';
import { ouvrirDialogue, surGlisserDeposer } from '../../bridge/coquille';
import { libelleCoffre, nomDossierCoffre } from '../../store/coffre';
import { ajouterCategorie, lireCategories, retirerCategorie, type Categories } from '../../store/listes';
import {
  cheminsDocuments,
  classerFichier,
  consulterFichier,
  corrigerFiche,
  courrierDuDocument,
  emetteursConnus,
  emetteursDesFiches,
  EXTENSIONS_DOCUMENT,
  fichesFiltrees,
  fileDepuisChemins,
  libelleEmetteur,
  libelleType,
  nomDepuisChemin,
  nomFichierDe,
  optionsEmetteurs,
  optionsTypes,
  rapprocher,
  type ChampsClassement,
  type EnAttente,
} from '../../documents';
import { useEchap } from '../../shell/kit';
import { Icone } from '../../shell/icones';
import type { ContexteOnglet } from '../cadre/contexte';
import CarteDocument, { type ActionsCarte } from './CarteDocument';
import DialogueClassement, { type EntreeClassement } from './DialogueClassement';
import ApercuDemo from './ApercuDemo';
import VueCourriers from './VueCourriers';
import { courriersDe } from '../saisie/journal';
import { useFenetre } from './modale';
import './documents.css';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Objet = Record<string, any>;

const DUREE_NOTICE = 8000;
const PREMIERES_CARTES = 40;
const CARTES_PAR_IMAGE = 200;
const CREER = '__creer';
/** The issuer filter's value for the received-letters view. */
const COURRIERS = '__courriers';

interface Notice {
  message: string;
  retire?: Objet;
}

const memeFiche = (a: Objet, b: Objet) => a === b || (a?.id !== undefined && a?.id !== null && a.id === b?.id);

function FenetreRetrait({
  doc,
  manquant,
  onFiche,
  onCorbeille,
  onAnnuler,
}: {
  doc: Objet;
  manquant: boolean;
  onFiche: () => void;
  onCorbeille: () => void;
  onAnnuler: () => void;
}) {
  const { t } = useLangue();
  const ref = useRef<HTMLDivElement>(null);
  useFenetre(ref);
  useEchap(onAnnuler);
  return (
    <div className="confirm-fond" onMouseDown={(e) => e.target === e.currentTarget && onAnnuler()}>
      <div ref={ref} className="confirm-carte doc-retrait" role="alertdialog" aria-modal="true" aria-labelledby="doc-retrait-titre" aria-describedby="doc-retrait-texte">
        <h2 id="doc-retrait-titre">{t('doc.retirerTitre')}</h2>
        <p className="doc-retrait-quoi">
          {libelleType(doc.type)}
          {' · '}
          <span className="mono">{nomFichierDe(doc)}</span>
        </p>
        <p id="doc-retrait-texte">{manquant ? t('doc.retirerIntrouvable') : t('doc.retirerExplic')}</p>
        <div className="doc-retrait-boutons">
          <button type="button" className="btn" onClick={onFiche}>
            {t('doc.btnRetirerFiche')}
          </button>
          {!manquant && (
            <button type="button" className="btn danger" onClick={onCorbeille}>
              {t('doc.btnCorbeille')}
            </button>
          )}
          <button type="button" className="btn ghost" onClick={onAnnuler}>
            {t('commun.annuler')}
          </button>
        </div>
      </div>
    </div>
  );
}

function FenetreCategories({ onClose }: { onClose: () => void }) {
  const { t } = useLangue();
  const ref = useRef<HTMLDivElement>(null);
  useFenetre(ref);
  useEchap(onClose);
  const [listes, setListes] = useState<Categories>(() => lireCategories());
  const groupes: [keyof Categories, string][] = [
    ['docSources', t('doc.lblSource')],
    ['docTypes', t('doc.lblType')],
    ['expediteurs', traduire('courrierRecu.fldExp', 'Expéditeur')],
  ];
  const vide = groupes.every(([n]) => listes[n].length === 0);
  return (
    <div className="overlay" onMouseDown={(e) => e.target === e.currentTarget && onClose()}>
      <div ref={ref} className="modal-saisie doc-categories" role="dialog" aria-modal="true" aria-labelledby="doc-cat-titre">
        <h2 id="doc-cat-titre" className="doc-dialogue-titre">
          {t('doc.gererCategories')}
        </h2>
        <p className="sous-titre">{t('doc.gererCategoriesNote')}</p>
        {vide ? (
          <p className="doc-aide">{t('doc.gererCategoriesVide')}</p>
        ) : (
          groupes
            .filter(([n]) => listes[n].length > 0)
            .map(([n, titre]) => (
              <section key={n} className="doc-cat-groupe" aria-label={titre}>
                <h3>{titre}</h3>
                <ul className="doc-pilules">
                  {listes[n].map((v) => (
                    <li key={v} className="puce">
                      {v}
                      <button
                        type="button"
                        className="doc-pilule-x"
                        title={t('doc.retirerCategorie')}
                        aria-label={`${t('doc.retirerCategorie')} : ${v}`}
                        onClick={() => setListes(retirerCategorie(n, v))}
                      >
                        ×
                      </button>
                    </li>
                  ))}
                </ul>
              </section>
            ))
        )}
        <div className="doc-boutons">
          <button type="button" className="btn" onClick={onClose}>
            {t('commun.fermer')}
          </button>
        </div>
      </div>
    </div>
  );
}

export interface ProprietesEcranDocuments {
  ctx: ContexteOnglet;
  /** The id of a document to bring into view, if any. */
  surligne?: string | null;
}

export default function EcranDocuments({ ctx, surligne = null }: ProprietesEcranDocuments) {
  const { t } = useLangue();
  const dossier = ctx.dossier as Objet;
  const coffre: Objet[] = Array.isArray(ctx.coffre) ? ctx.coffre : [];
  const profil = (ctx.profil ?? {}) as Objet;
  const demo = dossier.demo === true;
  const modifiable = !ctx.lectureSeule;
  const bureau = estBureau();
  const sousDossier = nomDossierCoffre(dossier);

  const [file, setFile] = useState<EntreeClassement[]>([]);
  const [numero, setNumero] = useState(0);
  const [aClasser, setAClasser] = useState<EnAttente[]>([]);
  const [manquants, setManquants] = useState<Set<string>>(() => new Set());
  const [chemin, setChemin] = useState('');
  const [pret, setPret] = useState(false);
  const [filtreEmetteur, setFiltreEmetteur] = useState<string | null>(null);
  const [filtreType, setFiltreType] = useState<string | null>(null);
  const [creationType, setCreationType] = useState(false);
  const [enCorrection, setEnCorrection] = useState<Objet | null>(null);
  const [aRetirer, setARetirer] = useState<Objet | null>(null);
  const [categories, setCategories] = useState(false);
  const [survol, setSurvol] = useState(false);
  const [notice, setNotice] = useState<Notice | null>(null);
  const [erreur, setErreur] = useState('');
  const [apercu, setApercu] = useState<Objet | null>(null);
  const [recents, setRecents] = useState<Categories>(() => lireCategories());
  const [scan, setScan] = useState(0);

  const connus = useMemo(() => emetteursConnus(profil), [profil]);
  const cleConnus = connus.join('\u0000');
  const sources = useMemo(() => optionsEmetteurs(profil), [profil]);

  // Whether the screen is still shown: late answers of the shell are dropped.
  const vivant = useRef(true);
  useEffect(() => {
    vivant.current = true;
    return () => {
      vivant.current = false;
    };
  }, []);

  // The vault folder: brought to its current name (found by the dossier's id when it
  // was renamed or moved meanwhile), then its path for the location card.
  useEffect(() => {
    setPret(false);
    if (!bureau) return;
    let actuel = true;
    void (async () => {
      await migrerCoffreParId(String(dossier.id ?? ''), sousDossier, libelleCoffre(dossier));
      const p = await cheminCoffre(sousDossier);
      if (!actuel || !vivant.current) return;
      setChemin(p);
      setPret(true);
    })();
    return () => {
      actuel = false;
    };
  }, [sousDossier]); // eslint-disable-line react-hooks/exhaustive-deps

  // Scan: the folder's files against the records.
  const coffreRef = useRef(coffre);
  coffreRef.current = coffre;
  const connusRef = useRef(connus);
  connusRef.current = connus;
  // The last "Actualiser" answered: its notice shows once, not at the scans a change of the list makes.
  const scanVu = useRef(0);
  useEffect(() => {
    if (!bureau || !pret) return;
    let actuel = true;
    const demande = scan > scanVu.current;
    void (async () => {
      // A folder renamed behind the application's back is found again by its id before listing.
      if (demande) await migrerCoffreParId(String(dossier.id ?? ''), sousDossier, libelleCoffre(dossier));
      const listing = await listerDocumentsCoffre(sousDossier);
      if (!actuel || !vivant.current) return;
      const r = rapprocher(coffreRef.current, listing, connusRef.current);
      setAClasser(r.aClasser);
      setManquants(r.manquants);
      if (demande && scan > scanVu.current) {
        scanVu.current = scan;
        setNotice({ message: t('doc.toastActualise') });
      }
    })();
    return () => {
      actuel = false;
    };
  }, [pret, sousDossier, coffre.length, scan]); // eslint-disable-line react-hooks/exhaustive-deps

  // Drag and drop onto the window (desktop shell only).
  useEffect(() => {
    if (!bureau || !modifiable) return;
    let arret: (() => void) | null = null;
    let fini = false;
    void surGlisserDeposer((e) => {
      if (e.type === 'survol') setSurvol(true);
      else if (e.type === 'annule') setSurvol(false);
      else if (e.type === 'depot') {
        setSurvol(false);
        const gardes = cheminsDocuments(e.chemins);
        if (gardes.length === 0) return;
        setErreur('');
        mettreEnFile(fileDepuisChemins(gardes, nomDepuisChemin, connusRef.current));
      }
    }).then((f) => {
      if (fini) f();
      else arret = f;
    });
    return () => {
      fini = true;
      arret?.();
      setSurvol(false);
    };
  }, [sousDossier, cleConnus, modifiable]); // eslint-disable-line react-hooks/exhaustive-deps

  // Notices close after 8 seconds.
  useEffect(() => {
    if (!notice) return;
    const m = setTimeout(() => setNotice(null), DUREE_NOTICE);
    return () => clearTimeout(m);
  }, [notice]);

  // The highlighted document comes to the middle of the view.
  const refSurligne = useRef<HTMLLIElement>(null);
  useEffect(() => {
    refSurligne.current?.scrollIntoView?.({ behavior: 'smooth', block: 'center' });
  }, [surligne]);

  const mettreEnFile = useCallback((l: EntreeClassement[]) => {
    setFile(l);
    setNumero((n) => n + 1);
  }, []);

  const ajouter = async () => {
    setErreur('');
    if (!bureau) {
      setErreur(t('doc.errChoix'));
      return;
    }
    let choix: string | string[] | null;
    try {
      choix = await ouvrirDialogue({ multiple: true, filters: [{ name: 'Documents', extensions: [...EXTENSIONS_DOCUMENT] }] });
    } catch {
      if (vivant.current) setErreur(t('doc.errChoix'));
      return;
    }
    if (!vivant.current || choix === null || choix === undefined) return;
    const chemins = (Array.isArray(choix) ? choix : [choix]).filter((c): c is string => typeof c === 'string' && c !== '');
    if (chemins.length) mettreEnFile(fileDepuisChemins(chemins, nomDepuisChemin, connus));
  };

  const suivant = () => {
    setFile((f) => f.slice(1));
    setNumero((n) => n + 1);
  };

  const classer = async (entree: EntreeClassement, champs: ChampsClassement) => {
    const fiche = await classerFichier(entree as EnAttente, champs, sousDossier);
    if (!vivant.current) return;
    if (fiche) ctx.setCoffre((c) => [...(Array.isArray(c) ? c : []), fiche]);
    suivant();
  };

  const corriger = async (_e: EntreeClassement, champs: ChampsClassement) => {
    const doc = enCorrection;
    setEnCorrection(null);
    if (!doc) return;
    ctx.setCoffre((c) =>
      (Array.isArray(c) ? c : []).map((d) => (memeFiche(d, doc) ? corrigerFiche([d], d.id, champs)[0] ?? d : d)),
    );
  };

  const retirerFiche = (doc: Objet) => {
    setARetirer(null);
    ctx.setCoffre((c) => (Array.isArray(c) ? c : []).filter((d) => !memeFiche(d, doc)));
    setNotice({ message: t('doc.toastRetire'), retire: doc });
  };

  const annulerRetrait = (doc: Objet) => {
    setNotice(null);
    ctx.setCoffre((c) => [...(Array.isArray(c) ? c : []), doc]);
  };

  const corbeille = async (doc: Objet) => {
    setARetirer(null);
    const ok = await corbeilleDocument(sousDossier, nomFichierDe(doc));
    if (!ok || !vivant.current) return;
    ctx.setCoffre((c) => (Array.isArray(c) ? c : []).filter((d) => !memeFiche(d, doc)));
    setNotice({ message: t('doc.toastCorbeille') });
    // Its card, which held the focus, is gone.
    setTimeout(() => {
      if (document.activeElement === document.body || !document.activeElement) document.querySelector<HTMLElement>('[data-doc-repli]')?.focus();
    }, 0);
  };

  const consulter = (doc: Objet) => {
    if (demo) setApercu(doc);
    else void consulterFichier(sousDossier, nomFichierDe(doc));
  };
  const refConsulter = useRef(consulter);
  refConsulter.current = consulter;
  const actions = useMemo<ActionsCarte>(
    () => ({ modifier: setEnCorrection, consulter: (d) => refConsulter.current(d), retirer: setARetirer }),
    [],
  );

  // ---------------------------------------------------------------- derived lists
  const emetteurs = useMemo(() => emetteursDesFiches(coffre), [coffre]);
  const typesOptions = useMemo(() => optionsTypes(recents.docTypes, coffre), [recents, coffre]);
  const vueCourriers = filtreEmetteur === COURRIERS;
  const emetteurDocs = vueCourriers ? null : filtreEmetteur;
  const parEmetteur = useMemo(() => fichesFiltrees(coffre, emetteurDocs, null), [coffre, emetteurDocs]);
  const nombreParType = useMemo(() => {
    const m = new Map<string, number>();
    for (const d of parEmetteur) m.set(String(d.type ?? ''), (m.get(String(d.type ?? '')) ?? 0) + 1);
    return m;
  }, [parEmetteur]);
  const montres = useMemo(() => fichesFiltrees(coffre, emetteurDocs, filtreType), [coffre, emetteurDocs, filtreType]);
  const courriers = courriersDe(profil);
  const vide = coffre.length === 0 && courriers.length === 0;

  const enTete = file[0] ?? null;

  // A long list is drawn in steps: the first cards show at once, the rest follow frame by frame.
  const [limite, setLimite] = useState(PREMIERES_CARTES);
  useEffect(() => {
    if (limite >= montres.length) return;
    const m = requestAnimationFrame(() => setLimite((l) => l + CARTES_PAR_IMAGE));
    return () => cancelAnimationFrame(m);
  }, [limite, montres.length]);

  const compte = (
    <p className="doc-compte" aria-live="polite">
      {montres.length} {montres.length > 1 ? t('doc.documents') : t('doc.document')}
      {emetteurDocs ? ` ${t('doc.docsSur', { total: coffre.length })}` : ''}
      {' · '}
      {t('doc.docsTri')}
    </p>
  );

  const filtreTypeListe = creationType ? (
    <input
      className="doc-champ doc-filtre-type"
      autoFocus
      aria-label={t('doc.nomCategoriePh')}
      placeholder={t('doc.nomCategoriePh')}
      onKeyDown={(e) => {
        if (e.key === 'Enter') {
          e.preventDefault();
          setRecents(ajouterCategorie('docTypes', e.currentTarget.value));
          setCreationType(false);
        } else if (e.key === 'Escape') {
          e.preventDefault();
          setCreationType(false);
        }
      }}
      onBlur={(e) => {
        if (e.currentTarget.value.trim()) setRecents(ajouterCategorie('docTypes', e.currentTarget.value));
        setCreationType(false);
      }}
    />
  ) : (
    <select
      className="doc-champ doc-filtre-type"
      aria-label={t('doc.filtreTypeAria')}
      value={filtreType ?? ''}
      onChange={(e) => {
        if (e.target.value === CREER) setCreationType(true);
        else setFiltreType(e.target.value || null);
      }}
    >
      <option value="">{t('doc.tousTypes')}</option>
      {typesOptions.map((ty) => {
        const n = nombreParType.get(ty) ?? 0;
        return (
          <option key={ty} value={ty}>
            {libelleType(ty)}
            {n > 0 ? ` (${n})` : ''}
          </option>
        );
      })}
      <option value={CREER}>{t('doc.creerCategorie')}</option>
    </select>
  );

  const puceFiltre = (valeur: string, retirer: () => void) => (
    <button type="button" className="puce on doc-filtre-actif" title={traduire('doc.retirerFiltre', 'Retirer ce filtre')} onClick={retirer}>
      {valeur} ✕
    </button>
  );

  let filtreEmetteurUi = null;
  if (emetteurs.length >= 2 && emetteurs.length <= 8) {
    filtreEmetteurUi = (
      <div className="doc-puces-filtre" role="group" aria-label={t('doc.lblSource')}>
        <button type="button" className={'puce' + (filtreEmetteur === null ? ' on' : '')} aria-pressed={filtreEmetteur === null} onClick={() => setFiltreEmetteur(null)}>
          {t('doc.filtreToutes')}
        </button>
        {emetteurs.map((e) => (
          <button
            key={e}
            type="button"
            className={'puce' + (filtreEmetteur === e ? ' on' : '')}
            aria-pressed={filtreEmetteur === e}
            onClick={() => setFiltreEmetteur((f) => (f === e ? null : e))}
          >
            {libelleEmetteur(e)}
          </button>
        ))}
      </div>
    );
  } else if (emetteurs.length > 8) {
    const titreOrg = traduire('doc.filtreOrgTitre', 'Filtrer par organisme émetteur');
    filtreEmetteurUi = (
      <>
        <select
          className="doc-champ"
          aria-label={titreOrg}
          title={titreOrg}
          value={emetteurDocs ?? ''}
          onChange={(e) => setFiltreEmetteur(e.target.value || null)}
        >
          <option value="">{traduire('doc.filtreTousOrganismes', 'Tous les organismes')}</option>
          {emetteurs.map((e) => (
            <option key={e} value={e}>
              {libelleEmetteur(e)}
            </option>
          ))}
        </select>
        {emetteurDocs ? puceFiltre(emetteurDocs, () => setFiltreEmetteur(null)) : null}
      </>
    );
  }

  return (
    <section className="doc-ecran" aria-labelledby="doc-titre">
      <div className="doc-tete">
        <h2 id="doc-titre" className="titre-section" tabIndex={-1} data-doc-repli="">
          {t('doc.titre')}{' '}
          <span className="doc-info" role="img" tabIndex={0} title={t('doc.intro')} aria-label={t('doc.intro')}>
            ⓘ
          </span>
        </h2>
        <div className="doc-tete-actions">
          {bureau && (
            <button type="button" className="btn ghost sm" title={t('doc.titleActualiser')} onClick={() => setScan((n) => n + 1)}>
              {t('doc.btnActualiser')}
            </button>
          )}
          {modifiable && !vide && (
            <button type="button" className="btn sm" onClick={ajouter}>
              {t('doc.btnAjouter')}
            </button>
          )}
        </div>
      </div>

      {erreur && (
        <div className="card doc-erreur" role="alert">
          {erreur}
        </div>
      )}

      {bureau && chemin && (
        <div className="card doc-emplacement">
          <p className="doc-emplacement-titre">{t('doc.coffreEmplacement')}</p>
          <p className="doc-chemin mono">{chemin}</p>
          <p className="doc-aide">{t('doc.coffreNote')}</p>
          <button type="button" className="btn ghost sm" onClick={() => void ouvrirCoffre(sousDossier)}>
            {t('doc.coffreOuvrir')}
          </button>
        </div>
      )}

      {aClasser.length > 0 && (
        <div className="card doc-a-classer">
          <div>
            <p className="doc-a-classer-titre">
              <strong>
                {aClasser.length} {aClasser.length > 1 ? t('doc.fichiers') : t('doc.fichier')} {t('doc.aClasserSuffix')}
              </strong>
            </p>
            <p className="doc-aide">{t('doc.aClasserSous')}</p>
          </div>
          {modifiable && (
            <button type="button" className="btn sm" onClick={() => mettreEnFile(aClasser.map((a) => ({ ...a })))}>
              {t('doc.btnClasser')}
            </button>
          )}
        </div>
      )}

      {vide ? (
        <div className="card doc-vide">
          <h3>{t('doc.videTitre')}</h3>
          <p>{tRegime(profil.regimeSocial, 'doc.videIntro')}</p>
          {modifiable && (
            <button type="button" className="btn" onClick={ajouter}>
              {t('doc.btnAjouter')}
            </button>
          )}
        </div>
      ) : (
        <>
          <div className="card doc-filtres" role="group" aria-label={t('doc.bandeFiltres')}>
            <span className="doc-filtres-titre" aria-hidden="true">
              {t('doc.bandeFiltres')}
            </span>
            {filtreTypeListe}
            {filtreType ? puceFiltre(filtreType, () => setFiltreType(null)) : null}
            {filtreEmetteurUi}
            {courriers.length > 0 && (
              <button
                type="button"
                className={'puce' + (vueCourriers ? ' on' : '')}
                aria-pressed={vueCourriers}
                onClick={() => setFiltreEmetteur((f) => (f === COURRIERS ? null : COURRIERS))}
              >
                <Icone nom="courriel" taille={14} /> {traduire('courrierRecu.filtreChip', 'Courriers')}
              </button>
            )}
            <button type="button" className="btn subtle sm doc-gerer" onClick={() => setCategories(true)}>
              {t('doc.gererCategories')}
            </button>
          </div>
          {vueCourriers ? (
            <VueCourriers
              courriers={courriers}
              coffre={coffre}
              manquants={manquants}
              regime={String(profil.regimeSocial ?? '')}
              modifiable={modifiable}
              onAjouter={ajouter}
              onConsulter={consulter}
            />
          ) : montres.length === 0 ? (
            <>
              {compte}
              <p className="doc-aucun">{emetteurDocs || filtreType ? t('doc.aucunFiltre') : t('doc.aucunSource')}</p>
            </>
          ) : (
            <>
              {compte}
              <ul className="doc-liste">
                {(surligne ? montres : montres.slice(0, limite)).map((d, i) => {
                  const nom = nomFichierDe(d);
                  const estSurligne = !!surligne && String(d.id) === surligne;
                  return (
                    <CarteDocument
                      key={String(d.id ?? 'i' + i)}
                      ref={estSurligne ? refSurligne : undefined}
                      doc={d}
                      journal={ctx.journal}
                      courrier={courrierDuDocument(profil, d.id)}
                      manquant={demo || manquants.has(nom)}
                      demo={demo}
                      surligne={estSurligne}
                      modifiable={modifiable}
                      actions={actions}
                    />
                  );
                })}
              </ul>
            </>
          )}
        </>
      )}

      {survol && (
        <div className="doc-depot" aria-hidden="true">
          <div className="doc-depot-carte">
            <p className="doc-depot-titre">{t('doc.deposezTitre')}</p>
            <p>{t('doc.deposezSous')}</p>
          </div>
        </div>
      )}

      {enTete && (
        <DialogueClassement
          key={'f' + numero}
          pending={enTete}
          journal={ctx.journal}
          sources={sources}
          onClasser={classer}
          onAnnuler={suivant}
        />
      )}
      {!enTete && enCorrection && (
        <DialogueClassement
          key={'c' + String(enCorrection.id)}
          pending={{ nomFichier: nomFichierDe(enCorrection), guess: {}, actuel: enCorrection, _doc: enCorrection }}
          journal={ctx.journal}
          sources={sources}
          edition
          onClasser={corriger}
          onAnnuler={() => setEnCorrection(null)}
        />
      )}
      {aRetirer && (
        <FenetreRetrait
          doc={aRetirer}
          manquant={demo || manquants.has(nomFichierDe(aRetirer))}
          onFiche={() => retirerFiche(aRetirer)}
          onCorbeille={() => void corbeille(aRetirer)}
          onAnnuler={() => setARetirer(null)}
        />
      )}
      {categories && (
        <FenetreCategories
          onClose={() => {
            setCategories(false);
            setRecents(lireCategories());
          }}
        />
      )}
      {apercu && <ApercuDemo doc={apercu} onClose={() => setApercu(null)} />}

      {notice && (
        <div className="toast doc-notice" role="status">
          <span>{notice.message}</span>
          {notice.retire && (
            <button type="button" className="doc-notice-bouton" onClick={() => annulerRetrait(notice.retire!)}>
              {t('commun.annuler')}
            </button>
          )}
          <button type="button" className="doc-notice-x" aria-label={t('commun.fermer')} onClick={() => setNotice(null)}>
            ×
          </button>
        </div>
      )}
    </section>
  );
}
