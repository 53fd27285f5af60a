// Synchronisation panel of the save screen: compares the newest generation of
// each dossier in the backup folder with the dossiers here, and takes in one
// step, after the user's confirmation, those that are newer there or missing here.
import { useCallback, useEffect, useRef, useState } from 'react';
import { useLangue } from '../../i18n';
import { lireGeneration } from '../../bridge';
import { dossierSauvegarde, sansSeparateurFinal } from '../../backup/dossier';
import { chercherSynchro, cochesInitiales, ETATS_SYNC, peutPrendre, type ComparaisonSync, type LigneSync } from '../../backup/sync';
import { resumeDossier } from '../../store';
import { useEchap } from '../../shell/kit';
import { usePiegeCarte } from '../../shell/dialogues/focus';
import { couleursEtat } from './couleurs';
import { dateHeureCourte } from './dates';
import type { DossierApp } from '../../shell/app/types';

/** The application's complete-dossier loader; its answer tells what became of the file. */
export type ChargeurComplet = (fichier: File, options?: { garderOuvert?: boolean }) => Promise<unknown>;

type Issue = 'pris' | 'illisible' | 'refuse' | 'annule';

/** What the loader's answer means for one taken row. */
export function issueChargement(r: unknown): Issue {
  if (r === 'illisible' || r === false) return 'illisible';
  if (r === 'refuse') return 'refuse';
  if (r === 'annule') return 'annule';
  return 'pris';
}

/** The closing message of a taking. */
export function bilanSynchro(t: (cle: string, v?: Record<string, string | number>) => string, noms: Record<Issue, string[]>): string {
  const pris = noms.pris;
  let m =
    pris.length === 0
      ? t('sync.bilanAucun')
      : pris.length === 1
        ? t('sync.bilanUn', { n: 1, noms: pris[0] })
        : t('sync.bilanPlusieurs', { n: pris.length, noms: pris.join(', ') });
  if (noms.illisible.length) m += ' ' + t('sync.bilanRates', { noms: noms.illisible.join(', ') });
  if (noms.refuse.length) m += ' ' + t('sync.bilanRefuses', { noms: noms.refuse.join(', ') });
  if (noms.annule.length) m += ' ' + t('sync.bilanAnnules', { noms: noms.annule.join(', ') });
  return m;
}

function Resume({ d, t }: { d: DossierApp; t: (cle: string) => string }) {
  const r = resumeDossier(d as never);
  const date = dateHeureCourte(r.dateModif);
  return (
    <>
      {r.nb} {t(r.nb > 1 ? 'sync.saisies' : 'sync.saisie')} · {r.nbDocs} {t(r.nbDocs > 1 ? 'sync.documents' : 'sync.document')}
      {date && <> · {date}</>}
    </>
  );
}

function Ligne({
  l,
  coche,
  basculer,
  t,
}: {
  l: LigneSync;
  coche: boolean;
  basculer: () => void;
  t: (cle: string) => string;
}) {
  const { encre, fond, bord } = couleursEtat(l.etat);
  const prenable = peutPrendre(l.etat);
  const idCase = `sync-case-${l.id}`;
  const aide =
    l.etat === 'appauvrirait'
      ? t('sync.aideAppauvrit')
      : l.etat === 'meme-date-autre-contenu'
        ? t('sync.aideMemeDate')
        : l.etat === 'indecidable'
          ? t('sync.aideIndecidable')
          : l.supprimeIci
            ? t('sync.aideSupprimeIci')
            : '';
  return (
    <li className="sync-ligne" data-etat={l.etat} data-id={l.id} style={{ background: fond, borderColor: bord }}>
      <div className="sync-ligne-tete">
        {prenable && <input id={idCase} type="checkbox" checked={coche} onChange={basculer} aria-label={l.nom} />}
        <label className="sync-nom" htmlFor={prenable ? idCase : undefined}>
          {l.nom}
        </label>
        <span className="sync-etat" style={{ color: encre }}>
          {t(ETATS_SYNC[l.etat].cle)}
        </span>
        {prenable && <span className="sync-marque">{t(l.local ? 'sync.marqueRemplace' : 'sync.marqueAjoute')}</span>}
      </div>
      <div className="sync-colonnes">
        <div>
          <div className="sync-col-titre">{t('sync.colIci')}</div>
          <div>{l.local ? <Resume d={l.local} t={t} /> : t('sync.pasIci')}</div>
        </div>
        <div>
          <div className="sync-col-titre">{t('sync.colLaBas')}</div>
          <div>
            <Resume d={l.distant} t={t} />
          </div>
        </div>
      </div>
      {aide && <p className="sync-aide">{aide}</p>}
    </li>
  );
}

export function PanneauSynchro({ dossiers, charger }: { dossiers: DossierApp[]; charger: ChargeurComplet }) {
  const { t } = useLangue();
  const [occupe, setOccupe] = useState(false);
  const [message, setMessage] = useState('');
  const [resultat, setResultat] = useState<ComparaisonSync | null>(null);
  const [ouvert, setOuvert] = useState(false);
  const [coches, setCoches] = useState<Set<string>>(new Set());
  const dossiersRef = useRef(dossiers);
  dossiersRef.current = dossiers;
  const bouton = useRef<HTMLButtonElement>(null);
  const carte = useRef<HTMLDivElement>(null);
  const monte = useRef(true);
  useEffect(
    () => () => {
      monte.current = false;
    },
    [],
  );

  const comparer = useCallback(async (): Promise<ComparaisonSync> => {
    const F = dossierSauvegarde();
    try {
      return await chercherSynchro(F ?? '', dossiersRef.current);
    } catch {
      return { lignes: [], aRecuperer: 0, illisibles: [], ecartes: 0 };
    }
  }, []);

  const chercher = async () => {
    if (occupe) return;
    setOccupe(true);
    setMessage('');
    const r = await comparer();
    if (!monte.current) return;
    setResultat(r);
    setCoches(cochesInitiales(r.lignes));
    setOccupe(false);
    setOuvert(true);
  };

  const fermer = useCallback(() => {
    setOuvert(false);
    setTimeout(() => bouton.current?.focus(), 0);
  }, []);
  useEchap(ouvert && !occupe ? fermer : null);

  usePiegeCarte(carte, ouvert);

  const prendre = async () => {
    if (!resultat || occupe) return;
    const F = sansSeparateurFinal(dossierSauvegarde() ?? '');
    const choisies = resultat.lignes.filter((l) => peutPrendre(l.etat) && coches.has(l.id));
    if (!choisies.length) return;
    setOccupe(true);
    const noms: Record<Issue, string[]> = { pris: [], illisible: [], refuse: [], annule: [] };
    for (const l of choisies) {
      let issue: Issue = 'illisible';
      try {
        const octets = F ? await lireGeneration(F, l.generation.fichier) : null;
        if (octets && octets.length > 0) {
          const fichier = new File([octets as BlobPart], l.generation.fichier, { type: 'application/zip' });
          issue = issueChargement(await charger(fichier, { garderOuvert: true }));
        }
      } catch {
        issue = 'illisible';
      }
      noms[issue].push(l.nom);
    }
    if (!monte.current) return;
    setOuvert(false);
    // The rows are brought up to date; the window stays closed.
    const r = await comparer();
    if (!monte.current) return;
    setResultat(r);
    setCoches(cochesInitiales(r.lignes));
    setMessage(bilanSynchro(t, noms));
    setOccupe(false);
    setTimeout(() => bouton.current?.focus(), 0);
  };

  const nbCoches = resultat ? resultat.lignes.filter((l) => peutPrendre(l.etat) && coches.has(l.id)).length : 0;
  const basculer = (id: string) =>
    setCoches((c) => {
      const n = new Set(c);
      if (n.has(id)) n.delete(id);
      else n.add(id);
      return n;
    });

  return (
    <div className="sync-panneau">
      <button ref={bouton} type="button" className="btn" data-role="synchroniser" disabled={occupe} onClick={() => void chercher()}>
        {occupe ? t('sync.enCours') : t('sync.btnChercher')}
      </button>
      <p className="sav-petit">{t('sync.intro')}</p>
      <p className="sync-message" role="status">
        {message}
      </p>
      {ouvert && resultat && (
        <div
          className="overlay sav-voile sync-voile"
          onMouseDown={(e) => {
            if (e.target === e.currentTarget && !occupe) fermer();
          }}
        >
          <div ref={carte} className="sync-carte" role="dialog" aria-modal="true" aria-labelledby="sync-titre">
            <h2 id="sync-titre" tabIndex={-1}>
              {t('sync.titreModale')}
            </h2>
            {resultat.lignes.length === 0 ? (
              <p>{t('sync.aucune')}</p>
            ) : (
              resultat.aRecuperer === 0 && <p>{t('sync.rienAPrendre')}</p>
            )}
            {resultat.lignes.length > 0 && (
              <ul className="sync-lignes">
                {resultat.lignes.map((l) => (
                  <Ligne key={l.id} l={l} coche={coches.has(l.id)} basculer={() => basculer(l.id)} t={t} />
                ))}
              </ul>
            )}
            {resultat.illisibles.length > 0 && (
              <p className="sync-illisibles">{t('sync.illisibles', { noms: resultat.illisibles.join(', ') })}</p>
            )}
            <div className="sav-actions">
              {resultat.aRecuperer > 0 && (
                <button type="button" className="btn primary" data-role="recuperer" disabled={nbCoches === 0 || occupe} onClick={() => void prendre()}>
                  {nbCoches === 1 ? t('sync.btnRecupererUn') : t('sync.btnRecuperer', { n: nbCoches })}
                </button>
              )}
              <button type="button" className="btn ghost" disabled={occupe} onClick={fermer}>
                {t('commun.annuler')}
              </button>
            </div>
          </div>
        </div>
      )}
    </div>
  );
}

export default PanneauSynchro;
