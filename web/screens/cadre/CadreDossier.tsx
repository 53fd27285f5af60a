// The dossier frame: top bar, header card, received-share banner, tab row, the
// current tab's screen, footer, and the dialogs the screens open. Re-created by
// the application whenever another dossier becomes active.
import { Suspense, useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { traduire, useLangue } from '../../i18n';
import * as m from '../../model';
import { marque } from '../../boot/marque';
import { BarreHaut, DefileurOnglets, DossierIllisible, LimiteErreur, PastilleSauvegarde } from '../../shell/kit';
import { Icone } from '../../shell/icones';
import { ecrans, modales, suites } from './ecrans';
import type { ContexteOnglet } from './contexte';
import {
  enLectureSeule,
  estPartageRecu,
  ongletCourant,
  ongletsVisibles,
  perimetreDuPartage,
  type CleOnglet,
} from './onglets';
import type { Barre } from '../../shell/app/types';
import type { DossierApp, Profil } from '../../shell/app/types';
import { focusTitreSiPerdu } from '../commun/focusReste';
import './cadre.css';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Maj<T> = (f: (ancien: T) => T) => void;

export interface ProprietesCadre {
  dossier: DossierApp;
  dossiers: DossierApp[];
  barre: Barre;
  setJournal: Maj<any[]>;
  setProfil: Maj<Profil>;
  setReglages: Maj<Record<string, any>>;
  setDepenses: Maj<Record<string, any>>;
  setCoffre: Maj<any[]>;
  remplacerDossier: (d: unknown) => void;
  ajouterDossier: (d: unknown) => DossierApp;
  restaurerAvant: () => void;
  ouvrirMettreAJour: (id: string, d: unknown) => void;
  accueillirListe: (f: File, options?: { garderOuvert?: boolean }) => Promise<unknown>;
  onResetDemo?: () => void;
  onExport: () => void;
  onHome: () => void;
}

export const DUREE_TOAST = 4200;
const rien = () => {};

/** The engine's current-year status, or "no ceiling" when it cannot be computed. */
function statutDe(d: DossierApp): any {
  try {
    return m.statutDossier(Array.isArray(d.journal) ? d.journal : [], (d.profil ?? {}) as never);
  } catch {
    return { seuil: 0, pct: 0, statut: 'plafondInconnu' };
  }
}

/** The header card and the received-share banner, drawn from the record alone. */
function EnteteCadre({
  d,
  profil,
  demo,
  partage,
  lecture,
  role,
  barre,
  onFichier,
  onResetDemo,
}: {
  d: DossierApp;
  profil: Profil;
  demo: boolean;
  partage: boolean;
  lecture: boolean;
  role: string;
  barre: Barre;
  onFichier: () => void;
  onResetDemo?: () => void;
}) {
  const { t } = useLangue();
  const prenom = String(profil.prenom ?? '').trim();
  const nomFamille = String(profil.nom ?? '').trim();
  const nom = [prenom, nomFamille].filter(Boolean).join(' ') || 'Sans nom';
  const initiale = (prenom[0] ?? nomFamille[0] ?? '?').toUpperCase();
  const origine =
    profil.pensionOrigine === 'salarie' ? t('entete.pensionSal') : profil.pensionOrigine ? t('entete.pensionIndep') : '';
  const sousLigne = [profil.cat, profil.caisse, origine].filter((x) => x != null && String(x) !== '').join(' · ');
  const anneeCourante = new Date().getFullYear();
  const anneePlafond = Number(profil.annee);
  const plafondVieux = !!String(profil.smc ?? '').trim() && anneePlafond > 0 && anneePlafond < anneeCourante;
  const roleLibelle = traduire(`roles.${role}`, role);
  return (
    <>
      <section className="hero cadre-entete">
        <span className="cadre-badge" aria-hidden="true">
          {initiale}
        </span>
        <div className="cadre-identite">
          <h1>
            {nom}
            {demo && (
              <span className="cadre-demo" title={t('entete.demoInfobulle')}>
                {t('entete.demoBadge')}
              </span>
            )}
          </h1>
          {sousLigne && <p>{sousLigne}</p>}
        </div>
        <div className="cadre-etat">
          {!demo && <PastilleSauvegarde etat={barre.etat} tick={barre.tick} />}
          {plafondVieux && (
            <span
              className="cadre-plafond-vieux"
              role="img"
              title={t('entete.plafondVieuxTip', { an: anneePlafond, now: anneeCourante })}
              aria-label={t('entete.plafondVieuxTip', { an: anneePlafond, now: anneeCourante })}
            >
              !
            </span>
          )}
          {!partage && (
            <button
              type="button"
              className="btn cadre-fichier"
              disabled={demo}
              title={demo ? t('entete.fichierTipDemo') : t('bar.fichierTip')}
              onClick={onFichier}
            >
              <Icone nom="sauvegarde" taille={16} /> {t('bar.fichier')}
            </button>
          )}
          {demo && onResetDemo && (
            <button type="button" className="btn" title={t('entete.resetDemoTip')} onClick={onResetDemo}>
              {t('entete.resetDemo')}
            </button>
          )}
        </div>
      </section>

      {partage && (
        <div className="banner info" role="note">
          <Icone nom="info" taille={18} />
          <span>
            {t('recu.prefixeConsultez')}
            <strong>{String((d.partageDe as { titulaireLibelle?: unknown } | undefined)?.titulaireLibelle ?? '') || t('recu.cettePersonne')}</strong>
            {t('recu.enTantQue')}
            <strong>{roleLibelle}</strong>
            {t('recu.suffixe', { ls: lecture ? t('recu.lectureSeule') : '' })}
          </span>
        </div>
      )}

    </>
  );
}

export function CadreDossier(p: ProprietesCadre) {
  const { t } = useLangue();
  const d = p.dossier;
  const profil: Profil = d.profil ?? {};
  const demo = !!d.demo;
  const partage = estPartageRecu(d);
  const lecture = enLectureSeule(d);
  // A role that is not text is no known role: the least is shown and nothing can be changed.
  const role = typeof d.role === 'string' ? d.role : d.role == null ? '' : m.ROLE_ILLISIBLE;
  const perimetre = perimetreDuPartage(d);
  const visibles = useMemo(() => ongletsVisibles(d), [d]);
  const [choisi, setChoisi] = useState<CleOnglet>('dashboard');
  const onglet = ongletCourant(choisi, visibles);

  // The tab row is one stop of the Tab key: the arrows move to the previous or next
  // tab (wrapping), Home and End to the first and last, each one shown at once.
  const refOnglets = useRef<HTMLElement>(null);
  const flechesOnglets = (e: React.KeyboardEvent) => {
    const i = visibles.indexOf(onglet);
    const n = visibles.length;
    const cible =
      e.key === 'ArrowRight' ? visibles[(i + 1) % n]
      : e.key === 'ArrowLeft' ? visibles[(i - 1 + n) % n]
      : e.key === 'Home' ? visibles[0]
      : e.key === 'End' ? visibles[n - 1]
      : undefined;
    if (!cible) return;
    e.preventDefault();
    setChoisi(cible);
    // at once: a focus moved at the next frame, late on a slow machine, would take it
    // back from wherever the keys pressed since have taken it
    refOnglets.current?.querySelector<HTMLElement>(`#onglet-${cible}`)?.focus();
  };
  const [centimes, setCentimes] = useState(true);
  const [toast, setToast] = useState<string | null>(null);
  const minuterieToast = useRef<ReturnType<typeof setTimeout>>(undefined);
  const [modale, setModale] = useState<{ cle: string; argument?: unknown } | null>(null);
  const statut = useMemo(() => statutDe(d), [d]);

  useEffect(() => () => clearTimeout(minuterieToast.current), []);
  // Opened from the wizard or the home list, whose button went away with them.
  useEffect(() => focusTitreSiPerdu('.cadre-entete h1'), []);
  const notifier = useCallback((message: string) => {
    setToast(message);
    clearTimeout(minuterieToast.current);
    minuterieToast.current = setTimeout(() => setToast(null), DUREE_TOAST);
  }, []);

  // The earlier-versions window answers the Édition menu while the frame is shown.
  useEffect(() => {
    const surRecuperer = () => setModale({ cle: 'versions' });
    window.addEventListener('app:recuperer', surRecuperer);
    return () => window.removeEventListener('app:recuperer', surRecuperer);
  }, []);

  const setOnglet = useCallback(
    (cle: CleOnglet) => {
      if (visibles.includes(cle)) setChoisi(cle);
    },
    [visibles],
  );

  const ctx: ContexteOnglet = {
    dossier: d,
    dossiers: p.dossiers,
    profil,
    journal: Array.isArray(d.journal) ? d.journal : [],
    coffre: Array.isArray(d.coffre) ? d.coffre : [],
    reglages: d.reglages ?? {},
    depenses: d.depenses ?? {},
    setJournal: lecture ? rien : p.setJournal,
    setProfil: lecture ? rien : p.setProfil,
    setReglages: lecture ? rien : p.setReglages,
    setDepenses: lecture ? rien : p.setDepenses,
    setCoffre: lecture ? rien : p.setCoffre,
    setOnglet,
    ongletsVisibles: visibles,
    centimes,
    setCentimes,
    lectureSeule: lecture,
    partageRecu: partage,
    role,
    perimetre,
    statut,
    notifier,
    ouvrirModale: (cle, argument) => setModale({ cle, argument }),
    modaleDisponible: (cle) => !!modales[cle],
    operations: {
      remplacerDossier: p.remplacerDossier,
      ajouterDossier: p.ajouterDossier,
      restaurerAvant: p.restaurerAvant,
      ouvrirMettreAJour: p.ouvrirMettreAJour,
      accueillirListe: p.accueillirListe,
      onExport: p.onExport,
    },
  };

  const Ecran = ecrans[onglet];
  const Suites = suites[onglet] ?? [];
  const Modale = modale ? modales[modale.cle] : undefined;
  // What cannot be drawn from this record says so in its place; the rest of the frame stays.
  const illisible = () => <DossierIllisible dossier={d} variante="ecran" onRetour={p.onHome} />;

  return (
    <div className="cadre">
      <BarreHaut onHome={p.onHome} barre={p.barre} />
      <main className="cadre-corps" id="contenu">
        <LimiteErreur cle={d} repli={illisible}>
          <EnteteCadre
            d={d}
            profil={profil}
            demo={demo}
            partage={partage}
            lecture={lecture}
            role={role}
            barre={p.barre}
            onFichier={() => setModale({ cle: 'copie' })}
            onResetDemo={p.onResetDemo}
          />
        </LimiteErreur>

        <nav aria-label="Onglets du dossier" ref={refOnglets}>
          <DefileurOnglets actif={onglet} role="tablist" onKeyDown={flechesOnglets}>
            {visibles.map((k) => (
              <button
                key={k}
                type="button"
                role="tab"
                id={`onglet-${k}`}
                tabIndex={k === onglet ? 0 : -1}
                aria-selected={k === onglet}
                aria-controls="cadre-ecran"
                aria-current={k === onglet ? 'page' : undefined}
                className={'tab' + (k === onglet ? ' on' : '')}
                onClick={() => setChoisi(k)}
              >
                {t(`nav.${k}`)}
              </button>
            ))}
          </DefileurOnglets>
        </nav>

        <section id="cadre-ecran" role="tabpanel" aria-labelledby={`onglet-${onglet}`} className="cadre-ecran">
          <LimiteErreur cle={`${onglet}`} repli={illisible}>
            <LimiteErreur cle={d} repli={illisible}>
              {Ecran ? (
                // Keyed by the tab: a screen still loading must not keep the one left
                // mounted behind its fallback, which would come back with its old state.
                <Suspense key={onglet} fallback={<p className="cadre-chargement">…</p>}>
                  <Ecran ctx={ctx} />
                </Suspense>
              ) : (
                !Suites.length && <p className="cadre-indisponible">Cet écran n'est pas encore disponible.</p>
              )}
              {Suites.map((Suite, i) => (
                <Suspense key={i} fallback={null}>
                  <Suite ctx={ctx} />
                </Suspense>
              ))}
            </LimiteErreur>
          </LimiteErreur>
        </section>

        <footer className="pied-app">
          <a href={`https://${marque.domaine}`} target="_blank" rel="noreferrer">
            {marque.domaine}
          </a>
          <span aria-hidden="true"> · </span>
          <span>{t('footer.tagline')}</span>
          {modales.mentions && (
            <div>
              <button type="button" className="btn ghost sm" onClick={() => setModale({ cle: 'mentions' })}>
                {t('footer.mentions')}
              </button>
            </div>
          )}
        </footer>
      </main>
      {toast && (
        <div className="cadre-toast" role="status">
          {toast}
        </div>
      )}
      {Modale && (
        <LimiteErreur cle={modale?.cle} repli={illisible}>
          <Suspense fallback={null}>
            <Modale ctx={ctx} argument={modale?.argument} onClose={() => setModale(null)} />
          </Suspense>
        </LimiteErreur>
      )}
    </div>
  );
}

export default CadreDossier;
