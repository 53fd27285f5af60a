// The dashboard: where the counted income stands against the ceiling, for the
// calendar year or the twelve rolling months, with the reminders that need an
// action, the consequences of an excess, the year-end projection, three stat
// cards and the remaining income of the month.
import { useState } from 'react';
import { moisNoms, remplir, tRegime, traduire, useLangue } from '../../i18n';
import {
  bilanAnnuel,
  bilanGlissant,
  calculerResteAVivre,
  coefficientsRevalorisation,
  couleurStatut,
  couleurTexteStatut,
  estIeg,
  fondPillStatut,
  formatEuros,
  nombreFr,
  parseMontant,
  plafondsDates,
  retenueSurPension,
} from '../../model';
import { CarteChiffre, JaugeBarre } from '../../shell/kit';
import { Icone } from '../../shell/icones';
import CadranPlafond from '../commun/CadranPlafond';
import { AvisRegime, AvisRegimeHorsListe, PorteRegime } from '../regime/Regime';
import type { ContexteOnglet } from '../cadre/contexte';
import type { CleOnglet } from '../cadre/onglets';
import { alertesDossier, dateManuelle, effetsPlafonds, moisEcheanceProfil, revalorisationDue } from './alertes';
import { organismesSansEcheance } from './echeances';
import { activiteIndependante, anneesTableau, chiffresPeriode, periodeInitiale, projectionVisible, rythme, type Periode } from './tableau';
import './dashboard.css';

/* eslint-disable @typescript-eslint/no-explicit-any */

const AMBRE = { background: '#fffbeb', borderColor: '#fde68a', color: '#92400e' };
const BLEU = { background: '#eff6ff', borderColor: '#bfdbfe', color: '#1e40af' };
const INFO = { background: '#f5faff', borderColor: '#cfe0f5', color: '#1e40af' };
// The theme's green (#10b981) is too pale for figures on a light card (2.5:1); the
// positive amounts are written in the darker green of the "ok" status text (5.5:1).
const VERT_TEXTE = '#047857';
// No margin left once over the ceiling: the "0 €" is written in the excess's red.
const ROUGE_TEXTE = '#b91c1c';

export default function EcranTableauDeBord({ ctx }: { ctx: ContexteOnglet }) {
  const { t } = useLangue();
  const profil: Record<string, any> = ctx.profil ?? {};
  const journal = ctx.journal;
  const statut = ctx.statut ?? {};
  const regime = String(profil.regimeSocial ?? '');
  const tr = (cle: string, v?: Record<string, string | number>) => tRegime(regime, cle, v);
  const ieg = estIeg(profil as never);
  const maintenant = new Date();
  const courante = maintenant.getFullYear();
  const moisCourant = maintenant.getMonth();
  const noms = moisNoms();
  const annees = anneesTableau(journal, courante);
  const [periode, setPeriode] = useState<Periode>(() => periodeInitiale(profil, journal));
  const [annee, setAnnee] = useState<number>(() => annees[0] ?? courante);
  const aller = (o: string | null | undefined) => {
    if (o) ctx.setOnglet(o as CleOnglet);
  };

  const annuel = bilanAnnuel(journal, profil as never, annee);
  const glissant = bilanGlissant(journal, profil as never);
  const c = chiffresPeriode(periode, annuel, glissant);
  const indep = activiteIndependante(profil, journal);
  const r = rythme(statut, c.seuil, c.utilise);
  const alertes = alertesDossier(statut, profil, journal, ctx.dossier);
  const fmt = (m: number) => formatEuros(m);
  const libMois = (idx: number) => `${noms[((idx % 12) + 12) % 12]} ${Math.floor(idx / 12)}`;

  const choixRegime = (id: string, champs: { caisse: string; entrepriseIEG?: string }) =>
    ctx.setProfil((p) => ({ ...p, regimeSocial: id, ...champs }));

  // ------------------------------------------------ revaluation
  const etatRevalo = revalorisationDue({
    plafondsDate: plafondsDates(profil as never),
    effets: effetsPlafonds(profil),
    annee: courante,
    mois: moisCourant,
    moisEcheance: moisEcheanceProfil(profil),
  });
  const manuel = profil.revaloMode === 'manuel';
  const smc = parseMontant(profil.smc);
  const smcRempli = String(profil.smc ?? '').trim() !== '';
  const coef = coefficientsRevalorisation[courante];
  const anneeProfil = Number(profil.annee);
  const echeance = moisEcheanceProfil(profil);
  const anPre = moisCourant + 1 === 12 && echeance === 1 ? courante + 1 : courante;

  // ------------------------------------------------ excess
  const retenue = retenueSurPension(c.reduction, profil.pensionMensuelle);
  const retenueProj = retenueSurPension(typeof statut.reduction === 'number' ? statut.reduction : 0, profil.pensionMensuelle);
  const sansOrg = organismesSansEcheance(profil, courante);
  const rav = calculerResteAVivre(ctx.dossier, courante, moisCourant);
  const moisRemplis = typeof statut.moisRemplis === 'number' ? statut.moisRemplis : 0;
  const statProj = String(statut.statutProj ?? 'plafondInconnu');
  const seuilStat = c.seuil;

  return (
    <div className="tdb">
      {/* A read-only received share cannot take a regime: its gate would be a choice that does nothing. */}
      {!ctx.lectureSeule && !profil.regimeSocial && profil.regimeHorsListe !== true && <PorteRegime onChoix={choixRegime} />}
      {!ctx.lectureSeule && profil.regimeHorsListe === true && (
        <AvisRegimeHorsListe onRouvrir={() => ctx.setProfil((p) => ({ ...p, regimeHorsListe: false }))} />
      )}
      <AvisRegime profil={profil} onChoix={ctx.lectureSeule ? undefined : choixRegime} />

      {etatRevalo === 'due' && (
        <div className="card tdb-avis" style={AMBRE} data-carte="revalo">
          <Icone nom="calendrier" taille={20} />
          <div>
            <p>
              {manuel ? t('dash2.revaloDepuis', { date: dateManuelle(profil) }) : t('dash2.revaloAvril', { an: courante })}
              {!manuel && coef && smc > 0
                ? ' ' + t('dash2.revaloEstimation', { val: fmt(Math.round(smc * coef * 100) / 100), coef: String(coef).replace('.', ',') })
                : ''}
            </p>
            <button type="button" className="btn sm" onClick={() => aller('profil')}>
              {t('dash2.revaloBtn')}
            </button>
          </div>
        </div>
      )}
      {etatRevalo === 'pre' && (
        <div className="card tdb-avis" style={BLEU} data-carte="revalo">
          <Icone nom="calendrier" taille={20} />
          <div>
            <p>{manuel ? t('dash2.revaloBientotDate', { date: dateManuelle(profil) }) : t('dash2.revaloBientot', { an: anPre })}</p>
            <button type="button" className="btn sm" onClick={() => aller('profil')}>
              {t('dash2.revaloBientotBtn')}
            </button>
          </div>
        </div>
      )}
      {!plafondsDates(profil as never) && smcRempli && anneeProfil > 0 && anneeProfil < courante && (
        <div className="card tdb-avis" style={AMBRE} data-carte="perime">
          <p>{t('dash2.plafondPerime', { an: anneeProfil, anNow: courante })}</p>
        </div>
      )}
      {profil.smcEstime === true && smcRempli && (
        <div className="card tdb-avis" style={BLEU} data-carte="estime">
          <span className="puce">{t('dash2.estimeBadge')}</span>
          <p>{tr('dash2.plafondEstimation')}</p>
        </div>
      )}

      <section className="card tdb-jauge" aria-labelledby="tdb-titre-jauge" data-carte="jauge">
        <div className="tdb-jauge-entete">
          <div>
            <h2 id="tdb-titre-jauge" className="tdb-titre">
              {tr('dash.smcTitre')}{' '}
              <span className="tip" data-tip={tr('tip.smc')} tabIndex={0} role="img" aria-label={tr('tip.smc')}>
                <Icone nom="info" taille={16} />
              </span>
            </h2>
            <p className="sous-titre tdb-sous">
              {periode === 'annuel'
                ? indep && !ieg
                  ? t('dash.sousAnneeIndep', { an: annee })
                  : tr('dash.sousAnnee2', { an: annee })
                : tr('dash.sousGlissant2', { debut: libMois(glissant.debutIdx), fin: libMois(glissant.finIdx) })}
            </p>
          </div>
          <div className="tdb-controles">
            {periode === 'annuel' && annees.length > 1 && (
              <select aria-label={t('dash2.ariaChoisirAnnee')} value={annee} onChange={(e) => setAnnee(Number(e.target.value))}>
                {annees.map((a) => (
                  <option key={a} value={a}>
                    {a}
                  </option>
                ))}
              </select>
            )}
            <div className="tdb-bascule" role="group" aria-label={tr('dash2.ariaJaugePeriode')}>
              <span className={'tdb-pouce' + (periode === 'glissant' ? ' droite' : '')} aria-hidden="true" />
              {(['annuel', 'glissant'] as const).map((p) => (
                <button key={p} type="button" data-periode={p} aria-pressed={periode === p} className={periode === p ? 'on' : ''} onClick={() => setPeriode(p)}>
                  {p === 'annuel' ? t('dash.annee') : t('dash.m12')}
                </button>
              ))}
            </div>
          </div>
        </div>
        {ieg && periode === 'glissant' && (
          <p className="tdb-note-ieg">
            ℹ️{' '}
            {traduire(
              'glis.iegIndicatif',
              "Pour la CNIEG, le cumul se juge sur l'année, recalculé à chaque évènement, et non sur 12 mois glissants : cette courbe sert à anticiper, le chiffre annuel fait foi.",
            )}
          </p>
        )}
        {c.parPeriode ? (
          <>
            <span className="puce tdb-variable" title={t('tip.periode')}>
              {t('dash.plafondVariable')}
            </span>
            <CadranPlafond
              pctDirect={Number.isFinite(c.pct) ? c.pct : null}
              couleur={couleurStatut(c.statut)}
              libelle={t(`lbl.${c.statut}`)}
              depassement={c.depassement}
              fmt={fmt}
            />
            <p className="hint tdb-centre">{t('dash.plafondVarNote')}</p>
          </>
        ) : (
          <>
            {!(c.seuil > 0) && (
              <span className="puce tdb-pill" style={{ background: fondPillStatut(c.statut), color: couleurTexteStatut(c.statut) }}>
                {t('dash.plafondNonSaisi')}
              </span>
            )}
            <CadranPlafond
              utilise={c.utilise}
              plafond={c.seuil}
              couleur={couleurStatut(c.statut)}
              libelle={c.seuil > 0 ? t(`lbl.${c.statut}`) : ''}
              depassement={c.depassement}
              fmt={fmt}
            />
            <p className="hint tdb-centre" data-chiffre="plafond">
              {t('dash.plafond')} {c.seuil > 0 ? fmt(c.seuil) : '—'}
            </p>
          </>
        )}
      </section>

      {alertes.some((a) => a.id !== 'mois') && (
        <section className="card" aria-labelledby="tdb-titre-alertes" data-carte="alertes">
          <h2 id="tdb-titre-alertes" className="tdb-titre">
            <Icone nom="attention" taille={18} /> {t('dash.aSurveiller')}
          </h2>
          <div className="tdb-alertes">
            {alertes
              .filter((a) => a.id !== 'mois')
              .map((a) => (
                <button
                  key={a.id}
                  type="button"
                  className="tdb-alerte"
                  data-alerte={a.id}
                  style={a.niveau === 'alerte' ? AMBRE : INFO}
                  onClick={() => aller(a.onglet)}
                >
                  <span>{a.texte}</span> <span aria-hidden="true">›</span>
                </button>
              ))}
          </div>
        </section>
      )}

      {sansOrg.length > 0 && (
        <section className="card tdb-ligne" data-carte="organismes">
          <div>
            <p>
              <strong>{remplir(traduire('cal.datesOrgTitre', 'Dates {annee} à compléter'), { annee: courante })}</strong> :{' '}
              {sansOrg
                .slice(0, 3)
                .map((o) => o.nom)
                .join(' · ')}
              {sansOrg.length > 3 ? ' ' + traduire('cal.datesOrgEtAutres', '…') : ''}
            </p>
            <p className="hint">
              {traduire('cal.datesOrgHint', 'Ajoutez les dates de vos organismes (déclarations, contrôles, échéances) dans votre Profil.')}
            </p>
          </div>
          <button type="button" className="btn sm ghost" onClick={() => aller('profil')}>
            {traduire('cal.datesOrgBtn', 'Ajouter les dates')}
          </button>
        </section>
      )}

      <section className="card tdb-ligne" data-carte="mois">
        <p>
          <strong>{t('dash.saisieDe', { mois: noms[moisCourant] })}</strong> :{' '}
          {alertes.some((a) => a.id === 'mois') ? (
            <span className="tdb-rien">{t('dash.rienSaisi')}</span>
          ) : (
            <span className="tdb-faite">{t('dash.faite')}</span>
          )}
        </p>
        <button type="button" className="btn sm" onClick={() => aller('saisie')}>
          {t('dash.saisirPaiement')}
        </button>
      </section>

      {!c.parPeriode && c.statut === 'depassement' && (
        <section className="card tdb-avis" style={AMBRE} data-carte="depassement">
          <Icone nom="bilan" taille={20} />
          <div>
            <p>
              {retenue.suspensionTotale
                ? tr('dash2.depassementSuspension', { dep: fmt(c.depassement), pension: formatEuros(retenue.retenue, true) })
                : tr('dash2.depassementRealise', { dep: fmt(c.depassement), red: formatEuros(retenue.retenue, true) })}
            </p>
            {!ieg && <p className="tdb-separe">{indep ? t('dash2.dureeReduction_indep') : t('dash2.dureeReduction')}</p>}
          </div>
        </section>
      )}

      {projectionVisible(periode, annee, courante, seuilStat, moisRemplis) && (
        <section className="card tdb-projection" style={{ borderColor: couleurStatut(statProj) + '55' }} data-carte="projection">
          <div className="tdb-projection-haut">
            <div>
              <h2 className="tdb-titre">
                <Icone nom="bilan" taille={18} /> {t('dash.projTitre')}
              </h2>
              <p className="hint">{t('dash2.projRythme', { n: moisRemplis })}</p>
            </div>
            <div className="tdb-projection-chiffres">
              <div className="tdb-grand mono" style={{ color: couleurTexteStatut(statProj) }} data-chiffre="projete">
                {fmt(statut.projete ?? 0)}
              </div>
              <div className="hint">{t('dash2.soitPctPlafond', { pct: nombreFr(Number(statut.pctProj) || 0, 0) })}</div>
              <span
                className="puce"
                style={{ background: fondPillStatut(statProj), color: couleurTexteStatut(statProj) }}
                title={tRegime(regime, `tip.statut_${statProj}`)}
                data-chiffre="statut-projection"
              >
                {t(`lblp.${statProj}`)}
              </span>
            </div>
          </div>
          <JaugeBarre pct={Number(statut.pctProj) || 0} color={couleurStatut(statProj)} />
          {r.moisRestants !== null && !(Number(statut.depProjete) > 0) && (
            <p data-chiffre="marge-rythme">
              {t('dash2.margeRythme', { avg: fmt(r.moyenne), marge: fmt(r.marge), n: Math.max(0, Math.floor(r.moisRestants)) })}
            </p>
          )}
          {Number(statut.depProjete) > 0 && (
            <div className="tdb-risque" role="note">
              <p>
                <Icone nom="attention" taille={16} /> <strong>{t('dash2.risqueDepassement')}</strong>
              </p>
              <p>
                {retenueProj.suspensionTotale
                  ? tr('dash2.projSuspension', { dep: fmt(statut.depProjete), pension: formatEuros(retenueProj.retenue, true) })
                  : tr('dash2.projDepassement', { dep: fmt(statut.depProjete), red: formatEuros(retenueProj.retenue, true) })}
              </p>
            </div>
          )}
        </section>
      )}

      <div className="tdb-stats" data-carte="stats">
        <CarteChiffre l={tr('dash.kpiPrisL')} s={tr('dash.kpiPrisS')} v={<span data-chiffre="compte">{fmt(c.utilise)}</span>} c="var(--blue2)" />
        <CarteChiffre l={t('dash.kpiNetL')} s={t('dash.kpiNetS')} v={<span data-chiffre="poche">{fmt(c.poche)}</span>} c="#7c3aed" />
        <CarteChiffre
          l={t('dash.kpiMargeL')}
          s={t('dash.kpiMargeS')}
          v={<span data-chiffre="marge">{c.seuil > 0 ? fmt(r.marge) : '—'}</span>}
          c={c.seuil > 0 && c.utilise > c.seuil ? ROUGE_TEXTE : VERT_TEXTE}
        />
      </div>

      {ctx.dossier && (
        <button type="button" className="card tdb-rav" onClick={() => aller('net')} data-carte="rav">
          <div>
            <span className="tdb-titre">
              {t('dash.ravTitre')} ({noms[moisCourant]})
            </span>
            <p className="hint">net du mois − vos dépenses comptées · ≈ {formatEuros(rav.parJour)}/jour</p>
            {rav.tailleFoyer > 1 && (
              <p className="hint tdb-separe">
                soit{' '}
                <span style={{ color: rav.resteAVivre < 0 ? '#dc2626' : undefined }}>{formatEuros(rav.resteAVivre / rav.tailleFoyer)}</span> par
                personne (foyer de {nombreFr(rav.tailleFoyer, null)}) · ≈ {formatEuros(rav.parJourParPersonne)}/jour/personne
              </p>
            )}
          </div>
          <span className="tdb-grand mono" style={{ color: rav.resteAVivre < 0 ? '#dc2626' : VERT_TEXTE }} data-chiffre="rav">
            {formatEuros(rav.resteAVivre)}
          </span>
          <span aria-hidden="true">›</span>
        </button>
      )}
    </div>
  );
}
