// The twelve-month rolling view: at each month, the income counted over the
// twelve months ending there against the ceiling in force, drawn over a
// movable window of months with the categories behind it, and a simulation of
// future incomes that is never stored. Geometry: ./geometrie.ts.
import { useEffect, useId, useMemo, useRef, useState, type KeyboardEvent, type PointerEvent } from 'react';
import { libelleRegimeActivite, moisNoms, tRegime, useLangue } from '../../i18n';
import {
  CLE_AUTRE,
  REGIME_ACTIVITE_DEFAUT,
  bilanGlissant,
  categorieAuMois,
  couleurTexteStatut,
  estIeg,
  formatEuros,
  indexCourant,
  montantBrut,
  montantNet,
  nombreFr,
  parseMontant,
  regimesActivite,
  sourcesRevenus,
  tauxDuRegime,
  type PointCourbe,
} from '../../model';
import { Icone } from '../../shell/icones';
import { AvisRegime } from '../regime/Regime';
import { TableauPeriodes } from './Frise';
import {
  GRAPHE,
  bornesGlissant,
  couleurCategorie,
  couleurPoint,
  decalageGlisser,
  fenetreDefaut,
  finTraitPlein,
  libelleMoisCourt,
  lignesGrille,
  pasEtiquettes,
  picAVenir,
  positionProche,
  serrerFenetre,
  sommetEchelle,
  xPosition,
  yMontant,
  SANS_INVALIDITE,
  type Intervalle,
} from './geometrie';

/* eslint-disable @typescript-eslint/no-explicit-any */

export interface RevenuSimule {
  offset: number;
  montant: number;
  type: string;
  regime?: string;
  alias?: string;
  couleur?: string;
  autreCompte?: boolean;
  autreLabel?: string;
}

export interface ProprietesVueGlissante {
  journal: readonly any[];
  profil: Record<string, any>;
  simulations: readonly RevenuSimule[];
  setSimulations: (f: (l: RevenuSimule[]) => RevenuSimule[]) => void;
  setCurseur: (c: { d: number; f: number } | null) => void;
  fenetre: Intervalle | null;
  setFenetre: (f: Intervalle | null) => void;
}

/** The simulated incomes as journal entries of their months. */
export function ecrituresHypothetiques(simulations: readonly RevenuSimule[], today: number): Record<string, unknown>[] {
  return simulations.map((s, i) => {
    const idx = today + s.offset;
    const e: Record<string, unknown> = {
      id: 'h' + i,
      sourceKey: s.type,
      montantBrut: s.montant,
      mois: ((idx % 12) + 12) % 12,
      annee: Math.floor(idx / 12),
      _hypo: true,
    };
    if (s.regime !== undefined) e.regime = s.regime;
    if (s.autreCompte !== undefined) e.autreCompte = s.autreCompte;
    if (s.autreLabel !== undefined) e.autreLabel = s.autreLabel;
    return e;
  });
}

/** The sources offered by the simulation, the profile's own first, "autre" last. */
export function ordreSources(profil: Record<string, any>): string[] {
  const tete: string[] = [];
  if (profil.srcSalaire) tete.push('salaire');
  if (profil.srcInterim) tete.push('interim');
  tete.push('pension');
  if (profil.srcIndep) tete.push('activite');
  if (profil.srcChomage) tete.push('chomage');
  if (profil.srcPrevoyance) tete.push(profil.prevoyanceType === 'rente' ? 'rente_prev' : 'ij_prev');
  if (profil.srcAAH) tete.push('aah');
  const reste = sourcesRevenus.map((s) => s.cle).filter((c) => !tete.includes(c) && c !== CLE_AUTRE);
  return [...tete, ...reste, CLE_AUTRE];
}

const DESSIN_L = GRAPHE.largeur;
const DESSIN_H = GRAPHE.hauteur;

export function VueGlissante({ journal, profil, simulations, setSimulations, setCurseur, fenetre, setFenetre }: ProprietesVueGlissante) {
  const { t } = useLangue();
  const uid = useId().replace(/[^a-zA-Z0-9_-]/g, '');
  const regime = String(profil.regimeSocial ?? '');
  const tr = (cle: string, v?: Record<string, string | number>) => tRegime(regime, cle, v);
  const noms = moisNoms();
  const today = indexCourant();
  const lib = (m: number) => libelleMoisCourt(m, noms);

  const hypo = useMemo(() => ecrituresHypothetiques(simulations, today), [simulations, today]);
  const tout = useMemo(() => (hypo.length ? [...journal, ...hypo] : journal), [journal, hypo]);
  const res = useMemo(() => bilanGlissant(tout, profil as never), [tout, profil]);

  const bornes = bornesGlissant(profil, today);
  const fen = fenetre ? serrerFenetre(fenetre, bornes) : fenetreDefaut(today);
  useEffect(() => {
    if (fenetre && (fen.a !== fenetre.a || fen.b !== fenetre.b)) setFenetre(fen);
  }, [fenetre, fen.a, fen.b, setFenetre]);

  const positions = fen.b - fen.a + 1;
  const points = useMemo(() => {
    const m = new Map<number, PointCourbe>();
    for (const p of res.courbe) m.set(p.finIdx, p);
    return m;
  }, [res]);
  const mois = Array.from({ length: positions }, (_, i) => fen.a + i);
  const seuilDe = (m: number) => {
    const p = points.get(m);
    return p && p.seuilAn !== undefined ? p.seuilAn : res.seuil;
  };
  const seuils = mois.map(seuilDe);
  const totaux = mois.map((m) => points.get(m)?.total ?? NaN);
  const sommet = sommetEchelle(res.seuil, seuils, totaux.filter(Number.isFinite));
  const X = (i: number) => xPosition(i, positions);
  const Y = (v: number) => yMontant(v, sommet);
  const demi = positions > 1 ? (X(1) - X(0)) / 2 : 0;
  const gaucheBande = (i: number) => (i === 0 ? GRAPHE.gauche : X(i) - demi);
  const droiteBande = (i: number) => (i === positions - 1 ? DESSIN_L - GRAPHE.droite : X(i) + demi);

  // ---- pointer and keys
  const zone = useRef<HTMLDivElement>(null);
  const glisse = useRef<{ x: number; a: number } | null>(null);
  const [survol, setSurvol] = useState<number | null>(null);
  const largeurDessinee = () => zone.current?.querySelector('svg')?.getBoundingClientRect().width ?? 0;
  const deplacerVers = (a: number) => setFenetre(serrerFenetre({ a, b: a + positions - 1 }, bornes));
  const appuyer = (e: PointerEvent<HTMLDivElement>) => {
    glisse.current = { x: e.clientX, a: fen.a };
    try {
      e.currentTarget.setPointerCapture(e.pointerId);
    } catch {
      /* capture is a comfort */
    }
    setSurvol(null);
    setCurseur(null);
  };
  const bouger = (e: PointerEvent<HTMLDivElement>) => {
    const g = glisse.current;
    if (g) {
      const d = decalageGlisser(e.clientX - g.x, largeurDessinee(), positions);
      const a = g.a + d;
      if (a !== fen.a) deplacerVers(a);
      return;
    }
    const svg = zone.current?.querySelector('svg');
    const r = svg?.getBoundingClientRect();
    if (!r || !r.width) return;
    const i = positionProche(((e.clientX - r.left) / r.width) * DESSIN_L, positions);
    if (i !== survol) {
      setSurvol(i);
      setCurseur({ d: fen.a + i - 11, f: fen.a + i });
    }
  };
  const lacher = () => {
    glisse.current = null;
  };
  const quitter = () => {
    glisse.current = null;
    setSurvol(null);
    setCurseur(null);
  };
  const clavier = (e: KeyboardEvent<HTMLDivElement>) => {
    const pas = { ArrowLeft: -1, ArrowRight: 1, PageUp: -12, PageDown: 12 }[e.key];
    if (e.key === 'Home') {
      e.preventDefault();
      recentrer();
      return;
    }
    if (!pas) return;
    e.preventDefault();
    const avant = fen.a;
    deplacerVers(fen.a + pas);
    if (survol !== null) {
      const a = serrerFenetre({ a: avant + pas, b: avant + pas + positions - 1 }, bornes).a;
      setCurseur({ d: a + survol - 11, f: a + survol });
    }
  };
  // Reached by the keyboard, the chart shows the box of today's month (else its
  // last one), as a pointer over it would; the arrows then move the window under it.
  const focusClavier = (e: { currentTarget: HTMLElement }) => {
    let visible = false;
    try {
      visible = e.currentTarget.matches(':focus-visible');
    } catch {
      /* an engine without the selector shows nothing more */
    }
    if (!visible) return;
    const i = today >= fen.a && today <= fen.b ? today - fen.a : positions - 1;
    setSurvol(i);
    setCurseur({ d: fen.a + i - 11, f: fen.a + i });
  };
  const recentrer = () => {
    setFenetre(null);
    setSurvol(null);
    setCurseur(null);
  };

  // ---- reference point, status and peak
  const ref = points.get(res.finIdx) ?? points.get(today) ?? { finIdx: today, total: res.total, pct: res.pct };
  const pic = res.seuil > 0 ? picAVenir(res.courbe, today) : null;
  const finPlein = finTraitPlein(fen, today);
  const avecPeriodes = Array.isArray(profil.situationPeriodes) && profil.situationPeriodes.length > 0;
  const cats = avecPeriodes ? mois.map((m) => categorieAuMois(profil as never, Math.floor(m / 12), m % 12) ?? null) : [];
  const plafondQuelque = seuils.some((s) => s > 0);
  const dernierSeuil = seuils[seuils.length - 1];

  // The curve in runs of consecutive months that have a point.
  const troncons: { i: number; v: number }[][] = [];
  let courant: { i: number; v: number }[] = [];
  mois.forEach((m, i) => {
    const p = points.get(m);
    if (p) courant.push({ i, v: p.total });
    else if (courant.length) {
      troncons.push(courant);
      courant = [];
    }
  });
  if (courant.length) troncons.push(courant);
  const chemin = (pts: { i: number; v: number }[]) => pts.map((p, k) => `${k ? 'L' : 'M'}${X(p.i).toFixed(2)},${Y(p.v).toFixed(2)}`).join(' ');
  const plein = troncons.map((tr) => tr.filter((p) => p.i <= finPlein)).filter((tr) => tr.length > 1);
  const tirets = troncons.map((tr) => tr.filter((p) => p.i >= finPlein)).filter((tr) => tr.length > 1);
  const aire = (pts: { i: number; v: number }[]) =>
    `${chemin(pts)} L${X(pts[pts.length - 1].i).toFixed(2)},${GRAPHE.base} L${X(pts[0].i).toFixed(2)},${GRAPHE.base} Z`;

  // Step line of the ceiling: one segment per month between the midpoints.
  const marches = mois
    .map((_, i) => (seuils[i] > 0 ? `M${gaucheBande(i).toFixed(2)},${Y(seuils[i]).toFixed(2)} H${droiteBande(i).toFixed(2)}` : ''))
    .join(' ');
  const zoneRouge = mois
    .map((_, i) =>
      seuils[i] > 0
        ? `M${gaucheBande(i).toFixed(2)},${GRAPHE.haut - 4} H${droiteBande(i).toFixed(2)} V${Y(seuils[i]).toFixed(2)} H${gaucheBande(i).toFixed(2)} Z`
        : '',
    )
    .join(' ');

  // Ribbons of consecutive months of the same category, under the baseline.
  const rubans: { de: number; a: number; cat: string }[] = [];
  cats.forEach((c, i) => {
    if (!c) return;
    const dernier = rubans[rubans.length - 1];
    if (dernier && dernier.cat === c && dernier.a === i - 1) dernier.a = i;
    else rubans.push({ de: i, a: i, cat: c });
  });

  const descPic = pic
    ? pic.pct > 100
      ? t('glis.depasseVers', { x: lib(pic.finIdx), pct: nombreFr(pic.pct, 0) })
      : t('glis.picProjete', { x: lib(pic.finIdx), pct: nombreFr(pic.pct, 0) })
    : '';
  const description = t('glis.descriptionGraphique', {
    de: lib(fen.a),
    a: lib(fen.b),
    total: formatEuros(ref.total),
    plafond: res.seuil > 0 ? t('glis.descriptionPlafond', { plafond: formatEuros(res.seuil) }) : '',
    pic: descPic,
  });

  const survolPoint = survol !== null ? points.get(fen.a + survol) : undefined;
  const statutTexte = couleurTexteStatut(res.statut);

  return (
    <div className="glis">
      <AvisRegime profil={profil} />
      <section className="card glis-carte" aria-labelledby={`glis-titre-${uid}`}>
        <div className="syn-entete">
          <h2 id={`glis-titre-${uid}`} className="syn-titre">
            Glissant sur 12 mois{' '}
            <span className="puce glis-ref">
              réf. {noms[today % 12]} {Math.floor(today / 12)}
            </span>
          </h2>
          <span style={{ color: statutTexte }} data-chiffre="statut-glissant">
            {res.parPeriode ? (
              <span title={t('tip.periode')}>{t('dash.plafondVariable')}</span>
            ) : res.seuil > 0 ? (
              <span title={tr(`tip.statut_${res.statut}`)}>
                {t(`lbl.${res.statut}`)} · {nombreFr(ref.pct, 0)}%
              </span>
            ) : (
              t('dash.plafondNonSaisi')
            )}
          </span>
        </div>
        <p>
          {t('glis.cumulDouze')}{' '}
          <strong className="mono" data-chiffre="total-glissant">
            {formatEuros(ref.total)}
          </strong>
          {res.seuil > 0 ? ' / ' + formatEuros(res.seuil) : ''}.
        </p>
        <p className="hint">{t('glis.estimationIndicative')}</p>
        {estIeg(profil as never) && <p className="glis-ieg">ℹ️ {t('glis.iegIndicatif')}</p>}
        <p className="hint">{t('glis.glissezGraphique')}</p>

        <p id={`glis-desc-${uid}`} className="sr-only">
          {description}
        </p>
        {/* The months of the window as a table, for screen readers: what the hover box shows. */}
        <table className="sr-only" data-glis="table">
          <caption>{t('glis.cumul12')}</caption>
          <thead>
            <tr>
              <th scope="col">{t('syn.thMois')}</th>
              <th scope="col">{t('glis.cumul12')}</th>
              <th scope="col">%</th>
            </tr>
          </thead>
          <tbody>
            {mois.map((m) => {
              const p = points.get(m);
              return (
                <tr key={m}>
                  <th scope="row">{lib(m)}</th>
                  <td>{p ? formatEuros(p.total) : t('glis.pasEncoreDonnees')}</td>
                  <td>{p && res.seuil > 0 ? nombreFr(p.pct, 0) + '%' : '—'}</td>
                </tr>
              );
            })}
          </tbody>
        </table>
        <div className="glis-cadre-zone">
          <div
            ref={zone}
            className="glis-zone"
            tabIndex={0}
            role="slider"
            aria-label={t('glis.fenetreAria')}
            aria-describedby={`glis-desc-${uid}`}
            aria-valuemin={bornes.a}
            aria-valuemax={bornes.b - (positions - 1)}
            aria-valuenow={fen.a}
            aria-valuetext={`${lib(fen.a)} → ${lib(fen.b)}`}
            onPointerDown={appuyer}
            onPointerMove={bouger}
            onPointerUp={lacher}
            onPointerCancel={lacher}
            onLostPointerCapture={lacher}
            onPointerLeave={quitter}
            onFocus={focusClavier}
            onBlur={quitter}
            onKeyDown={clavier}
          >
            <svg viewBox={`0 0 ${DESSIN_L} ${DESSIN_H}`} aria-hidden="true" className="glis-svg">
              <defs>
                <pattern id={`glis-hachure-${uid}`} width={8} height={8} patternUnits="userSpaceOnUse" patternTransform="rotate(45)">
                  <rect width={8} height={8} fill="#AEB9CC" opacity={0.16} />
                  <line x1={0} y1={0} x2={0} y2={8} stroke="#8B98AF" strokeWidth={2.4} opacity={0.34} />
                </pattern>
                <linearGradient id={`glis-rouge-${uid}`} x1="0" y1="0" x2="0" y2="1">
                  <stop offset="0" stopColor="#D65A5A" stopOpacity={0.16} />
                  <stop offset="1" stopColor="#D65A5A" stopOpacity={0.03} />
                </linearGradient>
                <linearGradient id={`glis-bleu-${uid}`} x1="0" y1="0" x2="0" y2="1">
                  <stop offset="0" stopColor="#2E5FC4" stopOpacity={0.26} />
                  <stop offset="1" stopColor="#2E5FC4" stopOpacity={0.02} />
                </linearGradient>
                <radialGradient id={`glis-auj-${uid}`}>
                  <stop offset="0" stopColor="#9FC0F0" />
                  <stop offset="1" stopColor="#2E5FC4" />
                </radialGradient>
              </defs>

              {/* 1. categories behind the chart */}
              {cats.map((c, i) =>
                c ? (
                  <rect
                    key={`b${i}`}
                    data-glis="bande"
                    x={gaucheBande(i)}
                    y={GRAPHE.haut}
                    width={Math.max(0, droiteBande(i) - gaucheBande(i))}
                    height={GRAPHE.base - GRAPHE.haut}
                    fill={c === SANS_INVALIDITE ? `url(#glis-hachure-${uid})` : couleurCategorie(c)}
                    opacity={c === SANS_INVALIDITE ? 1 : 0.07}
                  />
                ) : null,
              )}
              {cats.map((c, i) =>
                i > 0 && c !== cats[i - 1] ? (
                  <g key={`c${i}`}>
                    <line x1={gaucheBande(i)} x2={gaucheBande(i)} y1={GRAPHE.haut} y2={GRAPHE.base} stroke="#64748b" opacity={0.4} />
                    <circle
                      cx={gaucheBande(i)}
                      cy={GRAPHE.haut}
                      r={3}
                      fill={!c || c === SANS_INVALIDITE ? '#AEB9CC' : couleurCategorie(c)}
                      stroke="#fff"
                    />
                  </g>
                ) : null,
              )}
              {rubans.map((r, k) => {
                const x0 = gaucheBande(r.de);
                const l = Math.max(2, droiteBande(r.a) - x0);
                return (
                  <g key={`r${k}`} data-glis="ruban">
                    <rect
                      x={x0}
                      y={GRAPHE.base + 3}
                      width={l}
                      height={8}
                      rx={4}
                      fill={r.cat === SANS_INVALIDITE ? 'rgba(139,152,175,.55)' : couleurCategorie(r.cat)}
                    />
                    {r.cat !== SANS_INVALIDITE && <rect x={x0 + 2} y={GRAPHE.base + 4} width={Math.max(0, l - 4)} height={1} fill="#fff" opacity={0.6} />}
                  </g>
                );
              })}

              {/* 2. grid */}
              {lignesGrille(sommet).map((g) => (
                <g key={g.v}>
                  <line x1={GRAPHE.gauche} x2={DESSIN_L - GRAPHE.droite} y1={g.y} y2={g.y} stroke="rgba(34,52,84,.10)" />
                  <text x={GRAPHE.gauche + 2} y={g.y - 2} className="glis-grille">
                    {g.texte}
                  </text>
                </g>
              ))}

              {/* 3. ceiling */}
              {plafondQuelque && (
                <g data-glis="plafond">
                  <path d={zoneRouge} fill={`url(#glis-rouge-${uid})`} />
                  <path d={marches} stroke="#fff" strokeWidth={1} opacity={0.8} fill="none" transform="translate(0,-1.2)" />
                  <path d={marches} stroke="#C84B4B" strokeWidth={1.1} fill="none" />
                  {dernierSeuil > 0 && (
                    <g transform={`translate(${DESSIN_L - GRAPHE.droite - 112},${Math.max(GRAPHE.haut, Y(dernierSeuil) - 20)})`}>
                      <rect width={110} height={16} rx={8} fill="#fff" />
                      <text x={55} y={11.5} textAnchor="middle" className="glis-etiquette-plafond">
                        {t('glis.plafondMot')} {formatEuros(dernierSeuil)}
                      </text>
                    </g>
                  )}
                </g>
              )}

              {/* 4. running total */}
              {plein.map((p, k) => (
                <path key={`a${k}`} d={aire(p)} fill={`url(#glis-bleu-${uid})`} />
              ))}
              {tirets.map((p, k) => (
                <path key={`at${k}`} d={aire(p)} fill={`url(#glis-bleu-${uid})`} opacity={0.6} />
              ))}
              {plein.map((p, k) => (
                <g key={`l${k}`} data-glis="courbe">
                  <path d={chemin(p)} stroke="#2E5FC4" strokeWidth={5} opacity={0.22} fill="none" />
                  <path d={chemin(p)} stroke="#2E5FC4" strokeWidth={2.4} fill="none" strokeLinejoin="round" />
                </g>
              ))}
              {tirets.map((p, k) => (
                <path key={`t${k}`} data-glis="courbe-future" d={chemin(p)} stroke="#2E5FC4" strokeWidth={2.1} opacity={0.8} strokeDasharray="5 4" fill="none" />
              ))}

              {/* 5. today */}
              {today >= fen.a && today <= fen.b && (
                <g data-glis="aujourdhui">
                  <rect x={X(today - fen.a) - 7} y={GRAPHE.haut} width={14} height={GRAPHE.base - GRAPHE.haut} rx={7} fill="rgba(46,95,196,.06)" />
                  <line
                    x1={X(today - fen.a)}
                    x2={X(today - fen.a)}
                    y1={GRAPHE.haut}
                    y2={GRAPHE.base}
                    stroke="var(--ink, #101B2D)"
                    opacity={0.5}
                    strokeDasharray="2 3"
                  />
                  <text
                  x={X(today - fen.a)}
                  y={GRAPHE.haut - 4}
                  textAnchor={today - fen.a < 2 ? 'start' : today - fen.a > positions - 3 ? 'end' : 'middle'}
                  className="glis-grille"
                >
                    {t('communs.aujourdhui')}
                  </text>
                </g>
              )}

              {/* 6. dots */}
              {mois.map((m, i) => {
                const p = points.get(m);
                if (!p) return null;
                return m === today ? (
                  <circle key={`p${i}`} data-glis="point-auj" cx={X(i)} cy={Y(p.total)} r={5} fill={`url(#glis-auj-${uid})`} stroke="#fff" strokeWidth={1.5} />
                ) : (
                  <circle key={`p${i}`} data-glis="point" data-couleur={couleurPoint(p.total, seuils[i])} cx={X(i)} cy={Y(p.total)} r={2.4} fill={couleurPoint(p.total, seuils[i])} />
                );
              })}

              {/* month labels */}
              {mois.map((m, i) =>
                i % pasEtiquettes(positions) === 0 ? (
                  <text
                  key={`m${i}`}
                  x={X(i)}
                  y={DESSIN_H - 7}
                  textAnchor={i === 0 ? 'start' : i === positions - 1 ? 'end' : 'middle'}
                  className="glis-mois"
                >
                    {lib(m)}
                  </text>
                ) : null,
              )}

              {/* 7. simulation stamp */}
              {simulations.length > 0 && (
                <g data-glis="tampon" opacity={0.34} pointerEvents="none" transform={`translate(${DESSIN_L / 2},${(GRAPHE.haut + GRAPHE.base) / 2}) rotate(-11)`}>
                  <rect x={-118} y={-26} width={236} height={52} rx={10} fill="none" stroke="#2E5FC4" strokeWidth={2} />
                  <rect x={-112} y={-20} width={224} height={40} rx={7} fill="none" stroke="#2E5FC4" strokeWidth={1} />
                  <text y={-6} textAnchor="middle" className="glis-tampon-petit" fill="#2E5FC4">
                    {t('glis.projectionNonEnr')}
                  </text>
                  <text y={14} textAnchor="middle" className="glis-tampon" fill="#2E5FC4">
                    SIMULATION
                  </text>
                </g>
              )}

              {/* 8. hover */}
              {survol !== null && (
                <Survol
                  x={X(survol)}
                  y={survolPoint ? Y(survolPoint.total) : null}
                  mois={fen.a + survol}
                  point={survolPoint}
                  seuil={seuils[survol]}
                  detail={positions <= 25 ? detailMois(tout, fen.a + survol) : null}
                  lib={lib}
                />
              )}
            </svg>
          </div>
          <button type="button" className="btn sm glis-recentrer" title={t('glis.recentrerTip')} onClick={recentrer}>
            {t('glis.recentrer')}
          </button>
        </div>

        {res.seuil > 0 && pic && (
          <p className="glis-pic" data-chiffre="pic" style={pic.pct > 100 ? { color: '#dc2626' } : undefined}>
            {pic.pct > 100 && <Icone nom="attention" taille={16} />} {descPic}
          </p>
        )}
        {res.parPeriode && (
          <TableauPeriodes periodes={res.periodes} regime={regime} libelle={(p) => `${lib(p.debutIdx)} → ${lib(p.finIdx)}`} />
        )}

        <Simulation profil={profil} simulations={simulations} setSimulations={setSimulations} today={today} lib={lib} />
      </section>
    </div>
  );
}

function detailMois(journal: readonly any[], m: number): { brut: number; net: number | null } | null {
  const annee = Math.floor(m / 12);
  const mo = m % 12;
  let brut = 0;
  let net = 0;
  let avecNet = false;
  let n = 0;
  for (const e of journal) {
    if (!e || Number(e.mois) !== mo || Number(e.annee) !== annee) continue;
    n++;
    brut += montantBrut(e);
    const v = parseMontant(montantNet(e));
    if (Number.isFinite(v)) {
      avecNet = true;
      net += v;
    }
  }
  return n ? { brut, net: avecNet ? net : null } : null;
}

function Survol(p: {
  x: number;
  y: number | null;
  mois: number;
  point: PointCourbe | undefined;
  seuil: number;
  detail: { brut: number; net: number | null } | null;
  lib: (m: number) => string;
}) {
  const { t } = useLangue();
  if (!p.point) {
    const l = 120;
    const bx = Math.min(Math.max(p.x - l / 2, GRAPHE.gauche), DESSIN_L - GRAPHE.droite - l);
    return (
      <g pointerEvents="none" data-glis="survol">
        <line x1={p.x} x2={p.x} y1={GRAPHE.haut} y2={GRAPHE.base} stroke="#64748b" opacity={0.35} strokeDasharray="3 3" />
        <rect x={bx} y={GRAPHE.haut} width={l} height={34} rx={6} fill="#fff" stroke="rgba(34,52,84,.2)" />
        <text x={bx + 8} y={GRAPHE.haut + 14} className="glis-bulle-titre">
          {p.lib(p.mois)}
        </text>
        <text x={bx + 8} y={GRAPHE.haut + 27} className="glis-bulle">
          {t('glis.pasEncoreDonnees')}
        </text>
      </g>
    );
  }
  const troisieme = p.detail !== null;
  const l = troisieme ? 150 : 120;
  const h = troisieme ? 50 : 34;
  const bx = Math.min(Math.max(p.x - l / 2, GRAPHE.gauche), DESSIN_L - GRAPHE.droite - l);
  return (
    <g pointerEvents="none" data-glis="survol">
      <line x1={p.x} x2={p.x} y1={GRAPHE.haut} y2={GRAPHE.base} stroke="#101B2D" opacity={0.5} strokeDasharray="3 3" />
      {p.y !== null && <circle cx={p.x} cy={p.y} r={4.5} fill="#101B2D" />}
      <rect x={bx} y={GRAPHE.haut} width={l} height={h} rx={6} fill="#fff" stroke="rgba(34,52,84,.2)" />
      <text x={bx + 8} y={GRAPHE.haut + 14} className="glis-bulle-titre">
        {p.lib(p.mois)} · {t('glis.cumul12')}
      </text>
      <text x={bx + 8} y={GRAPHE.haut + 28} className="glis-bulle">
        {formatEuros(p.point.total)}
        {p.seuil > 0 ? ` · ${nombreFr(p.point.pct, 0)}%` : ''}
      </text>
      {p.detail && (
        <text x={bx + 8} y={GRAPHE.haut + 42} className="glis-bulle">
          {t('glis.ceMois')} {formatEuros(p.detail.brut)} {t('glis.brutMot')}
          {p.detail.net !== null ? ` · ${formatEuros(p.detail.net)} ${t('glis.netMot')}` : ''}
        </text>
      )}
    </g>
  );
}

function Simulation({
  profil,
  simulations,
  setSimulations,
  today,
  lib,
}: {
  profil: Record<string, any>;
  simulations: readonly RevenuSimule[];
  setSimulations: ProprietesVueGlissante['setSimulations'];
  today: number;
  lib: (m: number) => string;
}) {
  const { t } = useLangue();
  const regime = String(profil.regimeSocial ?? '');
  const uid = useId().replace(/[^a-zA-Z0-9_-]/g, '');
  const [offset, setOffset] = useState(0);
  const [type, setType] = useState('salaire');
  const activites: any[] = Array.isArray(profil.activites) ? profil.activites : [];
  const [activite, setActivite] = useState(0);
  const [regimeActivite, setRegimeActivite] = useState(REGIME_ACTIVITE_DEFAUT);
  const [autreNom, setAutreNom] = useState('');
  const [autreCompte, setAutreCompte] = useState(true);
  const [montant, setMontant] = useState('');
  const sources = ordreSources(profil);
  const taux = (r: unknown) => Math.round(tauxDuRegime(r) * 100);

  const ajouter = () => {
    const v = parseMontant(montant.replace(/\s/g, ''));
    if (!(v > 0)) return;
    const s: RevenuSimule = { offset, montant: v, type };
    if (type === 'activite') {
      const a = activites[activite];
      if (a) {
        s.regime = String(a.regime ?? REGIME_ACTIVITE_DEFAUT);
        if (a.alias) s.alias = String(a.alias);
        if (a.couleur) s.couleur = String(a.couleur);
      } else s.regime = regimeActivite;
    }
    if (type === CLE_AUTRE) {
      s.autreCompte = autreCompte;
      s.autreLabel = autreNom.trim() || t('sai.recapAutre');
    }
    setSimulations((l) => [...l, s]);
    setMontant('');
  };
  const nomSource = (s: RevenuSimule) => s.alias || (s.type === CLE_AUTRE ? s.autreLabel : '') || t(`src.${s.type}`);

  return (
    <div className="glis-simulation sans-impression" data-bloc="simulation">
      <h3 className="syn-sous-titre">{t('glis.simulerRevenu')}</h3>
      <div className="glis-controles">
        <select aria-label={t('glis.simulerRevenu')} value={offset} onChange={(e) => setOffset(Number(e.target.value))}>
          {Array.from({ length: 13 }, (_, n) => (
            <option key={n} value={n}>
              {n === 0 ? t('glis.ceMoisCi') : t('glis.dansMois', { m: n })}
            </option>
          ))}
        </select>
        <select aria-label={t('syn.thSource')} value={type} onChange={(e) => setType(e.target.value)} data-champ="source">
          {sources.map((c) => (
            <option key={c} value={c}>
              {c === CLE_AUTRE ? t('glis.autreDots') : t(`src.${c}`)}
            </option>
          ))}
        </select>
        {type === 'activite' &&
          (activites.length ? (
            <select aria-label={t('glis.activiteMot')} value={activite} onChange={(e) => setActivite(Number(e.target.value))}>
              {activites.map((a, k) => (
                <option key={k} value={k}>
                  {(a.alias || t('glis.activiteMot')) + ' — ' + t('glis.abattement') + ' ' + taux(a.regime) + ' %'}
                </option>
              ))}
            </select>
          ) : (
            <select aria-label={t('glis.activiteMot')} value={regimeActivite} onChange={(e) => setRegimeActivite(e.target.value)}>
              {regimesActivite.map((r) => (
                <option key={r} value={r}>
                  {libelleRegimeActivite(r) + ' — ' + t('glis.abattement') + ' ' + taux(r) + ' %'}
                </option>
              ))}
            </select>
          ))}
        {type === CLE_AUTRE && (
          <>
            <input
              type="text"
              aria-label={t('sai.fldNomRevenu')}
              placeholder={t('sai.fldNomRevenu')}
              value={autreNom}
              onChange={(e) => setAutreNom(e.target.value)}
            />
            <label className="glis-case">
              <input type="checkbox" checked={autreCompte} onChange={(e) => setAutreCompte(e.target.checked)} /> {tRegime(regime, 'glis.compteCPAM')}
            </label>
          </>
        )}
        <label htmlFor={`glis-montant-${uid}`}>{t('glis.jeGagne')}</label>
        <input
          id={`glis-montant-${uid}`}
          type="text"
          inputMode="decimal"
          placeholder={t('glis.phMontant')}
          value={montant}
          onChange={(e) => setMontant(e.target.value)}
          onKeyDown={(e) => {
            if (e.key === 'Enter') ajouter();
          }}
          className="glis-montant"
        />
        <span>{t('glis.euroBrut')}</span>
        <button type="button" className="btn sm" onClick={ajouter}>
          {t('glis.ajouter')}
        </button>
      </div>
      {simulations.length > 0 ? (
        <>
          <ul className="glis-puces">
            {simulations.map((s, k) => (
              <li key={k} className="puce glis-puce" data-simulation={k}>
                {'+' + formatEuros(s.montant) + ' · ' + nomSource(s) + ' → ' + lib(today + s.offset)}
                <button
                  type="button"
                  className="glis-retirer"
                  aria-label={t('glis.retirerAria', { x: '+' + formatEuros(s.montant) + ' · ' + nomSource(s) + ' → ' + lib(today + s.offset) })}
                  onClick={() => setSimulations((l) => l.filter((_, q) => q !== k))}
                >
                  ×
                </button>
              </li>
            ))}
          </ul>
          <button type="button" className="btn ghost sm" onClick={() => setSimulations(() => [])}>
            {t('glis.toutEffacer')}
          </button>
          <p className="glis-note-ambre">{t('glis.simActive')}</p>
        </>
      ) : (
        <p className="hint">{t('glis.testezEffet')}</p>
      )}
    </div>
  );
}

export default VueGlissante;
