// The two folding estimators of the profile screen: the ceiling from the salary
// before invalidity, the first-year pension from its base. The estimates are the
// engine's; these panels collect the input and carry the result into the profile.
import { useState, type ReactNode } from 'react';
import { t as tt, tRegime, useLangue } from '../../i18n';
import { estIeg, estimerPension, estimerSmc, formatEuros } from '../../model';
import { TexteGras } from '../../shell/kit';
import { Icone } from '../../shell/icones';
import { ChampMontant } from './ChampMontant';
import { focaliserApres } from './focus';
import type { ProfilEdite } from './profil';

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

/** The explanation, with for the general regime the box on where the real figures are. */
function Explication({ texte, ieg }: { texte: string; ieg: boolean }) {
  return (
    <>
      <p>
        <TexteGras s={texte} />
      </p>
      {!ieg && (
        <p className="prf-estim-outil">
          <TexteGras s={tt('estim.outilNote')} />
        </p>
      )}
    </>
  );
}

/** The engine's estimate with its detail and the button that carries it into the profile; else the empty-field hint. */
function Resultat(p: { montant: number; centimes?: boolean; libelle: string; suffixe: string; detail: string; bouton: string; dataChiffre: string; vide: string; utiliser: () => void }) {
  if (!(p.montant > 0)) {
    return (
      <p className="hint" aria-live="polite">
        {p.vide}
      </p>
    );
  }
  return (
    <div className="prf-estim-resultat" aria-live="polite">
      <div>{p.libelle}</div>
      <div>
        <span className="prf-estim-chiffre" data-chiffre={p.dataChiffre}>
          {formatEuros(p.montant, p.centimes)}
        </span>{' '}
        {p.suffixe}
      </div>
      <p className="hint">{p.detail}</p>
      <button
        type="button"
        className="btn sm"
        onClick={(e) => {
          focaliserApres(e.currentTarget, '.prf-estim', '.prf-estim-entete');
          p.utiliser();
        }}
      >
        {p.bouton}
      </button>
    </div>
  );
}

function Note({ texte }: { texte: string }) {
  return (
    <p className="prf-estim-note">
      <Icone nom="attention" taille={14} /> <TexteGras s={texte} />
    </p>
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
      <Explication texte={tr('estim.seuilExpl')} ieg={ieg} />
      <ChampMontant l={t('estim.seuilFld')} ph={t('estim.seuilPh')} valeur={salaire} saisir={setSalaire} />
      <Resultat
        montant={r.est}
        libelle={t('estim.seuilResLabel')}
        suffixe={t('estim.parAn')}
        detail={tr('estim.seuilBorne', { smic: formatEuros(r.smicAn), pass: formatEuros(r.plafondHaut) })}
        bouton={t('estim.seuilBtn')}
        dataChiffre="estimation-plafond"
        vide={t('estim.seuilVide')}
        utiliser={() => {
          onUse(String(r.est));
          setOuvert(false);
        }}
      />
      {!ieg && <Note texte={t('estim.seuilNote')} />}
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
      <Explication texte={tr('estim.pensExpl', { cat: String(profil.cat ?? '') || 'CAT 1' })} ieg={ieg} />
      <ChampMontant
        l={tr('estim.pensFld')}
        ph={t('estim.pensPh')}
        valeur={base}
        saisir={setBase}
        quitter={(v) => {
          setBase(v);
          onBase(v);
        }}
      />
      <Resultat
        montant={r.mens}
        centimes
        libelle={t('estim.pensEstimee')}
        suffixe={t('estim.parMois')}
        detail={tr('estim.pensCalc', { pct: Math.round(r.taux * 100), pass: formatEuros(r.pass) })}
        bouton={t('estim.btnUtiliser')}
        dataChiffre="estimation-pension"
        vide={tr('estim.pensVide')}
        utiliser={() => {
          onUse(r.mens);
          setOuvert(false);
        }}
      />
      <Note texte={tr('estim.pensNote')} />
    </Panneau>
  );
}
