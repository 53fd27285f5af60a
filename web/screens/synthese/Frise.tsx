// The situation timeline (invalidity periods on a month axis, today, the year
// in focus or the rolling window, and a magnifier dragged by pointer or keys)
// and the table of ceiling periods. Geometry: ./geometrie.ts.
import { useId, useRef, useState, type KeyboardEvent, type PointerEvent } from 'react';
import { moisNoms, tRegime, useLangue } from '../../i18n';
import { fondPillStatut, couleurTexteStatut, formatEuros, indexCourant, nombreFr, type SousPeriode } from '../../model';
import {
  FRISE,
  blocsFrise,
  bornesFrise,
  couleurCategorie,
  glisserLoupe,
  libelleMoisLong,
  loupeDefaut,
  marquesFrise,
  melanger,
  moisSousX,
  periodesFrise,
  plageFrise,
  xFrise,
  priseLoupe,
  recentrerLoupe,
  ajusterLoupe,
  type Intervalle,
  type Prise,
} from './geometrie';

export interface ProprietesFrise {
  profil: unknown;
  /** The rolling window highlighted (rolling mode). */
  curseur?: { d: number; f: number } | null;
  /** The magnifier (rolling mode); it can be dragged only with a setter. */
  vue?: Intervalle | null;
  setVue?: (v: Intervalle) => void;
  /** The year in focus (yearly mode). */
  anneeFocus?: number | null;
}

interface Glisse {
  prise: Prise;
  depart: Intervalle;
  m0: number;
  plage: Intervalle;
}

export function FrisePeriodes({ profil, curseur, vue, setVue, anneeFocus }: ProprietesFrise) {
  const { t } = useLangue();
  const uid = useId().replace(/[^a-zA-Z0-9_-]/g, '');
  const svg = useRef<SVGSVGElement>(null);
  const [glisse, setGlisse] = useState<Glisse | null>(null);
  const courant = indexCourant();
  const periodes = periodesFrise(profil, courant);
  if (!periodes.length) return null;
  const noms = moisNoms();
  const bornes = bornesFrise(periodes, courant);
  const loupe = vue ? ajusterLoupe(vue, bornes) : null;
  // While a drag is under way the range stays as it was when it began.
  const plage = glisse ? glisse.plage : plageFrise(bornes, loupe);
  const blocs = blocsFrise(periodes, bornes, plage);
  const x = (m: number) => xFrise(m, plage);
  const dans = (m: number) => m >= plage.a && m <= plage.b + 1;
  const categories = [...new Set(periodes.map((p) => p.cat))];
  const mobile = !!setVue;

  const moisPointeur = (e: PointerEvent<SVGSVGElement>, p: Intervalle) => {
    const r = svg.current?.getBoundingClientRect();
    if (!r || !r.width) return p.a;
    return moisSousX(((e.clientX - r.left) / r.width) * FRISE.largeur, p);
  };
  const appuyer = (e: PointerEvent<SVGSVGElement>) => {
    if (!setVue) return;
    const actuelle = loupe ?? loupeDefaut(courant);
    const m = moisPointeur(e, plage);
    let prise = priseLoupe(m, actuelle);
    let depart = actuelle;
    if (!prise) {
      depart = recentrerLoupe(m, actuelle, bornes);
      setVue(depart);
      prise = 'deplacer';
    }
    try {
      e.currentTarget.setPointerCapture(e.pointerId);
    } catch {
      /* capture is a comfort */
    }
    setGlisse({ prise, depart, m0: m, plage });
  };
  const bouger = (e: PointerEvent<SVGSVGElement>) => {
    if (!glisse || !setVue) return;
    const delta = Math.round(moisPointeur(e, glisse.plage) - glisse.m0);
    const v = glisserLoupe(glisse.depart, glisse.prise, delta, bornes);
    if (!loupe || v.a !== loupe.a || v.b !== loupe.b) setVue(v);
  };
  const finir = () => setGlisse(null);
  const clavier = (e: KeyboardEvent) => {
    if (!setVue) return;
    const pas = e.key === 'ArrowLeft' ? -1 : e.key === 'ArrowRight' ? 1 : 0;
    if (!pas) return;
    e.preventDefault();
    const actuelle = loupe ?? loupeDefaut(courant);
    setVue(glisserLoupe(actuelle, e.shiftKey ? 'droite' : 'deplacer', pas, bornes));
  };

  const moisCourt = (m: number) => libelleMoisLong(m, noms, 4);
  const focus = anneeFocus != null && Number.isFinite(anneeFocus) ? { a: anneeFocus * 12, b: anneeFocus * 12 + 11 } : null;

  return (
    <section className="card frise" aria-labelledby={`frise-titre-${uid}`}>
      <div className="frise-entete">
        <h2 id={`frise-titre-${uid}`} className="syn-titre">
          {t('communs.periodesDirozuvare')}
        </h2>
        {loupe && (
          <span className="puce frise-pilule" data-frise="loupe">
            {moisCourt(loupe.a)} → {moisCourt(loupe.b)}
          </span>
        )}
        <ul className="frise-legende" aria-label={t('communs.periodesDirozuvare')}>
          {categories.map((c) => (
            <li key={c}>
              <span className="frise-pastille" style={{ background: couleurCategorie(c) }} aria-hidden="true" />
              {c}
            </li>
          ))}
        </ul>
      </div>
      <svg
        ref={svg}
        viewBox={`0 0 ${FRISE.largeur} ${FRISE.hauteur}`}
        className={'frise-svg' + (mobile ? ' mobile' : '')}
        role={mobile ? 'slider' : 'img'}
        tabIndex={mobile ? 0 : undefined}
        aria-label={mobile ? t('communs.loupeAria') : t('communs.periodesDirozuvare')}
        aria-valuemin={mobile ? bornes.a : undefined}
        aria-valuemax={mobile ? bornes.b : undefined}
        aria-valuenow={mobile ? (loupe ?? loupeDefaut(courant)).a : undefined}
        aria-valuetext={mobile ? `${moisCourt((loupe ?? loupeDefaut(courant)).a)} → ${moisCourt((loupe ?? loupeDefaut(courant)).b)}` : undefined}
        onPointerDown={mobile ? appuyer : undefined}
        onPointerMove={mobile ? bouger : undefined}
        onPointerUp={mobile ? finir : undefined}
        onPointerCancel={mobile ? finir : undefined}
        onLostPointerCapture={mobile ? finir : undefined}
        onKeyDown={mobile ? clavier : undefined}
      >
        <defs>
          {categories.map((c, k) => {
            const coul = couleurCategorie(c);
            return (
              <linearGradient key={c} id={`frise-g${k}-${uid}`} x1="0" y1="0" x2="0" y2="1">
                <stop offset="0" stopColor={melanger(coul, '#ffffff', 0.38)} />
                <stop offset="0.55" stopColor={coul} />
                <stop offset="1" stopColor={melanger(coul, '#1e293b', 0.18)} />
              </linearGradient>
            );
          })}
        </defs>
        <rect x={FRISE.x0} y={FRISE.y} width={FRISE.x1 - FRISE.x0} height={FRISE.h} rx={7} fill="rgba(34,52,84,.06)" />
        {focus && <Bande de={focus.a} a={focus.b} plage={plage} fond="rgba(46,95,196,.10)" trait="rgba(46,95,196,.42)" nom="annee" />}
        {blocs.map((b, k) => (
          <g key={k} data-frise="bloc" data-cat={b.cat}>
            <rect
              x={b.x}
              y={FRISE.y}
              width={Math.max(0, b.largeur)}
              height={FRISE.h}
              rx={7}
              fill={b.pause ? 'rgba(174,185,204,.45)' : `url(#frise-g${categories.indexOf(b.cat)}-${uid})`}
            />
            {b.texte && (
              <text x={b.x + b.largeur / 2} y={FRISE.y + 17} textAnchor="middle" className="frise-texte-bloc" fill={b.pause ? '#334155' : '#fff'}>
                {b.pause ? t('communs.pause') : b.cat}
              </text>
            )}
          </g>
        ))}
        {curseur && <Bande de={curseur.d} a={curseur.f} plage={plage} fond="rgba(200,75,75,.14)" trait="rgba(200,75,75,.5)" nom="fenetre" />}
        {marquesFrise(plage).map((m) => (
          <g key={m.m}>
            <line x1={m.x} x2={m.x} y1={FRISE.y + FRISE.h} y2={FRISE.y + FRISE.h + (m.genre === 'annee' ? 6 : 3)} stroke="#64748b" />
            <text x={m.x + 2} y={FRISE.y + FRISE.h + 14} className="frise-graduation">
              {m.genre === 'annee' ? Math.floor(m.m / 12) : String(noms[m.m % 12] ?? '').slice(0, 3)}
            </text>
          </g>
        ))}
        {dans(courant) && (
          <g data-frise="aujourdhui">
            <line x1={x(courant + 0.5)} x2={x(courant + 0.5)} y1={14} y2={FRISE.y + FRISE.h + 2} stroke="#2E5FC4" strokeDasharray="3 2" />
            <circle cx={x(courant + 0.5)} cy={14} r={3} fill="#2E5FC4" />
            <text x={x(courant + 0.5)} y={9} textAnchor="middle" className="frise-graduation">
              {t('communs.aujourdhui')}
            </text>
          </g>
        )}
        {loupe && (
          <g data-frise="cadre-loupe">
            <rect
              x={x(loupe.a)}
              y={FRISE.y - 6}
              width={Math.max(0, x(loupe.b + 1) - x(loupe.a))}
              height={FRISE.h + 12}
              rx={6}
              fill="rgba(255,255,255,.28)"
              stroke="#2E5FC4"
              strokeWidth={1.6}
            />
            {[loupe.a, loupe.b + 1].map((m) => (
              <rect key={m} x={x(m) - 3} y={FRISE.y + 3} width={6} height={FRISE.h - 6} rx={3} fill="#2E5FC4" stroke="#fff" />
            ))}
          </g>
        )}
      </svg>
      <div className="frise-pied">
        <span>{libelleMoisLong(plage.a, noms, 4)}</span>
        {curseur ? (
          <span className="frise-fenetre" style={{ color: '#B23B3B' }}>
            {t('communs.fenetre12', { a: moisCourt(curseur.d), b: moisCourt(curseur.f) })}
          </span>
        ) : loupe ? (
          <span>{t('communs.promenezLoupe')}</span>
        ) : (
          <span />
        )}
        <span>{libelleMoisLong(plage.b, noms, 4)}</span>
      </div>
    </section>
  );
}

/** A highlighted span of months (the year in focus, the rolling window), cut to the months shown. */
function Bande({ de, a, plage, fond, trait, nom }: { de: number; a: number; plage: Intervalle; fond: string; trait: string; nom: string }) {
  if (a < plage.a || de > plage.b) return null;
  const x0 = xFrise(Math.max(de, plage.a), plage);
  const x1 = xFrise(Math.min(a, plage.b) + 1, plage);
  return <rect data-frise={nom} x={x0} y={FRISE.y - 4} width={Math.max(0, x1 - x0)} height={FRISE.h + 8} rx={5} fill={fond} stroke={trait} />;
}

export interface ProprietesTableauPeriodes {
  periodes: readonly SousPeriode[] | null | undefined;
  libelle?: (p: SousPeriode, n: number) => string;
  regime?: string;
}

export function TableauPeriodes({ periodes, libelle, regime = '' }: ProprietesTableauPeriodes) {
  const { t } = useLangue();
  if (!periodes || !periodes.length) return null;
  return (
    <div className="syn-periodes" data-bloc="periodes">
      <h3 className="syn-sous-titre">
        {t('communs.detailParPeriodeTitre')}{' '}
        <span className="tip" data-tip={t('tip.periode')} tabIndex={0} role="img" aria-label={t('tip.periode')}>
          ⓘ
        </span>
      </h3>
      <p className="hint">{t('communs.detailParPeriodeExpl')}</p>
      <div className="syn-defile">
        <table className="syn-table">
          <thead>
            <tr>
              <th scope="col">{t('communs.thPeriode')}</th>
              <th scope="col">{t('communs.thPlafondProrate')}</th>
              <th scope="col">{tRegime(regime, 'communs.thCompteCPAM')}</th>
              <th scope="col">%</th>
              <th scope="col">{t('communs.thStatut')}</th>
            </tr>
          </thead>
          <tbody>
            {periodes.map((p, k) => {
              const statut = p.statut || 'ok';
              return (
                <tr key={k}>
                  <td>{libelle ? libelle(p, k + 1) : t('communs.periodeN', { n: k + 1 })}</td>
                  <td className="mono">{formatEuros(p.plafond)}</td>
                  <td className="mono">{formatEuros(p.cumul)}</td>
                  <td className="mono">{Number.isFinite(p.pct) ? nombreFr(p.pct, 0) + '%' : '—'}</td>
                  <td>
                    <span
                      className="puce"
                      style={{ background: fondPillStatut(statut), color: couleurTexteStatut(statut) }}
                      title={tRegime(regime, `tip.statut_${statut}`)}
                    >
                      {t(`lbl.${statut}`)}
                    </span>
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      </div>
    </div>
  );
}

/** The names the period components are known by elsewhere. */
export const frisePeriodes = FrisePeriodes;
export const tableauPeriodes = TableauPeriodes;
