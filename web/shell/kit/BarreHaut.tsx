// The top bar: brand logo and wordmark, undo and redo, the way home.
import { useLangue } from '../../i18n';
import { marque, nomComplet } from '../../boot/marque';
import { logoMarque } from './constantes';
import type { EtatSauvegarde } from './PastilleSauvegarde';
import './kit.css';

/** The top-bar record handed down by the application component. */
export interface Barre {
  etat?: EtatSauvegarde | string;
  tick?: number;
  annuler?: () => void;
  retablir?: () => void;
  peutAnnuler?: boolean;
  peutRetablir?: boolean;
}

export function BarreHaut({ onHome, barre }: { onHome?: () => void; barre?: Barre | null }) {
  const { t } = useLangue();
  const logo = <img className="topbar-logo" src={logoMarque} alt={onHome ? '' : nomComplet} width={36} height={36} />;
  const annulable = typeof barre?.annuler === 'function';
  return (
    <header className="topbar">
      {onHome ? (
        <button
          type="button"
          className="topbar-logo-bouton"
          onClick={onHome}
          title={t('bar.retourDossiers')}
          aria-label={t('bar.retourDossiers')}
        >
          {logo}
        </button>
      ) : (
        logo
      )}
      <span className="topbar-marque">
        {marque.motAvant}
        {marque.motAccent ? <span className="topbar-accent">{marque.motAccent}</span> : null}
        {marque.motApres}
      </span>
      {annulable ? (
        <span className="topbar-histoire">
          <button
            type="button"
            className="topbar-mini"
            title={t('bar.annulerTip')}
            disabled={barre?.peutAnnuler === false}
            onClick={() => barre?.annuler?.()}
          >
            {t('bar.annuler')}
          </button>
          <button
            type="button"
            className="topbar-mini"
            title={t('bar.retablirTip')}
            disabled={barre?.peutRetablir === false}
            onClick={() => barre?.retablir?.()}
          >
            {t('bar.retablir')}
          </button>
        </span>
      ) : null}
      <span className="topbar-espace" />
      {onHome ? (
        <button type="button" className="btn ghost sm topbar-accueil" onClick={onHome}>
          {t('bar.mesDossiers')}
        </button>
      ) : null}
    </header>
  );
}
