// A modal box of the profile screen over the dimmed page: closes on Escape and on
// a click that starts and ends on the dimmed background; the focus stays inside
// and goes back where it was when it closes.
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { useEchap } from '../../shell/kit';
import { pieger } from '../../shell/dialogues/focus';

let compteur = 0;

export function Modale({
  titre,
  onClose,
  large,
  children,
}: {
  titre: ReactNode;
  onClose: () => void;
  large?: boolean;
  children?: ReactNode;
}) {
  const boite = useRef<HTMLDivElement>(null);
  const depart = useRef(false);
  const [id] = useState(() => `prf-modale-${++compteur}`);
  useEchap(onClose);
  useEffect(() => {
    const avant = document.activeElement as HTMLElement | null;
    const premier = boite.current?.querySelector<HTMLElement>('button, input, select, textarea, a[href]');
    (premier ?? boite.current)?.focus();
    const tab = (e: KeyboardEvent) => pieger(e, boite.current);
    document.addEventListener('keydown', tab);
    return () => {
      document.removeEventListener('keydown', tab);
      if (avant && document.contains(avant)) avant.focus();
    };
  }, []);
  return (
    <div
      className="overlay prf-voile"
      onMouseDown={(e) => {
        depart.current = e.target === e.currentTarget;
      }}
      onMouseUp={(e) => {
        if (depart.current && e.target === e.currentTarget) onClose();
        depart.current = false;
      }}
    >
      <div ref={boite} className={'prf-modale' + (large ? ' large' : '')} role="dialog" aria-modal="true" aria-labelledby={id} tabIndex={-1}>
        <h2 id={id} className="prf-modale-titre">
          {titre}
        </h2>
        {children}
      </div>
    </div>
  );
}
