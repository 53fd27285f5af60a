// Privacy screen: a floating button that lays a frosted veil over the whole window.
import { useEffect, useRef } from 'react';
import { useOuvertureEnCours } from './ouverture';
import './dialogues.css';

export interface MotsVoile {
  bouton: string;
  titre: string;
  reprendre: string;
}

export const motsVoileDefaut: MotsVoile = {
  bouton: "Masquer l'écran",
  titre: 'Protection de la vie privée activée',
  reprendre: "Réafficher l'écran",
};

export interface ProprietesVoile {
  visible?: boolean;
  actif: boolean;
  onPoser: () => void;
  onLever: () => void;
  mots?: Partial<MotsVoile>;
}

export function OeilBarre({ taille = 22 }: { taille?: number }) {
  return (
    <svg width={taille} height={taille} viewBox="0 0 24 24" aria-hidden="true" focusable="false">
      <g fill="none" stroke="currentColor" strokeWidth={2.2} strokeLinecap="round" strokeLinejoin="round">
        <path d="M2.5 12c2.2-4.1 5.6-6.2 9.5-6.2 3.9 0 7.3 2.1 9.5 6.2-2.2 4.1-5.6 6.2-9.5 6.2-3.9 0-7.3-2.1-9.5-6.2Z" />
        <circle cx={12} cy={12} r={2.6} />
        <path d="M4.5 19.5 19.5 4.5" />
      </g>
    </svg>
  );
}

export function VoileEcran({ visible = true, actif, onPoser, onLever, mots }: ProprietesVoile) {
  const m = { ...motsVoileDefaut, ...(mots ?? {}) };
  const ouverture = useOuvertureEnCours();
  const bouton = useRef<HTMLButtonElement>(null);
  const lever = useRef(onLever);
  lever.current = onLever;

  useEffect(() => {
    if (!actif) return;
    // the page under the veil keeps nothing in focus: the privacy button takes it
    bouton.current?.focus();
    const touche = (e: KeyboardEvent) => {
      if (e.key === 'Tab') {
        // only the privacy button stays usable while the veil is on
        e.preventDefault();
        bouton.current?.focus();
        return;
      }
      if (e.key !== 'Escape') return;
      e.preventDefault();
      e.stopImmediatePropagation();
      lever.current();
    };
    document.addEventListener('keydown', touche, true);
    return () => document.removeEventListener('keydown', touche, true);
  }, [actif]);

  if (!actif && (!visible || ouverture)) return null;
  const etiquette = actif ? m.reprendre : m.bouton;
  return (
    <>
      {actif ? (
        <div className="voile-ecran" aria-hidden="true">
          <div className="voile-pastille">
            <OeilBarre taille={20} />
            <span>{m.titre}</span>
          </div>
        </div>
      ) : null}
      <button
        ref={bouton}
        type="button"
        className={'voile-bouton' + (actif ? ' on' : '')}
        title={etiquette}
        aria-label={etiquette}
        aria-pressed={actif}
        onClick={() => (actif ? onLever() : onPoser())}
      >
        <OeilBarre />
      </button>
    </>
  );
}

export default VoileEcran;
