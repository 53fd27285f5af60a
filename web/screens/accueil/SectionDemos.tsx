// Sample dossiers offered on the home screen (shown once their data is available).
import { useState } from 'react';
import { traduire, useLangue } from '../../i18n';
import { Icone } from '../../shell/icones';
import { nbEchantillons, regimeEchantillon } from '../../shell/app/services';

function BoutonVoir({ onDemo, libelle }: { onDemo: (i: number) => void; libelle: string }) {
  if (nbEchantillons() === 0) return null;
  return (
    <button type="button" className="btn" onClick={() => onDemo(0)}>
      {libelle}
    </button>
  );
}

export function SectionDemos({
  demosVisibles,
  onDemo,
  onToggleDemos,
}: {
  demosVisibles: boolean;
  onDemo: (i: number) => void;
  onToggleDemos: () => void;
}) {
  const { t } = useLangue();
  const [ouvert, setOuvert] = useState(false);
  const n = nbEchantillons();
  if (n === 0) return null;
  return (
    <section className="accueil-demos">
      <hr />
      <button type="button" className="accueil-demos-bascule" aria-expanded={ouvert} onClick={() => setOuvert((o) => !o)}>
        <span aria-hidden="true">{ouvert ? '▾' : '▸'}</span> <Icone nom="fiole" taille={16} /> {t('accueil.profilsDemo')} <span className="faible">{t('accueil.casVaries', { n })}</span>
      </button>
      {ouvert && (
        <>
          <p className="accueil-demos-aide">
            {demosVisibles ? t('accueil.demosDansBac') : t('accueil.demosCharger')}{' '}
            <button
              type="button"
              className="btn"
              onClick={onToggleDemos}
              title={demosVisibles ? 'Retirer les démos du bac (vos vrais dossiers restent)' : 'Charger les 15 démos dans le bac'}
            >
              {demosVisibles ? t('accueil.ranger15') : t('accueil.charger15')}
            </button>
          </p>
          <ul className="accueil-demos-grille">
            {Array.from({ length: n }, (_, i) => {
              const ieg = regimeEchantillon(i) === 'ieg';
              return (
                <li key={i}>
                  <button type="button" className="accueil-demo" onClick={() => onDemo(i)}>
                    <span
                      className={'accueil-demo-badge' + (ieg ? ' ieg' : '')}
                      role="img"
                      aria-label={ieg ? 'Régime IEG / CNIEG' : 'Régime général'}
                    >
                      {ieg ? 'IEG' : 'RG'}
                    </span>
                    <strong>{traduire(`demoP.t${i}`, `Démo ${i + 1}`)}</strong>
                    <span className="faible">{traduire(`demoP.s${i}`, '')}</span>
                  </button>
                </li>
              );
            })}
          </ul>
        </>
      )}
    </section>
  );
}

SectionDemos.BoutonVoir = BoutonVoir;
