// The two folding estimators of the profile screen: the ceiling from the salary
// before invalidity, the first-year pension from its base. The estimates are the
// engine's; these panels collect the input and carry the result into the profile.
import { useState, type ReactNode } from 'react';
import { tRegime, useLangue } from '../../i18n';
import { estIeg, estimerPension, estimerSmc, formatEuros } from '../../model';
import { TexteGras } from '../../shell/kit';
import { Icone } from '../../shell/icones';
import { montantQuitte, type ProfilEdite } from './profil';

function Panneau({
  discret,
  ouvert,
  basculer,
  entete,
  inerte,
  titre,
  children,
}: {
  discret: boolean;
  ouvert: boolean;
  basculer: () => void;
  entete: string;
  inerte?: boolean;
  titre?: string;
  children?: ReactNode;
}) {
  return (
    <div className={'prf-estim' + (discret ? ' discret' : '') + (ouvert ? ' ouvert' : '') + (inerte ? ' inerte' : '')} title={titre}>
      <button type="button" className="prf-estim-entete" aria-expanded={ouvert} disabled={inerte} onClick={basculer}>
        <Icone nom="calculette" taille={16} />
        <span>{entete}</span>
        <span aria-hidden="true">{ouvert ? '▲' : '▼'}</span>
      </button>
      {ouvert && !inerte ? <div className="prf-estim-corps">{children}</div> : null}
    </div>
  );
}

export function EstimateurPlafond({
  profil,
  onUse,
  discret,
  inerte,
}: {
  profil: ProfilEdite;
  onUse: (estimation: string) => void;
  discret: boolean;
  inerte?: boolean;
}) {
  const { t } = useLangue();
  const regime = String(profil.regimeSocial ?? '');
  const tr = (cle: string, v?: Record<string, string | number>) => tRegime(regime, cle, v);
  const ieg = estIeg(profil);
  const [ouvert, setOuvert] = useState(false);
  const [salaire, setSalaire] = useState('');
  const r = estimerSmc(profil as never, salaire);
  return (
    <Panneau
      discret={discret}
      ouvert={ouvert}
      basculer={() => setOuvert((o) => !o)}
      entete={discret ? t('estim.toggleDiscret') : tr('estim.seuilToggle')}
      inerte={inerte}
      titre={inerte ? t('prof.titreDesactive') : undefined}
    >
      <p>
        <TexteGras s={tr('estim.seuilExpl')} />
      </p>
      {!ieg && (
        <p className="prf-estim-outil">
          <TexteGras s={t('estim.outilNote')} />
        </p>
      )}
      <label className="fld">
        <span>{t('estim.seuilFld')}</span>
        <input
          type="text"
          inputMode="decimal"
          placeholder={t('estim.seuilPh')}
          value={salaire}
          onChange={(e) => setSalaire(e.target.value)}
          onBlur={() => setSalaire((s) => montantQuitte(s))}
        />
      </label>
      {r.est > 0 ? (
        <div className="prf-estim-resultat" aria-live="polite">
          <div>{t('estim.seuilResLabel')}</div>
          <div>
            <span className="prf-estim-chiffre" data-chiffre="estimation-plafond">
              {formatEuros(r.est)}
            </span>{' '}
            {t('estim.parAn')}
          </div>
          <p className="hint">{tr('estim.seuilBorne', { smic: formatEuros(r.smicAn), pass: formatEuros(r.plafondHaut) })}</p>
          <button
            type="button"
            className="btn sm"
            onClick={() => {
              onUse(String(r.est));
              setOuvert(false);
            }}
          >
            {t('estim.seuilBtn')}
          </button>
        </div>
      ) : (
        <p className="hint" aria-live="polite">
          {t('estim.seuilVide')}
        </p>
      )}
      {!ieg && (
        <p className="prf-estim-note">
          <Icone nom="attention" taille={14} /> <TexteGras s={t('estim.seuilNote')} />
        </p>
      )}
    </Panneau>
  );
}

export function EstimateurPension({
  profil,
  onUse,
  onBase,
  discret,
}: {
  profil: ProfilEdite;
  onUse: (mensuel: number) => void;
  onBase: (base: string) => void;
  discret: boolean;
}) {
  const { t } = useLangue();
  const regime = String(profil.regimeSocial ?? '');
  const tr = (cle: string, v?: Record<string, string | number>) => tRegime(regime, cle, v);
  const ieg = estIeg(profil);
  const [ouvert, setOuvert] = useState(false);
  const [base, setBase] = useState(() => String(profil.smab ?? ''));
  const r = estimerPension(profil as never, base);
  return (
    <Panneau discret={discret} ouvert={ouvert} basculer={() => setOuvert((o) => !o)} entete={discret ? t('estim.toggleDiscret') : t('estim.pensToggle')}>
      <p>
        <TexteGras s={tr('estim.pensExpl', { cat: String(profil.cat ?? '') || 'CAT 1' })} />
      </p>
      {!ieg && (
        <p className="prf-estim-outil">
          <TexteGras s={t('estim.outilNote')} />
        </p>
      )}
      <label className="fld">
        <span>{tr('estim.pensFld')}</span>
        <input
          type="text"
          inputMode="decimal"
          placeholder={t('estim.pensPh')}
          value={base}
          onChange={(e) => setBase(e.target.value)}
          onBlur={() => {
            const v = montantQuitte(base);
            setBase(v);
            onBase(v);
          }}
        />
      </label>
      {r.mens > 0 ? (
        <div className="prf-estim-resultat" aria-live="polite">
          <div>{t('estim.pensEstimee')}</div>
          <div>
            <span className="prf-estim-chiffre" data-chiffre="estimation-pension">
              {formatEuros(r.mens, true)}
            </span>{' '}
            {t('estim.parMois')}
          </div>
          <p className="hint">{tr('estim.pensCalc', { pct: Math.round(r.taux * 100), pass: formatEuros(r.pass) })}</p>
          <button
            type="button"
            className="btn sm"
            onClick={() => {
              onUse(r.mens);
              setOuvert(false);
            }}
          >
            {t('estim.btnUtiliser')}
          </button>
        </div>
      ) : (
        <p className="hint" aria-live="polite">
          {tr('estim.pensVide')}
        </p>
      )}
      <p className="prf-estim-note">
        <Icone nom="attention" taille={14} /> <TexteGras s={tr('estim.pensNote')} />
      </p>
    </Panneau>
  );
}
