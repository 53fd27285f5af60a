// About dialog opened by the Aide menu, and the about card of the profile tab:
// the version installed, the year of the reference values the application
// carries, and the brand's web site, where a newer version is published.
import { useEffect, useRef } from 'react';
import { traduireRempli as traduire } from './services';
import { nomCourt, marque } from '../../boot/marque';
import { ouvrirLien } from '../../bridge';
import { anneeCouverte } from '../../model/reference';
import { useLangue } from '../../i18n';
import { VERSION_APP } from './services';
import { useRetourFocus } from './retourFocus';
import './app.css';

/** "Barèmes de l'année {annee}."; the placeholder stays when no table holds a year. */
export function texteBaremes(annee: number | null = anneeCouverte): string {
  return traduire('apropos.baremes', "Barèmes de l'année {annee}.", annee == null ? {} : { annee });
}

const ouvrirSite = () => void ouvrirLien(`https://${marque.domaine}`);

export function CarteAPropos() {
  useLangue();
  return (
    <section className="card app-apropos-carte" aria-labelledby="app-apropos-carte-titre">
      <h2 id="app-apropos-carte-titre" className="titre-section">
        {traduire('apropos.titre', 'ℹ️ À propos')}
      </h2>
      <div className="app-apropos-ligne">
        <div>
          {traduire('apropos.versionInstallee', 'Version installée :')}{' '}
          <strong>
            {nomCourt} {VERSION_APP}
          </strong>
          <br />
          {texteBaremes()}
        </div>
        <button type="button" className="btn subtle" onClick={ouvrirSite}>
          {traduire('apropos.verifierMaj', 'Télécharger la dernière version (site)')}
        </button>
      </div>
      <p className="app-apropos-note">
        {traduire('apropos.boutonNote', 'Le bouton ouvre {domaine}, où la dernière version est publiée — comparez avec votre numéro ci-dessus.')}
      </p>
    </section>
  );
}

export function DialogueAPropos({ onClose }: { onClose: () => void }) {
  useLangue();
  useRetourFocus();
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
          {texteBaremes()}
          <br />
          {traduire(
            'apropos.modaleP',
            "{marque} est un outil pédagogique d'aide à la compréhension. Il ne remplace pas votre caisse : seule la décision de votre caisse fait foi.",
          )}
        </p>
        <div className="app-actions">
          <button type="button" className="btn subtle" onClick={ouvrirSite}>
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
