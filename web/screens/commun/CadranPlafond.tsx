// Ceiling dial gauge: a half circle showing how much of the ceiling the
// counted income uses, with an inner arc for the part beyond 100 % (up to
// 125 %). The geometry is `web/model/cadran.ts`; this component animates the
// displayed fraction towards each new target (1 100 ms, ease-out cubic) unless
// reduced motion is in force, and pulses the ball's halo while over.

import { useEffect, useId, useRef, useState } from 'react';
import {
  CADRAN,
  anglesCadran,
  cheminArc,
  chiffreCadran,
  descriptionCadran,
  donneesCadran,
  easeOutCubic,
  formatEuros,
  melangerCouleurs,
} from '../../model';

export interface CadranPlafondProps {
  utilise?: number;
  plafond?: number;
  pctDirect?: number | null;
  couleur?: string;
  libelle?: string;
  depassement?: number;
  fmt?: (montant: number) => string;
}

function mouvementReduit(): boolean {
  if (typeof document !== 'undefined' && document.documentElement.classList.contains('noanim')) return true;
  if (typeof window !== 'undefined' && typeof window.matchMedia === 'function') {
    return window.matchMedia('(prefers-reduced-motion: reduce)').matches;
  }
  return false;
}

const fmtDefaut = (m: number) => formatEuros(m);

export default function CadranPlafond({
  utilise = 0,
  plafond = 0,
  pctDirect,
  couleur = CADRAN.couleurDefaut,
  libelle = '',
  depassement = 0,
  fmt = fmtDefaut,
}: CadranPlafondProps) {
  const uid = useId().replace(/[^a-zA-Z0-9_-]/g, '');
  const d = donneesCadran({ utilise, plafond, pctDirect });
  const reduit = mouvementReduit();
  const [affichee, setAffichee] = useState(() => (reduit ? d.cible : 0));
  const afficheeRef = useRef(affichee);
  afficheeRef.current = affichee;

  useEffect(() => {
    if (mouvementReduit()) {
      setAffichee(d.cible);
      return;
    }
    const depart = afficheeRef.current;
    const cible = d.cible;
    if (depart === cible) return;
    let frame = 0;
    let debut: number | null = null;
    const pas = (t: number) => {
      if (debut === null) debut = t;
      const p = Math.min(1, (t - debut) / CADRAN.dureeAnimation);
      setAffichee(depart + (cible - depart) * easeOutCubic(p));
      if (p < 1) frame = requestAnimationFrame(pas);
    };
    frame = requestAnimationFrame(pas);
    return () => cancelAnimationFrame(frame);
  }, [d.cible]);

  const a = anglesCadran(affichee);
  const couleurBille = a.billeSurExces ? CADRAN.couleurExces : couleur;
  const idPrincipal = `cadran-principal-${uid}`;
  const idExces = `cadran-exces-${uid}`;
  const idBille = `cadran-bille-${uid}`;
  const idFlou = `cadran-flou-${uid}`;
  const R = CADRAN.rayon;
  const RE = CADRAN.rayonExces;
  const description = descriptionCadran({ utilise, plafond, pctDirect, libelle, depassement }, fmt);
  const pulse = d.depasse && !reduit;

  return (
    <svg
      className="cadran-plafond"
      viewBox={`0 0 ${CADRAN.largeur} ${CADRAN.hauteur}`}
      role="img"
      aria-label={description}
      style={{ width: '100%', maxWidth: 340, display: 'block', margin: '0 auto' }}
    >
      <defs>
        <linearGradient id={idPrincipal} x1="0" y1="44" x2="0" y2="136" gradientUnits="userSpaceOnUse">
          <stop offset="0%" stopColor={melangerCouleurs(couleur, '#ffffff', 0.42)} />
          <stop offset="55%" stopColor={couleur} />
          <stop offset="100%" stopColor={melangerCouleurs(couleur, '#1e293b', 0.22)} />
        </linearGradient>
        <linearGradient id={idExces} x1="0" y1="61" x2="0" y2="136" gradientUnits="userSpaceOnUse">
          <stop offset="0%" stopColor={melangerCouleurs(CADRAN.couleurExces, '#ffffff', 0.3)} />
          <stop offset="100%" stopColor={melangerCouleurs(CADRAN.couleurExces, '#1e293b', 0.2)} />
        </linearGradient>
        <radialGradient id={idBille} cx="35%" cy="30%" r="80%">
          <stop offset="0%" stopColor={melangerCouleurs(couleurBille, '#ffffff', 0.55)} />
          <stop offset="100%" stopColor={couleurBille} />
        </radialGradient>
        <filter id={idFlou} x="-40%" y="-40%" width="180%" height="180%">
          <feGaussianBlur stdDeviation="5" />
        </filter>
      </defs>

      <g fill="none" strokeLinecap="round">
        <path d={cheminArc(0, 180, R)} stroke="rgba(255,255,255,.95)" strokeWidth={16} transform="translate(0 1.4)" />
        <path d={cheminArc(0, 180, R)} stroke="rgba(34,52,84,.13)" strokeWidth={14} />
        <path d={cheminArc(0, 180, 96.2)} stroke="rgba(34,52,84,.10)" strokeWidth={2} />

        {d.aDonnees && a.L > 0.5 && (
          <>
            <path
              d={cheminArc(0, a.L, R)}
              stroke={d.depasse ? CADRAN.couleurHalo : couleur}
              strokeWidth={19}
              opacity={0.3}
              filter={`url(#${idFlou})`}
            />
            <path d={cheminArc(0, a.L, R)} stroke={`url(#${idPrincipal})`} strokeWidth={14} />
            {a.L > 5 && <path d={cheminArc(2, a.L - 2, 96)} stroke="rgba(255,255,255,.55)" strokeWidth={2.6} />}
          </>
        )}

        {d.aDonnees && a.j > 0.5 && (
          <>
            <path
              d={cheminArc(0, a.j, RE)}
              stroke={CADRAN.couleurExces}
              strokeWidth={13}
              opacity={0.28}
              filter={`url(#${idFlou})`}
            />
            <path d={cheminArc(0, a.j, RE)} stroke={`url(#${idExces})`} strokeWidth={9} />
            {a.j > 5 && <path d={cheminArc(2, a.j - 2, 77.6)} stroke="rgba(255,255,255,.4)" strokeWidth={1.8} />}
          </>
        )}
      </g>

      {d.aDonnees && (
        <g className="cadran-bille">
          <circle
            cx={a.bille.x}
            cy={a.bille.y}
            r={a.billeSurExces ? 9 : 8}
            fill={couleurBille}
            opacity={a.billeSurExces ? 0.16 : 0.15}
          >
            {pulse && (
              <animate
                attributeName="opacity"
                values="0.07;0.26;0.07"
                dur={`${CADRAN.dureePulsation}ms`}
                repeatCount="indefinite"
                calcMode="spline"
                keyTimes="0;0.5;1"
                keySplines="0.42 0 0.58 1;0.42 0 0.58 1"
              />
            )}
          </circle>
          <circle
            cx={a.bille.x}
            cy={a.bille.y}
            r={a.billeSurExces ? 4.4 : 5}
            fill={`url(#${idBille})`}
            stroke="#ffffff"
            strokeWidth={2}
          />
        </g>
      )}

      <text
        x={140}
        y={106}
        textAnchor="middle"
        fontSize={34}
        fontWeight={600}
        style={{ fontVariantNumeric: 'tabular-nums' }}
        fill={d.depasse ? CADRAN.couleurExces : 'var(--ink, #101B2D)'}
        aria-hidden="true"
      >
        {chiffreCadran(d, affichee)}
      </text>
      <text
        x={140}
        y={126}
        textAnchor="middle"
        fontSize={11.5}
        fontWeight={d.depasse ? 700 : 500}
        letterSpacing={d.depasse ? '0.06em' : '0.01em'}
        fill={d.depasse ? CADRAN.couleurExces : 'var(--muted, #64748b)'}
        aria-hidden="true"
      >
        {d.aDonnees ? libelle : 'plafond non saisi'}
      </text>
    </svg>
  );
}

export { CadranPlafond };
