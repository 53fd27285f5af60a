// The "profil" tab: identity, household size, recognition, dated periods of
// invalidity category, pension, ceiling with its history and its yearly
// revaluation, the date at which the fund revalues; then the activities and the
// organisations. Every edit goes straight to the profile through the frame's updater.
import { useEffect, useState, type ReactNode } from 'react';
import { moisNoms, tRegime, useLangue } from '../../i18n';
import {
  casseNom,
  estIeg,
  formatEuros,
  formatNss,
  majuscules,
  motsCapitalises,
  natureAccordee,
  nomAffiche,
  parseMontant,
  plafondParPeriode,
  plafondsDates,
  situationA,
  type Perimetre,
} from '../../model';
import { demanderConfirmation, afficherMessage } from '../../shell/dialogues';
import { CarteRepliable, ChampDate, ChoixCivilite, ChoixMoisAnnee } from '../../shell/kit';
import { Icone } from '../../shell/icones';
import { AvisRegime } from '../regime/Regime';
import type { ContexteOnglet } from '../cadre/contexte';
import { Activites, Organismes, lireCibleCalendrier } from './ActivitesOrganismes';
import { CourrierCaisse } from './CourrierCaisse';
import { EstimateurPension, EstimateurPlafond } from './Estimateurs';
import { Modale } from './Modale';
import { ChampMontant } from './ChampMontant';
import { BoutonRetirer } from './focus';
import {
  CATEGORIES_PERIODE,
  ajouterPeriode,
  anneeDue,
  anneeMinimaleMois,
  anneeNouvelleEntree,
  categorieAffichee,
  changerEntreeHistorique,
  changerPeriode,
  dateRevaloManuelle,
  filtreFoyer,
  debutManquant,
  finAvantDebut,
  foyerAffiche,
  foyerQuitte,
  foyerSaisi,
  lignesHistorique,
  messageEstimationReportee,
  montantRempli,
  nouvelleAnneePlafond,
  ouvrePause,
  pensionAnnuelleVue,
  pensionMensuelleDeAnnuelle,
  periodesAffichees,
  plafondPerime,
  retirerPeriode,
  revaloAJour,
  revaloriserPremierAvril,
  utiliserEstimationPlafond,
  type Demande,
  type ProfilEdite,
} from './profil';
import './profil.css';

/* eslint-disable @typescript-eslint/no-explicit-any */

function Entete({ children }: { children: ReactNode }) {
  return <h3 className="prf-groupe">{children}</h3>;
}

/** The two buttons at the foot of a confirmation: cancel, then confirm. */
function BoutonsConfirmer(p: { annuler: string; confirmer: string; onAnnuler: () => void; onConfirmer: () => void }) {
  return (
    <div className="prf-actions">
      <button type="button" className="btn ghost" onClick={p.onAnnuler}>
        {p.annuler}
      </button>
      <button type="button" className="btn" onClick={p.onConfirmer}>
        {p.confirmer}
      </button>
    </div>
  );
}

export default function EcranProfil({ ctx }: { ctx: ContexteOnglet }) {
  const { t } = useLangue();
  const profil: ProfilEdite = ctx.profil ?? {};
  const setProfil = ctx.setProfil as (f: (p: ProfilEdite) => ProfilEdite) => void;
  const champ = (cle: string, v: unknown) => setProfil((p) => ({ ...p, [cle]: v }));
  const regime = String(profil.regimeSocial ?? '');
  const tr = (cle: string, v?: Record<string, string | number>) => tRegime(regime, cle, v);
  const ieg = estIeg(profil);
  const maintenant = new Date();
  const cal = maintenant.getFullYear();
  const noms = moisNoms();
  const libMois = (idx: number) => `${noms[((idx % 12) + 12) % 12]} ${Math.floor(idx / 12)}`;

  // ---------------------------------------------------------------- local state
  const [foyer, setFoyer] = useState(() => foyerAffiche(profil.tailleFoyer));
  useEffect(() => {
    setFoyer((f) => (foyerSaisi(f) === Number(profil.tailleFoyer) ? f : foyerAffiche(profil.tailleFoyer)));
  }, [profil.tailleFoyer]);
  const [pensionAn, setPensionAn] = useState<string | null>(null);
  const [pensionAnFocus, setPensionAnFocus] = useState(false);
  const [origine, setOrigine] = useState<string | null>(null);
  const [pause, setPause] = useState(false);
  const [avertHist, setAvertHist] = useState(false);
  const [editionHist, setEditionHist] = useState(false);
  const [courrier, setCourrier] = useState(false);
  const [cible] = useState(() => lireCibleCalendrier());

  const partageCache = ctx.partageRecu && !natureAccordee(ctx.role, 'statut', (ctx.perimetre ?? null) as Perimetre | null);

  const lancer = async (d: Demande) => {
    if (d.message) {
      await afficherMessage(d.message);
      return;
    }
    if (d.question && d.appliquer && (await demanderConfirmation(d.question))) setProfil(d.appliquer);
  };

  // ---------------------------------------------------------------- derived
  const periodes = periodesAffichees(profil);
  const catActuelle = situationA(periodes, profil as never).cat;
  const dates = plafondsDates(profil as never);
  const parPeriode = plafondParPeriode(profil as never);
  const anneeMin = anneeMinimaleMois(profil);
  const pm = parseMontant(profil.pensionMensuelle);
  const smc = parseMontant(profil.smc);
  const anneeProfil = Number(profil.annee) > 0 ? Number(profil.annee) : null;
  const perime = plafondPerime(profil, maintenant);
  const g = anneeDue(maintenant);
  const lignes = lignesHistorique(profil, maintenant);
  const hist: any[] = Array.isArray(profil.plafonds) ? profil.plafonds : [];
  const manuel = profil.revaloMode === 'manuel';

  return (
    <div className="prf">
      <h2 className="titre-section">{t('prof.titreProfil')}</h2>
      <p className="sous-titre">{tr('prof.introProfil')}</p>
      <AvisRegime profil={profil} />

      {/* ------------------------------------------------ identity */}
      <CarteRepliable titre={t('prof.scEtatCivil')} sous={nomAffiche(profil)}>
        <div className="prf-grille">
          <label className="fld">
            <span>{t('prof.fldRefDossier')}</span>
            <input type="text" placeholder={t('prof.phRefDossier')} value={String(profil.refDossier ?? '')} onChange={(e) => champ('refDossier', e.target.value)} />
            <span className="hint">{t('prof.hintRefDossier')}</span>
          </label>
          <div className="fld">
            <span className="fld-l">{t('prof.fldCivilite')}</span>
            <ChoixCivilite v={profil.civilite} on={(v) => champ('civilite', v)} />
          </div>
          <label className="fld">
            <span>{t('prof.fldNom')}</span>
            <input type="text" autoComplete="family-name" value={String(profil.nom ?? '')} onChange={(e) => champ('nom', e.target.value)} onBlur={(e) => champ('nom', majuscules(e.target.value))} />
          </label>
          <label className="fld">
            <span>{t('prof.fldPrenom')}</span>
            <input type="text" autoComplete="given-name" value={String(profil.prenom ?? '')} onChange={(e) => champ('prenom', e.target.value)} onBlur={(e) => champ('prenom', motsCapitalises(e.target.value))} />
          </label>
          <label className="fld">
            <span>{t('prof.fldNSS')}</span>
            <input type="text" inputMode="numeric" placeholder="1 23 45 67 890 123 45" value={String(profil.nss ?? '')} onChange={(e) => champ('nss', formatNss(e.target.value))} />
          </label>
        </div>
      </CarteRepliable>

      {/* ------------------------------------------------ household */}
      <CarteRepliable titre={t('prof.scFoyer')} sous={foyerAffiche(profil.tailleFoyer)}>
        <label className="fld">
          <span>{t('prof.fldFoyer')}</span>
          <input
            type="text"
            inputMode="decimal"
            data-champ="tailleFoyer"
            value={foyer}
            onChange={(e) => {
              const v = filtreFoyer(e.target.value);
              setFoyer(v);
              const n = foyerSaisi(v);
              if (n !== null) champ('tailleFoyer', n);
            }}
            onBlur={() => {
              const n = foyerQuitte(foyer);
              champ('tailleFoyer', n);
              setFoyer(foyerAffiche(n));
            }}
          />
          <span className="hint">{t('prof.hintFoyer')}</span>
        </label>
      </CarteRepliable>

      {/* ------------------------------------------------ recognition and periods */}
      <Entete>{t('prof.ghSituation')}</Entete>
      <CarteRepliable titre={t('prof.scReco')} sous={profil.dateReco ? String(profil.dateReco).split('-').reverse().join('/') : undefined}>
        <div className="prf-grille">
          <label className="fld">
            <span>{t('prof.fldDateReco')}</span>
            <ChampDate value={String(profil.dateReco ?? '')} onChange={(e) => champ('dateReco', e.target.value)} />
          </label>
          <label className="fld">
            <span>{t('prof.fldTaux')}</span>
            <input type="text" placeholder={t('prof.phTaux')} value={String(profil.taux ?? '')} onChange={(e) => champ('taux', e.target.value)} />
            <span className="hint">{tr('prof.hintTaux')}</span>
          </label>
          <label className="fld">
            <span>{t('prof.fldCaisse')}</span>
            <input type="text" placeholder={tr('prof.phCaisse')} value={String(profil.caisse ?? '')} onChange={(e) => champ('caisse', e.target.value)} onBlur={(e) => champ('caisse', casseNom(e.target.value))} />
          </label>
        </div>
      </CarteRepliable>

      <CarteRepliable titre={t('prof.scCatPeriode')} sous={catActuelle}>
        {!ieg && (
          <div className="fld">
            <span className="fld-l">{t('prof.originePension')}</span>
            <div className="prf-choix" role="group" aria-label={t('prof.originePension')}>
              {(['salarie', 'independant'] as const).map((o) => (
                <button
                  key={o}
                  type="button"
                  className={'btn sm ghost' + ((profil.pensionOrigine || 'salarie') === o ? ' on' : '')}
                  aria-pressed={(profil.pensionOrigine || 'salarie') === o}
                  onClick={() => {
                    if ((profil.pensionOrigine || 'salarie') !== o) setOrigine(o);
                  }}
                >
                  {o === 'salarie' ? t('prof.origSalariee') : t('prof.origIndependante')}
                </button>
              ))}
            </div>
            <span className="hint">{t('prof.noteSalariee')}</span>
          </div>
        )}
        <p className="hint">{tr('prof.hintCatPeriode')}</p>
        <div className="prf-periodes">
          {periodes.map((p, i) => {
            const ouverte = p.fin == null || p.fin === '';
            const id = `prf-per-${i}`;
            return (
              <div key={String(p.id ?? i)} className="prf-periode" data-periode={i}>
                <div className="prf-periode-haut">
                  <label className="fld-l" htmlFor={`${id}-cat`}>
                    {t('prof.catLabel')}
                  </label>
                  <select
                    id={`${id}-cat`}
                    value={categorieAffichee(p)}
                    onChange={(e) => setProfil((pr) => changerPeriode(pr, i, { cat: e.target.value }))}
                  >
                    {CATEGORIES_PERIODE.map((c) => (
                      <option key={c} value={c}>
                        {c}
                      </option>
                    ))}
                  </select>
                  {ouverte && <span className="puce prf-encours">{t('prof.enCours')}</span>}
                  <span className="prf-espace" />
                  {periodes.length > 1 && (
                    <BoutonRetirer
                      libelle={t('prof.retirerPeriode')}
                      zone=".carte-repliable-corps"
                      cible='[data-ajout="periode"]'
                      retirer={() => setProfil((pr) => retirerPeriode(pr, i))}
                    />
                  )}
                </div>
                <div className="prf-periode-mois">
                  <div role="group" aria-label={t('prof.fldDepuis')}>
                    <span className="fld-l">{t('prof.fldDepuis')}</span>
                    <ChoixMoisAnnee value={p.debut ?? ''} anneeMin={anneeMin} onChange={(v) => setProfil((pr) => changerPeriode(pr, i, { debut: v ?? '' }))} />
                  </div>
                  <div role="group" aria-label={t('prof.fldJusqua')}>
                    <span className="fld-l">{t('prof.fldJusqua')}</span>
                    <ChoixMoisAnnee
                      value={p.fin ?? null}
                      vide
                      anneeMin={anneeMin}
                      onChange={(v) => {
                        if (ouvrePause(i, periodes.length, p.fin, v)) setPause(true);
                        setProfil((pr) => changerPeriode(pr, i, { fin: v }));
                      }}
                    />
                  </div>
                </div>
                {debutManquant(p) && <p className="hint">{t('prof.debutManquant')}</p>}
                {finAvantDebut(p) && (
                  <p className="prf-erreur" role="alert">
                    {t('prof.finAvantDebut')}
                  </p>
                )}
              </div>
            );
          })}
        </div>
        <button type="button" className="btn sm ghost" data-ajout="periode" onClick={() => setProfil((pr) => ajouterPeriode(pr))}>
          + {t('prof.ajouterPeriode')}
        </button>
        <p className="hint">{tr('prof.noteNotifFoi')}</p>
      </CarteRepliable>

      {/* ------------------------------------------------ amounts */}
      <Entete>{tr('prof.ghMontants')}</Entete>
      <div className="prf-info">
        <p>
          <strong>{tr('prof.ameliTitre')}</strong>
        </p>
        <p>{tr('prof.ameliP1')}</p>
        {!ieg && (
          <>
            <p>{t('prof.ameliP2')}</p>
            <p>{t('prof.ameliP3')}</p>
            <p>
              <a href="https://www.ameli.fr" target="_blank" rel="noreferrer">
                {t('prof.ameliLien')}
              </a>
            </p>
          </>
        )}
      </div>
      <button type="button" className="btn prf-courrier-btn" onClick={() => setCourrier(true)}>
        <Icone nom="courriel" taille={18} /> {tr('prof.courrierBtn')}
      </button>

      <CarteRepliable
        titre={t('prof.scPension') + (ieg ? '' : ' (SAMB)')}
        sous={Number.isFinite(pm) && pm > 0 ? `${formatEuros(pm, true)} ${t('prof.sufMois')}` : t('prof.nonRenseigneeF')}
      >
        <p className="hint">{tr('prof.pensionIntro')}</p>
        <div className="prf-grille">
          <label className="fld">
            <span>{t('prof.fldPensionAn')}</span>
            <input
              type="text"
              inputMode="decimal"
              data-champ="pensionAn"
              placeholder={t('prof.phPensionAn')}
              value={pensionAnFocus && pensionAn !== null ? pensionAn : pensionAnnuelleVue(profil.pensionMensuelle, pensionAn)}
              onFocus={() => {
                setPensionAn(pensionAnnuelleVue(profil.pensionMensuelle, pensionAn));
                setPensionAnFocus(true);
              }}
              onChange={(e) => setPensionAn(e.target.value)}
              onBlur={() => {
                setPensionAnFocus(false);
                champ('pensionMensuelle', pensionMensuelleDeAnnuelle(pensionAn));
              }}
            />
          </label>
          <ChampMontant
            l={t('prof.fldPensionMois')}
            champ="pensionMensuelle"
            ph={t('prof.phPensionMois')}
            valeur={profil.pensionMensuelle}
            saisir={(v) => champ('pensionMensuelle', v)}
          />
        </div>
        <p className="hint">{tr('prof.pensionHint')}</p>
        <EstimateurPension
          profil={profil}
          discret={montantRempli(profil.pensionMensuelle)}
          onUse={(m) => champ('pensionMensuelle', String(m))}
          onBase={(b) => champ('smab', b)}
        />
      </CarteRepliable>

      <CarteRepliable titre={tr('prof.scPlafond')} sous={Number.isFinite(smc) && smc > 0 ? formatEuros(smc) : t('prof.nonRenseigneM')}>
        <p className="hint">{tr('prof.plafondIntro')}</p>
        {perime !== null && (
          <div className="prf-ambre" role="note">
            <span>{t('prof.plafondMajWarn', { annee: perime, cal })}</span>
            <button type="button" className="btn sm" onClick={() => void lancer(nouvelleAnneePlafond(profil, cal, ieg, maintenant))}>
              {t('prof.mettreAJour')}
            </button>
          </div>
        )}
        {parPeriode && (
          <p className="prf-gris">
            <strong>{t('prof.multiPlafondNoteT')}</strong>
            {t('prof.multiPlafondNote')}
          </p>
        )}
        <div className="prf-grille">
          <ChampMontant
            l={tr('prof.fldPlafondSMC')}
            champ="smc"
            ph={t('prof.phPlafondSMC')}
            disabled={parPeriode}
            valeur={profil.smc}
            saisir={(v) => setProfil((p) => ({ ...p, smc: v, smcEstime: false }))}
            quitter={(v) => champ('smc', v)}
          />
          <label className="fld">
            <span>{t('prof.fldAnneePlafond')}</span>
            <input
              type="number"
              placeholder="2026"
              value={anneeProfil ?? cal}
              onChange={(e) => champ('annee', e.target.value.trim() === '' ? cal : Number(e.target.value))}
            />
          </label>
          {!ieg && (
            <label className="fld">
              <span>{t('prof.fldDateEffet')}</span>
              <ChampDate value={String(profil.smcEffet ?? '')} onChange={(e) => champ('smcEffet', e.target.value)} />
              <span className="hint">{t('prof.hintDateEffet')}</span>
            </label>
          )}
        </div>
        {profil.smcEstime === true && montantRempli(profil.smc) && (
          <p className="prf-estime">
            <span className="puce prf-badge">{t('prof.badgeEstime')}</span> {tr('prof.estimeNote')}
          </p>
        )}
        <EstimateurPlafond
          profil={profil}
          discret={montantRempli(profil.smc)}
          inerte={parPeriode}
          onUse={(est) => {
            setProfil((p) => utiliserEstimationPlafond(p, est));
            void afficherMessage(messageEstimationReportee(est, ieg));
          }}
        />
        {dates ? (
          <>
            <button type="button" className="btn prf-periode-btn" onClick={() => void lancer(revaloriserPremierAvril(profil, maintenant))}>
              <Icone nom="calendrier" taille={18} /> {revaloAJour(profil, maintenant) ? t('prof.btnRevaloAJour', { an: g }) : t('prof.btnRevaloAvril', { an: g })}
            </button>
            <p className="hint">{t('prof.histNoteDate')}</p>
          </>
        ) : (
          <>
            <button type="button" className="btn prf-periode-btn" onClick={() => void lancer(nouvelleAnneePlafond(profil, cal, ieg, maintenant))}>
              <Icone nom="calendrier" taille={18} />{' '}
              {anneeProfil !== null && anneeProfil < cal
                ? t('prof.btnNouvelleAnnee', { annee: anneeProfil ?? t('prof.actuel'), cal })
                : t('prof.btnAJour', { cal })}
            </button>
            <p className="hint">
              {anneeProfil !== null && anneeProfil < cal ? t('prof.histNote1', { annee: anneeProfil, cal }) : tr('prof.histNote2')}
            </p>
          </>
        )}

        <div className="prf-historique">
          <div className="prf-historique-haut">
            <div>
              <h4>{t('prof.anneesPrecedentes')}</h4>
              <p className="hint">{t('prof.anneesPrecHint')}</p>
            </div>
            <button type="button" className="btn sm ghost" onClick={() => (editionHist ? setEditionHist(false) : setAvertHist(true))}>
              {editionHist ? t('prof.terminer') : t('prof.modifier')}
            </button>
          </div>
          <p className="hint">{t('prof.histAuto')}</p>
          {editionHist ? (
            <>
              {hist.map((r, i) => (
                <div key={i} className="prf-hist-edition" data-hist={i}>
                  <label className="fld">
                    <span>{t('prof.fldAnnee')}</span>
                    <input type="number" placeholder="2025" value={String(r?.annee ?? '')} onChange={(e) => setProfil((p) => changerEntreeHistorique(p, i, { annee: e.target.value === '' ? '' : Number(e.target.value) }))} />
                  </label>
                  {!ieg && (
                    <label className="fld">
                      <span>{t('prof.fldEffetHist')}</span>
                      <ChampDate value={String(r?.dateEffet ?? '')} onChange={(e) => setProfil((p) => changerEntreeHistorique(p, i, { dateEffet: e.target.value }))} />
                    </label>
                  )}
                  <ChampMontant
                    l={tr('prof.fldPlafondHist')}
                    ph={t('prof.phPlafondHist')}
                    valeur={r?.smc}
                    saisir={(v) => setProfil((p) => changerEntreeHistorique(p, i, { smc: v }))}
                  />
                  <ChampMontant
                    l={tr('prof.fldSambHist')}
                    ph={t('prof.phSambHist')}
                    valeur={r?.smab}
                    saisir={(v) => setProfil((p) => changerEntreeHistorique(p, i, { smab: v }))}
                  />
                  <BoutonRetirer
                    libelle={t('prof.retirerAnnee')}
                    zone=".prf-historique"
                    cible='[data-ajout="annee"]'
                    retirer={() => setProfil((p) => ({ ...p, plafonds: (Array.isArray(p.plafonds) ? p.plafonds : []).filter((_r: unknown, j: number) => j !== i) }))}
                  />
                </div>
              ))}
              <button
                type="button"
                className="btn sm ghost"
                data-ajout="annee"
                onClick={() =>
                  setProfil((p) => ({ ...p, plafonds: [...(Array.isArray(p.plafonds) ? p.plafonds : []), { annee: anneeNouvelleEntree(p), smc: '', smab: '' }] }))
                }
              >
                + {t('prof.ajouterAnnee')}
              </button>
            </>
          ) : lignes.length === 0 ? (
            <p className="hint">{t('prof.aucuneAnnee')}</p>
          ) : (
            <ul className="prf-hist-liste">
              {lignes.map((l, i) => (
                <li key={l.position + ':' + i} className={l.courant ? 'courant' : ''} data-ligne-hist={i}>
                  <strong>
                    {l.date
                      ? l.finIdx !== null
                        ? t('prof.perDeA', { a: libMois(l.cle), b: libMois(l.finIdx) })
                        : t('prof.perDepuis', { d: libMois(l.cle) })
                      : l.annee}
                  </strong>{' '}
                  {l.estime && <span className="puce prf-badge">{t('prof.badgeEstime')}</span>}{' '}
                  <span>
                    {t('prof.lblPlafond')} {montantRempli(l.smc) ? formatEuros(parseMontant(l.smc)) : '—'}
                  </span>{' '}
                  <span>
                    {ieg ? 'Dernier salaire' : 'SAMB'} {montantRempli(l.smab) ? formatEuros(parseMontant(l.smab)) : '—'}
                  </span>
                </li>
              ))}
            </ul>
          )}
          {!ieg && <p className="hint">{t('prof.mentionAvril')}</p>}
        </div>
      </CarteRepliable>

      {/* ------------------------------------------------ revaluation date */}
      <CarteRepliable
        titre={t('prof.scRevalo')}
        sous={
          manuel && Number(profil.revaloMois) >= 1
            ? t('prof.revaloSousManuel', { date: dateRevaloManuelle(profil.revaloJour, profil.revaloMois) })
            : t('prof.revaloSousAuto')
        }
      >
        <p className="hint">{t('prof.revaloIntro')}</p>
        <fieldset className="prf-radios">
          <legend className="fld-l">{t('prof.scRevalo')}</legend>
          <label>
            <input type="radio" name="prf-revalo" checked={!manuel} onChange={() => champ('revaloMode', 'auto')} /> {t('prof.revaloAutoLbl')}
            <span className="hint">{tr('prof.revaloAutoNote')}</span>
          </label>
          <label>
            <input type="radio" name="prf-revalo" checked={manuel} onChange={() => champ('revaloMode', 'manuel')} /> {t('prof.revaloManuelLbl')}
          </label>
        </fieldset>
        {manuel && (
          <div className="prf-grille">
            <label className="fld">
              <span>{t('prof.revaloFldJour')}</span>
              <input
                type="number"
                min={1}
                max={31}
                placeholder="1"
                value={profil.revaloJour ?? ''}
                onChange={(e) => champ('revaloJour', e.target.value === '' ? undefined : Math.min(31, Math.max(1, Math.trunc(Number(e.target.value)) || 1)))}
              />
            </label>
            <label className="fld">
              <span>{t('prof.revaloFldMois')}</span>
              <select value={String(profil.revaloMois ?? '')} onChange={(e) => champ('revaloMois', e.target.value === '' ? undefined : Number(e.target.value))}>
                <option value="">—</option>
                {noms.map((n, i) => (
                  <option key={i} value={String(i + 1)}>
                    {n}
                  </option>
                ))}
              </select>
            </label>
          </div>
        )}
        <p className="hint">{t('prof.revaloNote')}</p>
      </CarteRepliable>

      {/* ------------------------------------------------ activities and organisations */}
      <Entete>{t('prof2.ghActivites')}</Entete>
      {partageCache ? <p className="prf-non-partage">{t('prof2.sectionNonPartagee')}</p> : <Activites profil={profil} setProfil={setProfil} />}
      <Entete>{t('prof2.ghOrganismes')}</Entete>
      {partageCache ? (
        <p className="prf-non-partage">{t('prof2.sectionNonPartagee')}</p>
      ) : (
        <Organismes profil={profil} setProfil={setProfil} cible={cible} />
      )}

      {/* ------------------------------------------------ dialogs */}
      {pause && (
        <Modale titre={<>⏸️ {t('prof2.pauseTitre')}</>} onClose={() => setPause(false)}>
          <p>{tr('prof2.pauseP')}</p>
          <div className="prf-actions colonne">
            {(['troppercu', 'stop'] as const).map((mode) => (
              <button
                key={mode}
                type="button"
                className={mode === 'stop' ? 'btn ghost' : 'btn'}
                onClick={() => {
                  ctx.setReglages((r: Record<string, unknown>) => ({ ...r, modeRappelPause: mode }));
                  setPause(false);
                }}
              >
                {mode === 'stop' ? tr('prof2.pauseStop') : t('prof2.pauseGarder')}
              </button>
            ))}
          </div>
          <p className="hint">{tr('prof2.pauseNote')}</p>
        </Modale>
      )}
      {origine !== null && (
        <Modale
          titre={
            <>
              <Icone nom="attention" taille={18} /> {t('prof2.pensionWarnTitre')}
            </>
          }
          onClose={() => setOrigine(null)}
        >
          <p>{tr('prof2.pensionWarnP')}</p>
          <BoutonsConfirmer
            annuler={t('commun.annuler')}
            confirmer={t('prof2.confirmerChangement')}
            onAnnuler={() => setOrigine(null)}
            onConfirmer={() => {
              champ('pensionOrigine', origine);
              setOrigine(null);
            }}
          />
        </Modale>
      )}
      {avertHist && (
        <Modale titre={t('prof2.warnHistTitre')} onClose={() => setAvertHist(false)}>
          <p>{t('prof2.warnHistP1')}</p>
          <p>{t('prof2.warnHistP2')}</p>
          <BoutonsConfirmer
            annuler={t('commun.annuler')}
            confirmer={t('prof2.warnHistOk')}
            onAnnuler={() => setAvertHist(false)}
            onConfirmer={() => {
              setEditionHist(true);
              setAvertHist(false);
            }}
          />
        </Modale>
      )}
      {courrier && <CourrierCaisse profil={profil} onClose={() => setCourrier(false)} />}
    </div>
  );
}

