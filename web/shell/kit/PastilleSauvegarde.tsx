// Save pill of the dossier frame: red "Non enregistré" on error, green with a glow
// and three small stars at each confirmed save.
import { useLangue } from '../../i18n';
import './kit.css';

export type EtatSauvegarde = 'idle' | 'saving' | 'saved' | 'erreur';

const ETOILES = [
  { taille: 13, couleur: '#ffffff', delai: 0 },
  { taille: 10, couleur: '#d1fae5', delai: 90 },
  { taille: 8, couleur: '#a7f3d0', delai: 180 },
];

function Etoile({ taille, couleur, delai, i }: { taille: number; couleur: string; delai: number; i: number }) {
  return (
    <svg
      className={`pastille-etoile pastille-etoile-${i + 1}`}
      width={taille}
      height={taille}
      viewBox="0 0 24 24"
      aria-hidden="true"
      focusable="false"
      style={{ animationDelay: `${delai}ms` }}
    >
      <path fill={couleur} d="M12 1.5l2.6 7.2 7.4.3-5.8 4.6 2.1 7.4L12 16.8 5.7 21l2.1-7.4L2 9l7.4-.3z" />
    </svg>
  );
}

export function PastilleSauvegarde({ etat, tick }: { etat?: EtatSauvegarde | string; tick?: number }) {
  const { t } = useLangue();
  if (etat === 'erreur') {
    return (
      <span className="pastille-sauve erreur" role="alert" title={t('bar.sauveErreurTip')}>
        {t('bar.nonEnregistre')}
      </span>
    );
  }
  const sauve = etat === 'saved';
  return (
    <span
      key={sauve ? `s${tick ?? 0}` : 'repos'}
      className={'pastille-sauve' + (sauve ? ' saved' : '')}
      title={sauve ? t('bar.sauveInstant') : t('bar.sauveAjour')}
    >
      {t('bar.sauvegarde')}
      {sauve ? ETOILES.map((e, i) => <Etoile key={i} i={i} {...e} />) : null}
    </span>
  );
}
