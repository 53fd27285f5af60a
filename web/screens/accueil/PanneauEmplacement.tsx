// Where the documents of the dossiers are kept: show it, choose another folder,
// find vault folders that moved, or go back to the default location.
import { useCallback, useEffect, useState } from 'react';
import { useLangue } from '../../i18n';
import { cheminCoffre, choisirDossierDocuments, retrouverCoffres } from '../../bridge';
import { racineCoffre } from '../../store';

export function PanneauEmplacement({ onClose }: { onClose: () => void }) {
  const { t } = useLangue();
  const [perso, setPerso] = useState(() => !!racineCoffre());
  const [chemin, setChemin] = useState('');
  const [trouves, setTrouves] = useState<string[] | null>(null);
  const [cherche, setCherche] = useState(false);

  const relire = useCallback(async () => {
    setPerso(!!racineCoffre());
    try {
      setChemin(await cheminCoffre(''));
    } catch {
      setChemin('');
    }
  }, []);
  useEffect(() => {
    void relire();
  }, [relire]);
  useEffect(() => {
    const surTouche = (e: KeyboardEvent) => e.key === 'Escape' && onClose();
    window.addEventListener('keydown', surTouche);
    return () => window.removeEventListener('keydown', surTouche);
  }, [onClose]);

  const definir = async (v: string) => {
    racineCoffre(v);
    setTrouves(null);
    await relire();
  };

  return (
    <div className="overlay" onMouseDown={(e) => e.target === e.currentTarget && onClose()}>
      <div className="accueil-modal" role="dialog" aria-modal="true" aria-labelledby="emp-titre">
        <h2 id="emp-titre">📁 {t('accueil.empTitre')}</h2>
        <p>{t('accueil.empIntro')}</p>
        <div className="accueil-emp-actuel">
          {perso ? t('accueil.empActuelPerso') : t('accueil.empActuelDefaut')} <code>{chemin || '…'}</code>
        </div>
        <div className="app-actions">
          <button
            type="button"
            className="btn"
            onClick={async () => {
              const c = await choisirDossierDocuments(t('accueil.empChoisirTitre'));
              if (c) await definir(c);
            }}
          >
            {t('accueil.empChoisir')}
          </button>
          <button
            type="button"
            className="btn"
            disabled={cherche}
            onClick={async () => {
              setCherche(true);
              try {
                setTrouves(await retrouverCoffres());
              } finally {
                setCherche(false);
              }
            }}
          >
            {cherche ? t('accueil.empScanEnCours') : t('accueil.empRetrouver')}
          </button>
          {perso && (
            <button type="button" className="btn" onClick={() => void definir('')}>
              {t('accueil.empDefautBtn')}
            </button>
          )}
        </div>
        {trouves && (
          <div className="accueil-emp-trouves">
            <p>{trouves.length > 0 ? t('accueil.empTrouves', { n: trouves.length }) : t('accueil.empAucun')}</p>
            {trouves.map((c) => (
              <button key={c} type="button" className="btn" title={t('accueil.empAdopter')} onClick={() => void definir(c)}>
                📂 {c}
              </button>
            ))}
          </div>
        )}
        <p className="faible">{t('accueil.empNote')}</p>
        <div className="app-actions">
          <button type="button" className="btn primary" onClick={onClose}>
            {t('accueil.empFermer')}
          </button>
        </div>
      </div>
    </div>
  );
}
