// The "Ressources" tab: the combination rule, the categories, the yearly reference
// values, the yearly routine and the glossary, in the dossier's regime. Static
// texts plus the table of reference values; nothing is changed.
import type { ReactNode } from 'react';
import type { ContexteOnglet } from '../cadre/contexte';
import { t, traduire, tRegime, useLangue } from '../../i18n';
import { Icone } from '../../shell/icones';
import { estIeg, lexiqueDuRegime, lignesReperes } from './ressources';
import './ressources.css';

function Carte({ icone, titre, ouverte = false, children }: { icone: string; titre: string; ouverte?: boolean; children: ReactNode }) {
  return (
    <details className="card ress-carte" open={ouverte}>
      <summary>
        <Icone nom={icone as never} taille={18} /> <span>{titre}</span>
      </summary>
      <div className="ress-corps">{children}</div>
    </details>
  );
}

const Para = ({ tete, texte }: { tete: string; texte: string }) => (
  <p>
    <strong>{tete}</strong> {texte}
  </p>
);

export function Ressources({ regime }: { regime: string }) {
  useLangue();
  const r = (cle: string) => tRegime(regime, 'ress.' + cle);
  const s = (cle: string) => t('ress.' + cle);
  const ieg = estIeg(regime);
  const categories: [string, string][] = [
    ['CAT 1', r('catD1')],
    ['CAT 2', r('catD2')],
    ['CAT 3', r('catD3')],
  ];
  if (!ieg) categories.push([traduire('ress.catT4', 'Indépendant (TI)'), s('catD4')]);
  return (
    <div className="ress">
      <header className="ress-tete">
        <h2 className="ress-titre">
          « {s('titreA')} <span className="ress-accent">{s('titreB')}</span> »
        </h2>
        <p className="ress-sous">{r('soustitre')}</p>
      </header>
      <Carte icone="regle" titre={s('accRegle')} ouverte>
        <Para tete={s('regleP1t')} texte={r('regleP1')} />
        <Para tete={s('regleP2t')} texte={r('regleP2')} />
        <Para tete={r('regleP3t')} texte={s('regleP3')} />
        <Para tete={s('regleP4t')} texte={r('regleP4')} />
        {!ieg && <Para tete={s('regleP5t')} texte={s('regleP5')} />}
        <Para tete={s('regleP6t')} texte={r('regleP6')} />
      </Carte>
      <Carte icone="dossier" titre={s('accCat')}>
        <dl className="ress-termes">
          {categories.map(([terme, def]) => (
            <div key={terme}>
              <dt>{terme}</dt>
              <dd>{def}</dd>
            </div>
          ))}
        </dl>
        <p>{s('catNote')}</p>
      </Carte>
      <Carte icone="bilan" titre={s('accReperes')}>
        <p>{r('reperesIntro')}</p>
        <div className="ress-defile" role="region" aria-label={s('accReperes')} tabIndex={0}>
          <table className="ress-table">
            <thead>
              <tr>
                <th scope="col">{s('thAnnee')}</th>
                <th scope="col">{s('thPass')}</th>
                <th scope="col">{s('thPass15')}</th>
                <th scope="col">{s('thSmicMois')}</th>
                <th scope="col">{s('thSmicH')}</th>
              </tr>
            </thead>
            <tbody>
              {lignesReperes().map((l) => (
                <tr key={l.annee}>
                  <th scope="row">{l.annee}</th>
                  <td>{l.pass}</td>
                  <td>{l.pass15}</td>
                  <td>{l.smicMois}</td>
                  <td>{l.smicH}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
        <p className="ress-sources">{s('reperesSources')}</p>
      </Carte>
      <Carte icone="cycle" titre={s('accMaj')}>
        <Para tete={s('majP1t')} texte={r('majP1')} />
        <Para tete={s('majP2t')} texte={r('majP2')} />
        <p>
          <strong>{r('majP3')}</strong>
        </p>
        <ol>
          <li>{r('majLi1')}</li>
          <li>{r('majLi2')}</li>
          <li>{s('majLi3')}</li>
        </ol>
        <Para tete={s('majP4t')} texte={s('majP4')} />
        <Para tete={r('majP5t')} texte={r('majP5')} />
      </Carte>
      <Carte icone="ressources" titre={s('accLexique')}>
        <dl className="ress-lexique">
          {lexiqueDuRegime(regime).map(([terme, def]) => (
            <div key={terme + def}>
              <dt>{s(terme)}</dt>
              <dd>{s(def)}</dd>
            </div>
          ))}
        </dl>
      </Carte>
      <p className="ress-tarifs">{s('tarifs')}</p>
    </div>
  );
}

export default function EcranRessources({ ctx }: { ctx: ContexteOnglet }) {
  const regime = typeof ctx.profil?.regimeSocial === 'string' ? ctx.profil.regimeSocial : '';
  return <Ressources regime={regime} />;
}
