// About dialog opened by the Aide menu: the version installed and the brand's
// web site, where a newer version is published.
import { useEffect, useRef } from 'react';
import { traduireRempli as traduire } from './services';
import { nomCourt, marque } from '../../boot/marque';
import { ouvrirLien } from '../../bridge';
import { VERSION_APP } from './services';
import './app.css';

export function DialogueAPropos({ onClose }: { onClose: () => void }) {
  const fermer = useRef<HTMLButtonElement>(null);
  useEffect(() => {
    fermer.current?.focus();
    const surTouche = (e: KeyboardEvent) => {
      if (e.key === 'Escape') onClose();
    };
    window.addEventListener('keydown', surTouche);
    return () => window.removeEventListener('keydown', surTouche);
  }, [onClose]);
  return (
    <div className="app-voile-apropos" onClick={onClose} role="presentation">
      <div
        className="app-carte-apropos"
        role="dialog"
        aria-modal="true"
        aria-labelledby="app-apropos-titre"
        onClick={(e) => e.stopPropagation()}
      >
        <h2 id="app-apropos-titre">{traduire('apropos.modaleTitre', 'ℹ️ À propos — {marque}')}</h2>
        <p>
          {traduire('apropos.versionInstallee', 'Version installée :')}{' '}
          <strong>
            {nomCourt} {VERSION_APP}
          </strong>
          <br />
          {traduire(
            'apropos.modaleP',
            "{marque} est un outil pédagogique d'aide à la compréhension. Il ne remplace pas votre caisse : seule la décision de votre caisse fait foi.",
          )}
        </p>
        <div className="app-actions">
          <button type="button" className="btn subtle" onClick={() => void ouvrirLien(`https://${marque.domaine}`)}>
            {traduire('apropos.verifierMaj', 'Télécharger la dernière version (site)')}
          </button>
          <button ref={fermer} type="button" className="btn primary" onClick={onClose}>
            {traduire('commun.fermer', 'Fermer')}
          </button>
        </div>
      </div>
    </div>
  );
}
