// The display-settings button with its one-row menu: show the cents or not.
import { useEffect, useId, useRef, useState } from 'react';
import { useLangue } from '../../i18n';
import { Icone } from '../icones';
import './kit.css';

export function MenuCentimes({ centimes, setCentimes }: { centimes?: boolean; setCentimes?: (v: boolean) => void }) {
  const { t } = useLangue();
  const [ouvert, setOuvert] = useState(false);
  const racine = useRef<HTMLDivElement>(null);
  const bouton = useRef<HTMLButtonElement>(null);
  const idMenu = useId();

  useEffect(() => {
    if (!ouvert) return;
    const appui = (e: MouseEvent) => {
      if (racine.current && !racine.current.contains(e.target as Node)) setOuvert(false);
    };
    const touche = (e: KeyboardEvent) => {
      if (e.key !== 'Escape') return;
      setOuvert(false);
      bouton.current?.focus();
    };
    document.addEventListener('mousedown', appui);
    document.addEventListener('keydown', touche);
    return () => {
      document.removeEventListener('mousedown', appui);
      document.removeEventListener('keydown', touche);
    };
  }, [ouvert]);

  return (
    <div className="menu-centimes" ref={racine}>
      <button
        ref={bouton}
        type="button"
        className={'menu-centimes-bouton' + (ouvert ? ' ouvert' : '')}
        title={t('communs.affichage')}
        aria-label={t('communs.reglagesAffichage')}
        aria-expanded={ouvert}
        aria-controls={ouvert ? idMenu : undefined}
        onClick={() => setOuvert((o) => !o)}
      >
        <Icone nom="reglages" taille={18} />
      </button>
      {ouvert ? (
        <div className="menu-centimes-panneau" id={idMenu}>
          <button
            type="button"
            className="toggle menu-centimes-ligne"
            role="switch"
            aria-checked={!!centimes}
            onClick={() => setCentimes?.(!centimes)}
          >
            <span>{t('communs.afficherCentimes')}</span>
            <span className={'sw' + (centimes ? ' on' : '')} aria-hidden="true" />
          </button>
        </div>
      ) : null}
    </div>
  );
}
