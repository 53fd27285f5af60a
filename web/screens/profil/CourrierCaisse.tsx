// The letter asking the fund for the figures the application needs, ready to copy.
import { useEffect, useRef, useState } from 'react';
import { tRegime, useLangue } from '../../i18n';
import { estIeg } from '../../model';
import { Icone } from '../../shell/icones';
import { Modale } from './Modale';
import { copierTexte, texteCourrier } from './courrier';
import type { ProfilEdite } from './profil';

export function CourrierCaisse({ profil, onClose }: { profil: ProfilEdite; onClose: () => void }) {
  const { t } = useLangue();
  const regime = String(profil.regimeSocial ?? '');
  const texte = texteCourrier(profil, estIeg(profil));
  const [etat, setEtat] = useState<'' | 'copie' | 'echec'>('');
  const minuterie = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(minuterie.current), []);
  const copier = async () => {
    const ok = await copierTexte(texte);
    clearTimeout(minuterie.current);
    setEtat(ok ? 'copie' : 'echec');
    // a refusal stays on screen: the person has to copy the text by hand
    if (ok) minuterie.current = setTimeout(() => setEtat(''), 2000);
  };
  return (
    <Modale
      large
      onClose={onClose}
      titre={
        <>
          <Icone nom="courriel" taille={18} /> {tRegime(regime, 'courrier.titre')}
        </>
      }
    >
      <p className="hint">{tRegime(regime, 'courrier.intro')}</p>
      <pre className="prf-courrier" lang="fr" tabIndex={0} aria-label={tRegime(regime, 'courrier.titre')}>
        {texte}
      </pre>
      <p role="status" className={etat === 'echec' ? 'prf-erreur' : 'prf-ok'}>
        {etat === 'echec' ? t('courrier.copieEchec') : ''}
      </p>
      <div className="prf-actions">
        <button type="button" className="btn ghost" onClick={onClose}>
          {t('commun.fermer')}
        </button>
        <button type="button" className="btn" onClick={() => void copier()}>
          {etat === 'copie' ? t('courrier.copie') : t('courrier.copier')}
        </button>
      </div>
    </Modale>
  );
}
