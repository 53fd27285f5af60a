// The step-by-step form that creates a dossier: regime, identity, category and
// pension, income sources, ceilings, self-employed activities, organisations.
// It edits the profile held by the application; nothing is stored before the end.
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { tRegime, useLangue, libelleRegimeActivite } from '../../i18n';
import * as m from '../../model';
import { BarreHaut, Champ, ChampDate, ChoixCivilite, Interrupteur } from '../../shell/kit';
import { Icone } from '../../shell/icones';
import { etapesPresentes, etapeValide } from './etapes';
import { erreurMontant } from '../saisie/formulaire';
import './onboarding.css';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Profil = Record<string, any>;

export interface ProprietesAssistant {
  draft: Profil;
  setDraft: (f: Profil | ((p: Profil) => Profil)) => void;
  onCancel: () => void;
  onDone: (profil: Profil) => void;
}

const DELAI_ETAPE = 180;
const aujourdhui = () => new Date().toISOString().slice(0, 10);

/** A text field that keeps what is typed and writes its cleaned form on leaving. */
function ChampTexte({
  valeur,
  onValeur,
  nettoyer,
  ...autres
}: {
  valeur: unknown;
  onValeur: (v: string) => void;
  nettoyer?: (v: string) => string;
} & Omit<React.InputHTMLAttributes<HTMLInputElement>, 'value' | 'onChange'>) {
  return (
    <input
      {...autres}
      value={valeur == null ? '' : String(valeur)}
      onChange={(e) => onValeur(e.target.value)}
      onBlur={(e) => nettoyer && onValeur(nettoyer(e.target.value))}
    />
  );
}

function Superpose({ children, onFermer, titre }: { children: ReactNode; onFermer: () => void; titre: string }) {
  const depart = useRef(false);
  return (
    <div
      className="overlay"
      onMouseDown={(e) => (depart.current = e.target === e.currentTarget)}
      onClick={(e) => {
        if (depart.current && e.target === e.currentTarget) onFermer();
        depart.current = false;
      }}
    >
      <div className="onb-modale" role="dialog" aria-modal="true" aria-label={titre}>
        {children}
      </div>
    </div>
  );
}

export function AssistantCreation({ draft, setDraft, onCancel, onDone }: ProprietesAssistant) {
  const { t } = useLangue();
  const [numero, setNumero] = useState(1);
  const [anim, setAnim] = useState<'in' | 'out'>('in');
  const [horsListe, setHorsListe] = useState(!!draft.regimeHorsListe);
  const [confirmIndep, setConfirmIndep] = useState(false);
  const [confirmAct, setConfirmAct] = useState(false);
  // the recognition date typed in part: the reason "Continuer" stays greyed
  const [recoIncomplete, setRecoIncomplete] = useState(false);
  const minuterie = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(minuterie.current), []);
  // Each step's heading takes the keyboard focus when the step shows, so that the
  // focus never falls back to the page body while the old step's buttons go away.
  const refTitre = useRef<HTMLHeadingElement>(null);
  useEffect(() => {
    refTitre.current?.focus({ preventScroll: false });
  }, [numero]);

  const p = draft;
  const regime = p.regimeSocial as string;
  const tr = (cle: string, v?: Record<string, string | number>) => tRegime(regime, cle, v);
  const maj = (champs: Profil) => setDraft((ancien) => ({ ...ancien, ...champs }));
  const etapes = etapesPresentes(p, horsListe);
  const n = Math.min(numero, etapes.length);
  const etape = etapes[n - 1];
  const outils = { regimes: m.regimesCalcules, dateValide: (x: string) => m.dateValide(x), erreurMontant };
  const valide = etapeValide(etape.cle, p, horsListe, outils);
  const derniere = n === etapes.length;
  const ieg = regime === m.REGIME_IEG;
  const autres = m.regimesNonCalcules.map((r) => r.label).join(', ');

  const aller = (cible: number) => {
    setAnim('out');
    clearTimeout(minuterie.current);
    minuterie.current = setTimeout(() => {
      setNumero(cible);
      setAnim('in');
    }, DELAI_ETAPE);
  };
  const continuer = () => {
    if (!valide) return;
    if (etape.cle === 'activites') setConfirmAct(true);
    else if (derniere) onDone(p);
    else aller(n + 1);
  };

  const choisirRegime = (r: (typeof m.regimesCalcules)[number]) => {
    setHorsListe(false);
    const champs: Profil = { regimeHorsListe: false, regimeSocial: r.id, caisse: r.caisse };
    if (!r.entreprises.length) champs.entrepriseIEG = '';
    if (r.id === m.REGIME_IEG) champs.pensionOrigine = 'salarie';
    maj(champs);
  };

  let contenu: ReactNode = null;
  switch (etape.cle) {
    case 'regime': {
      const choisi = m.regimeListe(regime);
      contenu = (
        <>
          <p className="onb-intro">{t('onb.regimeP')}</p>
          <div className="onb-regimes">
            {m.regimesCalcules.map((r) => (
              <button
                key={r.id}
                type="button"
                className={'onb-regime' + (regime === r.id && !horsListe ? ' sel' : '')}
                aria-pressed={regime === r.id && !horsListe}
                onClick={() => choisirRegime(r)}
              >
                <Icone nom={r.id === m.REGIME_IEG ? 'eclair' : 'institution'} taille={22} />
                <span className="onb-regime-texte">
                  <strong>
                    {r.label} · {r.caisse}
                  </strong>
                  <span>{r.sousTitre}</span>
                </span>
                {regime === r.id && !horsListe && <span aria-hidden="true">✓</span>}
              </button>
            ))}
          </div>
          {choisi && choisi.entreprises.length > 0 && !horsListe && (
            <div className="onb-entreprises" role="group" aria-label={t('onb.fldEntreprise')}>
              <span className="fld-texte">{t('onb.fldEntreprise')}</span>
              <div className="onb-grille3">
                {choisi.entreprises.map((e) => (
                  <button
                    key={e}
                    type="button"
                    className={'chip' + (p.entrepriseIEG === e ? ' sel' : '')}
                    aria-pressed={p.entrepriseIEG === e}
                    onClick={() => maj({ entrepriseIEG: e })}
                  >
                    {e}
                  </button>
                ))}
              </div>
            </div>
          )}
          <button
            type="button"
            className={'onb-hors-liste' + (horsListe ? ' sel' : '')}
            aria-pressed={horsListe}
            onClick={() => {
              setHorsListe(true);
              maj({ regimeSocial: '', caisse: '', entrepriseIEG: '', regimeHorsListe: true });
            }}
          >
            <strong>
              {horsListe ? '✓ ' : ''}
              {t('onb.regimeHorsListe')}
            </strong>
            <span>{t('onb.regimeHorsListeSous')}</span>
          </button>
          {horsListe && <p className="onb-avis-ambre">{t('onb.regimeHorsListeSuite')}</p>}
          <p className="onb-indice">{t('onb.regimeAutres', { autres })}</p>
        </>
      );
      break;
    }
    case 'identite': {
      const dateRemplie = !!p.dateReco;
      const dateOk = m.dateValide(p.dateReco);
      const maxReco = `${new Date().getFullYear() + 5}-12-31`;
      contenu = (
        <>
          <p className="onb-intro">{t('onb.identP')}</p>
          <div className="fld">
            <span className="fld-texte">{t('onb.fldCivilite')}</span>
            <ChoixCivilite v={p.civilite} on={(v) => maj({ civilite: v })} />
          </div>
          <div className="onb-deux">
            <Champ l={t('onb.fldNom')}>
              <ChampTexte valeur={p.nom} onValeur={(v) => maj({ nom: v })} nettoyer={m.majuscules} placeholder={t('onb.phNom')} autoComplete="family-name" />
            </Champ>
            <Champ l={t('onb.fldPrenom')}>
              <ChampTexte valeur={p.prenom} onValeur={(v) => maj({ prenom: v })} nettoyer={m.motsCapitalises} placeholder={t('onb.phPrenom')} autoComplete="given-name" />
            </Champ>
          </div>
          <Champ l={t('onb.fldNaissance')}>
            <ChampDate min="1920-01-01" max={aujourdhui()} value={p.naissance ?? ''} onChange={(e) => maj({ naissance: e.target.value })} />
          </Champ>
          <div className="onb-deux">
            <Champ l={t('onb.fldTelPerso')}>
              <ChampTexte valeur={p.tel} onValeur={(v) => maj({ tel: v })} nettoyer={m.formatTelephone} placeholder={t('onb.phTelPerso')} inputMode="tel" />
            </Champ>
            <Champ l={t('onb.fldEmailPerso')}>
              <ChampTexte valeur={p.email} onValeur={(v) => maj({ email: v })} nettoyer={m.espacesNormalises} placeholder={t('onb.phEmailPerso')} inputMode="email" />
            </Champ>
          </div>
          <Champ l={t('onb.fldAdressePerso')}>
            <ChampTexte valeur={p.adresse} onValeur={(v) => maj({ adresse: v })} nettoyer={m.espacesNormalises} placeholder={t('onb.phAdressePerso')} />
          </Champ>
          <Champ l={t('onb.fldRef')}>
            <ChampTexte valeur={p.refDossier} onValeur={(v) => maj({ refDossier: v })} nettoyer={m.espacesNormalises} placeholder={t('onb.phRef')} />
          </Champ>
          <p className="onb-indice">{t('onb.hintRef')}</p>
          <Champ l={t('onb.fldNss')}>
            <input value={p.nss ?? ''} onChange={(e) => maj({ nss: m.formatNss(e.target.value) })} placeholder={t('onb.phNss')} inputMode="numeric" />
          </Champ>
          <Champ l={t('onb.fldDateReco')}>
            <ChampDate
              min="1950-01-01"
              max={maxReco}
              value={p.dateReco ?? ''}
              aria-invalid={dateRemplie && !dateOk}
              aria-describedby="onb-aide-reco"
              onChange={(e) => maj({ dateReco: e.target.value })}
              onIncomplet={setRecoIncomplete}
              idMessage="onb-reco-incomplete"
            />
          </Champ>
          {dateRemplie && !dateOk && !recoIncomplete ? (
            <p id="onb-aide-reco" className="onb-erreur" role="alert">
              {t('onb.dateInvalide')}
            </p>
          ) : (
            <p id="onb-aide-reco" className="onb-indice">
              {tr('onb.hintDateReco')}
            </p>
          )}
          <Champ l={t('onb.fldCaisse')}>
            {ieg ? (
              <input value={p.caisse || 'CNIEG'} disabled readOnly />
            ) : (
              <ChampTexte valeur={p.caisse} onValeur={(v) => maj({ caisse: v })} nettoyer={m.espacesNormalises} placeholder="CPAM" />
            )}
          </Champ>
        </>
      );
      break;
    }
    case 'catpension':
      contenu = (
        <>
          <p className="onb-intro">{t('onb.catP')}</p>
          <div className="fld" role="group" aria-label={t('onb.fldCat')}>
            <span className="fld-texte">{t('onb.fldCat')}</span>
            <div className="onb-chips">
              {['CAT 1', 'CAT 2', 'CAT 3'].map((c) => (
                <button key={c} type="button" className={'chip' + (p.cat === c ? ' sel' : '')} aria-pressed={p.cat === c} onClick={() => maj({ cat: c })}>
                  {c}
                </button>
              ))}
            </div>
          </div>
          {!ieg && (
            <div className="fld" role="group" aria-label={t('onb.fldPensionTitre')}>
              <span className="fld-texte">{t('onb.fldPensionTitre')}</span>
              <div className="onb-chips">
                <button
                  type="button"
                  className={'chip' + (p.pensionOrigine === 'salarie' ? ' sel' : '')}
                  aria-pressed={p.pensionOrigine === 'salarie'}
                  onClick={() => maj({ pensionOrigine: 'salarie' })}
                >
                  {t('onb.pensionSalarie')}
                </button>
                <button
                  type="button"
                  className={'chip' + (p.pensionOrigine === 'independant' ? ' sel' : '')}
                  aria-pressed={p.pensionOrigine === 'independant'}
                  onClick={() => setConfirmIndep(true)}
                >
                  {t('onb.pensionIndepBtn')}
                </button>
              </div>
              <p className="onb-indice">{tr('onb.hintPension')}</p>
            </div>
          )}
        </>
      );
      break;
    case 'sources':
      contenu = (
        <>
          <p className="onb-intro">{tr('onb.sourcesP')}</p>
          <div className="onb-toggles">
            <Interrupteur l={t('onb.togSalaire')} v={!!p.srcSalaire} on={() => maj({ srcSalaire: !p.srcSalaire })} />
            <Interrupteur l={t('onb.togInterim')} v={!!p.srcInterim} on={() => maj({ srcInterim: !p.srcInterim })} />
            <Interrupteur l={t('onb.togIndep')} v={!!p.srcIndep} on={() => maj({ srcIndep: !p.srcIndep })} />
            <Interrupteur l={t('onb.togChomage')} v={!!p.srcChomage} on={() => maj({ srcChomage: !p.srcChomage })} />
            <Interrupteur l={t('onb.togAAH')} v={!!p.srcAAH} on={() => maj({ srcAAH: !p.srcAAH })} />
            <Interrupteur l={t('onb.togPrevoyance')} v={!!p.srcPrevoyance} on={() => maj({ srcPrevoyance: !p.srcPrevoyance })} />
          </div>
          {p.srcPrevoyance && (
            <div className="fld" role="group" aria-label={t('onb.typePrevoyance')}>
              <span className="fld-texte">{t('onb.typePrevoyance')}</span>
              <div className="onb-chips">
                {(['rente', 'ij'] as const).map((k) => (
                  <button key={k} type="button" className={'chip' + (p.prevoyanceType === k ? ' sel' : '')} aria-pressed={p.prevoyanceType === k} onClick={() => maj({ prevoyanceType: k })}>
                    {t(k === 'rente' ? 'onb.prevRente' : 'onb.prevIj')}
                  </button>
                ))}
              </div>
              <p className="onb-indice">{tr('onb.hintPrevoyance')}</p>
            </div>
          )}
        </>
      );
      break;
    case 'plafonds': {
      const an = new Date().getFullYear();
      // A readable amount is written back the French way; anything else stays as
      // typed, with the entry form's message under the field.
      const nettoyerMontant = (v: string) => (erreurMontant(v) ? v.trim() : m.formatSaisie(v));
      const erreurSmc = erreurMontant(p.smc);
      const erreurSamb = erreurMontant(p.smab);
      contenu = (
        <>
          <p className="onb-intro">{tr('onb.plafondsP')}</p>
          <Champ l={tr('onb.fldSmc')}>
            <ChampTexte
              valeur={p.smc}
              onValeur={(v) => maj({ smc: v })}
              nettoyer={nettoyerMontant}
              placeholder={t('onb.phSmc')}
              inputMode="decimal"
              aria-invalid={erreurSmc ? true : undefined}
              aria-describedby="onb-aide-smc"
            />
          </Champ>
          <p id="onb-aide-smc" className={erreurSmc ? 'onb-erreur' : 'onb-indice'} role={erreurSmc ? 'alert' : undefined}>
            {erreurSmc ? t(erreurSmc) : tr('onb.hintSmc')}
          </p>
          <Champ l={tr('onb.fldSamb')}>
            <ChampTexte
              valeur={p.smab}
              onValeur={(v) => maj({ smab: v })}
              nettoyer={nettoyerMontant}
              placeholder={t('onb.phSamb')}
              inputMode="decimal"
              aria-invalid={erreurSamb ? true : undefined}
              aria-describedby="onb-aide-samb"
            />
          </Champ>
          <p id="onb-aide-samb" className={erreurSamb ? 'onb-erreur' : 'onb-indice'} role={erreurSamb ? 'alert' : undefined}>
            {erreurSamb ? t(erreurSamb) : tr('onb.hintSamb')}
          </p>
          <Champ l={t('onb.fldAnnee')}>
            <select value={String(p.annee ?? an)} onChange={(e) => maj({ annee: Number(e.target.value) })}>
              {Array.from({ length: 11 }, (_, i) => an - 10 + i).map((a) => (
                <option key={a} value={a}>
                  {a}
                </option>
              ))}
            </select>
          </Champ>
          <p className="onb-indice">{tr('onb.hintAnnee')}</p>
        </>
      );
      break;
    }
    case 'activites': {
      const activites: Profil[] = Array.isArray(p.activites) ? p.activites : [];
      const majAct = (i: number, champs: Profil) =>
        maj({ activites: activites.map((a, j) => (j === i ? { ...a, ...champs } : a)) });
      contenu = (
        <>
          <p className="onb-intro">{t('onb.activitesP')}</p>
          {activites.map((a, i) => (
            <div key={i} className="onb-carte-org">
              <ChampTexte
                valeur={a.alias}
                onValeur={(v) => majAct(i, { alias: v })}
                nettoyer={m.majusculeInitiale}
                placeholder={t('onb.phAlias')}
                aria-label={t('onb.phAlias')}
              />
              <div className="onb-ligne">
                <select value={a.regime ?? m.REGIME_ACTIVITE_DEFAUT} onChange={(e) => majAct(i, { regime: e.target.value })} aria-label={t('onb.stepActivites')}>
                  {m.regimesActivite.map((r) => (
                    <option key={r} value={r}>
                      {libelleRegimeActivite(r)} (−{Math.round(m.tauxDuRegime(r) * 100)}%)
                    </option>
                  ))}
                </select>
                <span className="onb-pilule">−{Math.round(m.tauxDuRegime(a.regime) * 100)}%</span>
              </div>
              <div className="onb-ligne" role="group" aria-label={t('onb.couleurRepere')}>
                <span className="fld-texte">{t('onb.couleurRepere')}</span>
                {m.couleursActivite.map((c) => (
                  <button
                    key={c}
                    type="button"
                    className={'onb-pastille' + (a.couleur === c ? ' on' : '')}
                    style={{ background: c }}
                    aria-label={t('onb.ariaCouleur', { col: c })}
                    aria-pressed={a.couleur === c}
                    onClick={() => majAct(i, { couleur: c })}
                  />
                ))}
              </div>
            </div>
          ))}
          <button
            type="button"
            className="btn"
            onClick={() =>
              maj({
                activites: [...activites, { alias: '', regime: m.REGIME_ACTIVITE_DEFAUT, couleur: m.couleursActivite[activites.length % 7] }],
              })
            }
          >
            {t('onb.ajouterActivite')}
          </button>
        </>
      );
      break;
    }
    case 'organismes': {
      const organismes: Profil[] = Array.isArray(p.organismes) ? p.organismes : [];
      const types = [ieg ? 'CNIEG' : 'CPAM', 'Employeur', 'Prévoyance', 'MDPH', 'Assistante sociale', ...(p.srcIndep ? ['URSSAF'] : [])];
      const titre = (ty: string) =>
        ty === 'Employeur' ? t('onb.orgEmployeur') : ty === 'Prévoyance' ? t('orgType.prevoyance') : ty === 'Assistante sociale' ? t('orgType.assistanteSociale') : ty;
      contenu = (
        <>
          <p className="onb-intro">{t('onb.organismesP')}</p>
          {types.map((ty) => {
            const org: Profil = organismes.find((o) => o && o.type === ty) ?? { type: ty };
            const majOrg = (champs: Profil) =>
              maj({ organismes: [...organismes.filter((o) => !o || o.type !== ty), { ...org, type: ty, ...champs }] });
            const champ = (cle: string, ph: string, nettoyer: (v: string) => string = m.espacesNormalises, extra: Profil = {}) => (
              <ChampTexte valeur={org[cle]} onValeur={(v) => majOrg({ [cle]: v })} nettoyer={nettoyer} placeholder={t(ph)} aria-label={`${titre(ty)} — ${t(ph)}`} {...extra} />
            );
            return (
              <fieldset key={ty} className="onb-carte-org">
                <legend>{titre(ty)}</legend>
                {['CPAM', 'CNIEG', 'MDPH'].includes(ty) && champ('dept', 'onb.phDept')}
                {champ('nom', 'onb.phNomOrg', m.casseNom)}
                <div className="onb-deux">
                  {champ('tel', 'onb.phTel', m.espacesNormalises, { inputMode: 'tel' })}
                  {champ('email', 'onb.phEmail', m.espacesNormalises, { inputMode: 'email' })}
                </div>
                {champ('site', 'onb.phWeb')}
                {champ('adresse', 'onb.phAdresse')}
                {ty !== 'URSSAF' && ty !== 'Assistante sociale' && (
                  <>
                    <label className="onb-case">
                      <input type="checkbox" checked={!!org.payeur} onChange={(e) => majOrg({ payeur: e.target.checked })} /> {t('onb.orgVerse')}
                    </label>
                    {org.payeur && (
                      <div className="onb-deux">
                        <input type="number" min={1} max={31} value={org.versDu ?? ''} placeholder={t('onb.phVersDu')} aria-label={t('onb.phVersDu')} onChange={(e) => majOrg({ versDu: e.target.value })} />
                        <input type="number" min={1} max={31} value={org.versAu ?? ''} placeholder={t('onb.phVersAu')} aria-label={t('onb.phVersAu')} onChange={(e) => majOrg({ versAu: e.target.value })} />
                      </div>
                    )}
                  </>
                )}
                {ty === 'URSSAF' && <p className="onb-indice">{t('onb.urssafNote')}</p>}
              </fieldset>
            );
          })}
        </>
      );
      break;
    }
  }

  return (
    <div className="onb">
      <BarreHaut />
      <main className="onb-corps" id="contenu">
        <div className="onb-progres" aria-hidden="true">
          {etapes.map((e, i) => (
            <span key={e.cle} className={i < n ? 'fait' : ''} />
          ))}
        </div>
        <p className="onb-progression" aria-live="polite">
          {t('onb.progression', { n, total: etapes.length, titre: t(etape.titre) })}
        </p>
        <section className={'card ' + (anim === 'in' ? 'stepIn' : 'stepOut')} aria-labelledby="onb-titre">
          <h1 id="onb-titre" className="onb-titre" ref={refTitre} tabIndex={-1}>
            {t(etape.titre)}
          </h1>
          {contenu}
        </section>
        <div className="onb-nav">
          {n === 1 ? (
            <button type="button" className="btn" onClick={onCancel}>
              {t('commun.annuler')}
            </button>
          ) : (
            <button type="button" className="btn" onClick={() => aller(n - 1)}>
              {t('onb.precedent')}
            </button>
          )}
          <button
            type="button"
            className="btn primary"
            disabled={!valide}
            aria-describedby={etape.cle === 'identite' && recoIncomplete ? 'onb-reco-incomplete' : undefined}
            onClick={continuer}
          >
            {derniere ? t('onb.terminer') : t('onb.continuer')}
          </button>
        </div>
      </main>
      {confirmIndep && (
        <Superpose titre={tr('onb.confirmIndepTitre')} onFermer={() => setConfirmIndep(false)}>
          <Icone nom="attention" taille={28} />
          <h2>{tr('onb.confirmIndepTitre')}</h2>
          <p>{tr('onb.confirmIndepP1')}</p>
          <ul>
            <li>{tr('onb.confirmIndepLi1')}</li>
            <li>{tr('onb.confirmIndepLi2')}</li>
          </ul>
          <p>{tr('onb.confirmIndepP2')}</p>
          <div className="app-actions">
            <button type="button" className="btn" onClick={() => setConfirmIndep(false)}>
              {t('commun.annuler')}
            </button>
            <button
              type="button"
              className="btn primary"
              onClick={() => {
                maj({ pensionOrigine: 'independant' });
                setConfirmIndep(false);
              }}
            >
              {tr('onb.confirmIndepOui')}
            </button>
          </div>
        </Superpose>
      )}
      {confirmAct && (
        <Superpose titre={t('onb.confirmActTitre')} onFermer={() => setConfirmAct(false)}>
          <Icone nom="document" taille={28} />
          <h2>{t('onb.confirmActTitre')}</h2>
          <p>{t('onb.confirmActP1')}</p>
          <p>{t('onb.confirmActP2')}</p>
          <div className="app-actions">
            <button type="button" className="btn" onClick={() => setConfirmAct(false)}>
              {t('onb.confirmActRevoir')}
            </button>
            <button
              type="button"
              className="btn primary"
              onClick={() => {
                setConfirmAct(false);
                if (derniere) onDone(p);
                else aller(n + 1);
              }}
            >
              {t('onb.confirmActOk')}
            </button>
          </div>
        </Superpose>
      )}
    </div>
  );
}

export default AssistantCreation;
