// Text-size control: a small dial that shows and changes the interface zoom with
// the wheel, the arrow keys or a click (back to the normal size).
import { useEffect, useReducer, useRef } from 'react';
import {
  niveauxZoom,
  zoomNormal,
  definirZoom,
  zoomMesure,
  zoomVoisin,
  surChangementZoom,
  gesteMolette,
  raccourciZoom,
} from '../zoom';
import { encoches, encocheAllumee, pourcentage } from './cadran';
import { useOuvertureEnCours } from './ouverture';
import './dialogues.css';

export interface MotsTaille {
  aria: string;
  geste: string;
  normal: string;
  inconnu: string;
}

export const motsTailleDefaut: MotsTaille = {
  aria: 'Taille du texte',
  geste: 'molette pour ajuster, clic pour revenir à la taille normale',
  normal: 'Revenir à la taille normale',
  inconnu: 'Taille modifiée au clavier — valeur non mesurable ici',
};

const ENCOCHES = encoches(niveauxZoom, zoomNormal);

export function ControleTailleTexte({ mots }: { mots?: Partial<MotsTaille> }) {
  const m = { ...motsTailleDefaut, ...(mots ?? {}) };
  const [, redessiner] = useReducer((n: number) => n + 1, 0);
  const ouverture = useOuvertureEnCours();
  const bouton = useRef<HTMLButtonElement>(null);

  useEffect(() => surChangementZoom(redessiner), []);

  useEffect(() => {
    const el = bouton.current;
    if (!el) return;
    const geste = gesteMolette();
    const molette = (e: WheelEvent) => {
      // Ctrl or Cmd held: the platform's own zoom gesture takes it
      if (e.ctrlKey || e.metaKey) return;
      e.preventDefault();
      const pas = geste(e.deltaY, e.deltaMode, e.timeStamp || Date.now());
      if (pas !== 0) void definirZoom(zoomVoisin(pas));
    };
    el.addEventListener('wheel', molette, { passive: false });
    return () => el.removeEventListener('wheel', molette);
  }, [ouverture]);

  if (ouverture) return null;
  const mesure = zoomMesure();
  const valeur = mesure === null ? m.inconnu : pourcentage(mesure);
  const raccourci = raccourciZoom();
  const titre = `${m.aria} — ${m.geste}${raccourci ? ` (${raccourci})` : ''}`;

  return (
    <>
    <button
      ref={bouton}
      type="button"
      className={'vrisk' + (mesure === null ? ' vrisk-flou' : '')}
      title={titre}
      aria-label={`${m.aria} — ${valeur}. ${m.normal}.`}
      onClick={() => void definirZoom(zoomNormal)}
      onKeyDown={(e) => {
        let pas = 0;
        if (e.key === 'ArrowUp' || e.key === 'ArrowRight') pas = 1;
        else if (e.key === 'ArrowDown' || e.key === 'ArrowLeft') pas = -1;
        if (!pas) return;
        e.preventDefault();
        void definirZoom(zoomVoisin(pas));
      }}
    >
      <svg className="vrisk-anneau" width={50} height={50} viewBox="0 0 50 50" aria-hidden="true" focusable="false">
        {ENCOCHES.map((enc) => (
          <path
            key={`${enc.cote}:${enc.rang}`}
            d={enc.d}
            className={encocheAllumee(enc, mesure, niveauxZoom, zoomNormal) ? 'vrisk-on' : 'vrisk-off'}
            data-niveau={enc.niveau}
          />
        ))}
      </svg>
      <span className="vrisk-pin" aria-hidden="true">
        <svg width={20} height={20} viewBox="0 0 24 24" focusable="false">
          <g fill="none" stroke="currentColor" strokeWidth={2.4} strokeLinecap="round">
            <circle cx={10.5} cy={10.5} r={6.5} />
            <path d="M15.4 15.4 L20.5 20.5" />
          </g>
        </svg>
      </span>
    </button>
    <span className="vrisk-annonce" aria-live="polite">
      {valeur}
    </span>
    </>
  );
}

export default ControleTailleTexte;
