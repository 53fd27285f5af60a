// The classification dialog: what the file name suggested, the issuer, type and
// period, new categories on the fly, the payment entries the document justifies,
// an amount and a note. It writes nothing but a new category; the screen gets the
// chosen fields through `onClasser`.
import { useId, useMemo, useRef, useState } from 'react';
import { traduire, useLangue } from '../../i18n';
import { anneeCourante, formatEuros } from '../../model';
import { ajouterCategorie, lireCategories, nettoyerEntree, type Categories } from '../../store/listes';
import {
  anneesProposees,
  libelleEmetteur,
  libelleMois,
  libelleType,
  liensEcritures,
  MOIS_DOCUMENT,
  typesDocument,
  type ChampsClassement,
  type Devine,
} from '../../documents';
import { useEchap } from '../../shell/kit';
import { useFenetre } from './modale';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Objet = Record<string, any>;

export interface EntreeClassement {
  nomFichier: string;
  chemin?: string;
  guess: Devine | Record<string, never>;
  dejaPresent?: boolean;
  /** The record being corrected. */
  actuel?: Objet;
  _doc?: Objet;
}

export interface ProprietesClassement {
  pending: EntreeClassement;
  journal: readonly unknown[];
  sources: readonly string[];
  edition?: boolean;
  onClasser: (pending: EntreeClassement, champs: ChampsClassement) => Promise<void> | void;
  onAnnuler: () => void;
}

const CREER = '__creer';
const texte = (v: unknown) => (v === undefined || v === null ? '' : String(v));

/** The journal entries offered: with an id, in the chosen year unless all years are shown. */
export function candidats(journal: readonly unknown[], annee: string, toutes: boolean, courante = anneeCourante()): Objet[] {
  const anneeDe = (e: Objet) => {
    const a = Number(e.annee);
    return e.annee !== undefined && e.annee !== null && e.annee !== '' && Number.isFinite(a) ? a : courante;
  };
  return (journal as Objet[])
    .filter((e) => e && typeof e === 'object' && e.id !== undefined && e.id !== null && e.id !== '')
    .filter((e) => toutes || !annee || String(anneeDe(e)) === annee)
    .sort((a, b) => {
      const d = anneeDe(b) - anneeDe(a) || (Number(b.mois) || 0) - (Number(a.mois) || 0);
      if (d) return d;
      const ra = texte(a.ref);
      const rb = texte(b.ref);
      return ra < rb ? -1 : ra > rb ? 1 : 0;
    });
}

/** A typed category name: an existing option when it matches, else null (a new one). */
export function optionExistante(saisi: string, options: readonly string[], libelle: (v: string) => string): string | null {
  const bas = saisi.toLowerCase();
  if (bas === 'courriers') return 'Courrier';
  return options.find((o) => o.toLowerCase() === bas || libelle(o).toLowerCase() === bas) ?? null;
}

function ChoixCategorie({
  id,
  valeur,
  options,
  recents,
  libelle,
  creation,
  setCreation,
  onChoix,
  onCreer,
}: {
  id: string;
  valeur: string;
  options: readonly string[];
  recents: readonly string[];
  libelle: (v: string) => string;
  creation: boolean;
  setCreation: (on: boolean) => void;
  onChoix: (v: string) => void;
  onCreer: (saisi: string) => void;
}) {
  const { t } = useLangue();
  const enPlus = recents.filter((r) => !options.includes(r));
  const connue = valeur === '' || options.includes(valeur) || enPlus.includes(valeur);
  const fini = useRef(false);
  if (creation) {
    const valider = (el: HTMLInputElement) => {
      if (fini.current) return;
      fini.current = true;
      onCreer(el.value);
      setCreation(false);
    };
    return (
      <input
        id={id}
        className="doc-champ"
        autoFocus
        placeholder={t('doc.nomCategoriePh')}
        title={t('doc.nomCategoriePh')}
        onFocus={() => (fini.current = false)}
        onKeyDown={(e) => {
          if (e.key === 'Enter') {
            e.preventDefault();
            valider(e.currentTarget);
          } else if (e.key === 'Escape') {
            // Leaves the naming field only; the dialog stays open.
            e.preventDefault();
            e.stopPropagation();
            e.nativeEvent.stopImmediatePropagation();
            fini.current = true;
            setCreation(false);
          }
        }}
        onBlur={(e) => valider(e.currentTarget)}
      />
    );
  }
  return (
    <select
      id={id}
      className="doc-champ"
      value={valeur}
      onChange={(e) => (e.target.value === CREER ? setCreation(true) : onChoix(e.target.value))}
    >
      <option value="">{t('doc.choisir')}</option>
      {options.map((o) => (
        <option key={'o' + o} value={o}>
          {libelle(o)}
        </option>
      ))}
      {enPlus.map((o) => (
        <option key={'r' + o} value={o}>
          {o}
        </option>
      ))}
      {!connue && <option value={valeur}>{valeur}</option>}
      <option value={CREER}>{t('doc.creerCategorie')}</option>
    </select>
  );
}

export default function DialogueClassement({ pending, journal, sources, edition = false, onClasser, onAnnuler }: ProprietesClassement) {
  const { t } = useLangue();
  const idBase = useId();
  const courante = anneeCourante();
  const doc = edition ? (pending.actuel ?? pending._doc ?? {}) : null;
  const guess = (edition ? {} : pending.guess ?? {}) as Partial<Devine>;

  const [source, setSource] = useState(() => texte(doc ? doc.source : guess.source));
  const [type, setType] = useState(() => texte(doc ? doc.type : guess.type));
  const [annee, setAnnee] = useState(() => texte(doc ? doc.periode?.annee : guess.annee) || String(courante));
  const [mois, setMois] = useState(() => texte(doc ? doc.periode?.mois : guess.mois));
  const [coches, setCoches] = useState<string[]>(() => (doc ? liensEcritures(doc) : []));
  const [toutes, setToutes] = useState(false);
  const [plus, setPlus] = useState(false);
  const [montant, setMontant] = useState(() => texte(doc?.montant));
  const [note, setNote] = useState(() => texte(doc?.note));
  const [enCours, setEnCours] = useState(false);
  const [categories, setCategories] = useState<Categories>(() => lireCategories());
  const [creation, setCreation] = useState<'source' | 'type' | null>(null);
  // The years first offered: the stored or guessed one stays offered even outside the usual span.
  const [anneeDepart] = useState(annee);

  const refBoite = useRef<HTMLDivElement>(null);
  useFenetre(refBoite, 'select, input');
  useEchap(creation ? null : () => !enCours && onAnnuler());

  const devine = !edition && (guess.source || guess.type || guess.annee || guess.mois);
  const annees = anneesProposees(courante, anneeDepart, annee);
  const liste = useMemo(() => candidats(journal, annee, toutes, courante), [journal, annee, toutes, courante]);
  const duMois = mois ? liste.filter((e) => MOIS_DOCUMENT[Number(e.mois)] === mois && String(e.annee ?? courante) === annee) : [];

  const creer = (quelle: 'source' | 'type', saisi: string) => {
    const propre = nettoyerEntree(saisi);
    if (!propre) return;
    const options = quelle === 'source' ? sources : typesDocument;
    const trouvee = optionExistante(propre, options, quelle === 'source' ? libelleEmetteur : libelleType);
    const choisir = quelle === 'source' ? setSource : setType;
    if (trouvee) {
      choisir(trouvee);
      return;
    }
    setCategories(ajouterCategorie(quelle === 'source' ? 'docSources' : 'docTypes', propre));
    choisir(propre);
  };

  const basculer = (id: string) => setCoches((c) => (c.includes(id) ? c.filter((x) => x !== id) : [...c, id]));

  const enregistrer = async () => {
    if (enCours) return;
    setEnCours(true);
    try {
      await onClasser(pending, {
        source: source || 'Autre',
        type: type || 'Autre',
        periode: { annee, mois },
        montant: montant.trim(),
        note: note.trim(),
        personneId: doc && doc.personneId !== undefined ? doc.personneId : null,
        ecritureIds: [...coches],
        ecritureId: coches[0] ?? null,
      });
    } finally {
      setEnCours(false);
    }
  };

  const id = (s: string) => idBase + s;
  const badge = <span className="doc-badge">{t('doc.badgeDevine')}</span>;
  const nbCoches = coches.length;

  return (
    <div className="overlay" onMouseDown={(e) => e.target === e.currentTarget && !enCours && onAnnuler()}>
      <div ref={refBoite} className="modal-saisie doc-dialogue" role="dialog" aria-modal="true" aria-labelledby={id('titre')} aria-describedby={id('sous')}>
        <h2 id={id('titre')} className="doc-dialogue-titre">
          {edition ? t('doc.modifTitre') : t('doc.ajoutTitre')}
        </h2>
        <p id={id('sous')} className="sous-titre">
          {edition ? t('doc.modifSous') : t('doc.ajoutSous')}
        </p>
        <p className="doc-nom-fichier mono">{pending.nomFichier}</p>
        {devine && <div className="banner info">{t('doc.preRempli')}</div>}

        <div className="doc-champ-bloc">
          <label htmlFor={id('source')}>
            {t('doc.lblSource')} {!edition && guess.source ? badge : null}
          </label>
          <ChoixCategorie
            id={id('source')}
            valeur={source}
            options={sources}
            recents={categories.docSources}
            libelle={libelleEmetteur}
            creation={creation === 'source'}
            setCreation={(on) => setCreation(on ? 'source' : null)}
            onChoix={setSource}
            onCreer={(s) => creer('source', s)}
          />
        </div>

        <div className="doc-champ-bloc">
          <label htmlFor={id('type')}>
            {t('doc.lblType')} {!edition && guess.type ? badge : null}
          </label>
          <ChoixCategorie
            id={id('type')}
            valeur={type}
            options={typesDocument}
            recents={categories.docTypes}
            libelle={libelleType}
            creation={creation === 'type'}
            setCreation={(on) => setCreation(on ? 'type' : null)}
            onChoix={setType}
            onCreer={(s) => creer('type', s)}
          />
        </div>

        <fieldset className="doc-champ-bloc doc-periode">
          <legend>
            {t('doc.lblPeriode')} {!edition && (guess.annee || guess.mois) ? badge : null}
          </legend>
          <div className="doc-periode-listes">
            <select className="doc-champ" aria-label={t('doc.periodeMois')} value={mois} onChange={(e) => setMois(e.target.value)}>
              <option value="">{t('doc.touteAnnee')}</option>
              {MOIS_DOCUMENT.map((m) => (
                <option key={m} value={m}>
                  {libelleMois(m)}
                </option>
              ))}
            </select>
            <select className="doc-champ" aria-label={t('doc.periodeAnnee')} value={annee} onChange={(e) => setAnnee(e.target.value)}>
              {annees.map((a) => (
                <option key={a} value={a}>
                  {a}
                </option>
              ))}
            </select>
          </div>
          <p className="doc-aide">{t('doc.periodeHint', { n: courante, nm1: courante - 1 })}</p>
        </fieldset>

        <section className="doc-justifie" aria-labelledby={id('just')}>
          <h3 id={id('just')} className="doc-justifie-titre">
            {traduire('doc.impJustifieTitre', 'Ce document justifie…')}{' '}
            <span className={nbCoches ? 'doc-vert' : 'doc-gris'}>
              {nbCoches === 0
                ? traduire('doc.impZeroLigne', 'aucune ligne')
                : nbCoches === 1
                  ? traduire('doc.impUneLigne', '1 ligne')
                  : traduire('doc.impNLignes', nbCoches + ' lignes', { n: nbCoches })}
            </span>
          </h3>
          {liste.length === 0 ? (
            toutes || !annee ? (
              <p className="doc-aide">
                {traduire('doc.impVideTotal', "Aucun paiement n'est encore saisi — un document ne peut donc rien justifier pour l'instant.")}
              </p>
            ) : (
              <p className="doc-aide">
                {traduire('doc.impVideAnnee', 'Aucun paiement saisi en ' + annee + '.', { annee })}{' '}
                <button type="button" className="doc-lien" onClick={() => setToutes(true)}>
                  {traduire('doc.impVoirToutesAnnees', 'voir toutes les années')}
                </button>
              </p>
            )
          ) : (
            <ul className="doc-candidats">
              {liste.map((e) => {
                const eid = String(e.id);
                const coche = coches.includes(eid);
                const libelle =
                  texte(e.ref).trim() ||
                  traduire('src.' + texte(e.sourceKey), '') ||
                  traduire('doc.impLignePaiement', 'Paiement');
                const net = e.montantNet === undefined || e.montantNet === null || e.montantNet === '' ? '—' : formatEuros(Number(e.montantNet), true);
                return (
                  <li key={eid} className={coche ? 'coche' : undefined}>
                    <label>
                      <input type="checkbox" checked={coche} onChange={() => basculer(eid)} />
                      <span className="doc-candidat-texte">
                        <strong>
                          {libelleMois(MOIS_DOCUMENT[Number(e.mois)] ?? '')} {texte(e.annee ?? courante)}
                        </strong>
                        {' · '}
                        {libelle}
                      </span>
                      <span className="doc-candidat-net mono">{net}</span>
                    </label>
                  </li>
                );
              })}
            </ul>
          )}
          <div className="doc-justifie-actions">
            {duMois.length > 0 && (
              <button
                type="button"
                className="btn subtle sm"
                onClick={() => setCoches((c) => [...c, ...duMois.map((e) => String(e.id)).filter((x) => !c.includes(x))])}
              >
                {traduire('doc.impToutLeMois', `Tout ${libelleMois(mois)} ${annee} (${duMois.length})`, {
                  mois: libelleMois(mois),
                  annee,
                  n: duMois.length,
                })}
              </button>
            )}
            {(liste.length > 0 || toutes) && (
              <button type="button" className="btn subtle sm" onClick={() => setToutes((v) => !v)}>
                {toutes
                  ? traduire('doc.impSeulementAnnee', 'Seulement ' + annee, { annee })
                  : traduire('doc.impVoirToutesAnneesBtn', 'Voir toutes les années')}
              </button>
            )}
            {nbCoches > 0 && (
              <button type="button" className="btn subtle sm" onClick={() => setCoches([])}>
                {traduire('doc.impToutDecocher', 'Tout décocher')}
              </button>
            )}
          </div>
        </section>

        <button type="button" className="doc-lien doc-plus" aria-expanded={plus} onClick={() => setPlus((v) => !v)}>
          {plus ? t('doc.moinsOptions') : t('doc.plusOptions')}
        </button>
        {plus && (
          <div className="doc-options">
            <div className="doc-champ-bloc">
              <label htmlFor={id('montant')}>{t('doc.lblMontant')}</label>
              <input id={id('montant')} className="doc-champ" value={montant} placeholder={t('doc.phMontant')} onChange={(e) => setMontant(e.target.value)} />
            </div>
            <div className="doc-champ-bloc">
              <label htmlFor={id('note')}>{t('doc.lblNote')}</label>
              <input id={id('note')} className="doc-champ" value={note} placeholder={t('doc.phNote')} onChange={(e) => setNote(e.target.value)} />
            </div>
          </div>
        )}

        <div className="doc-boutons">
          <button type="button" className="btn ghost" disabled={enCours} onClick={onAnnuler}>
            {t('commun.annuler')}
          </button>
          <button type="button" className="btn" disabled={enCours} onClick={enregistrer}>
            {enCours ? t('doc.enregistrement') : edition ? t('doc.enregistrerModifs') : t('doc.classerDoc')}
          </button>
        </div>
      </div>
    </div>
  );
}
