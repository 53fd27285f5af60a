// The annual summary: what was counted against the ceiling for one calendar
// year, what reached the person's pocket, the detail by source and by month and
// the pension expected; wrapped with a header and two footers that exist only
// on paper. The same block is what the summary PDF captures.
import { Fragment, useState } from 'react';
import { moisNoms, tRegime, traduire, useLangue } from '../../i18n';
import {
  categorieAuMois,
  compterEcriture,
  couleurStatut,
  couleurTexteStatut,
  fondPillStatut,
  formatEuros,
  montantBrut,
  moisHorsDirozuvare,
  nomAffiche,
  nombreFr,
  nomsMoisFr,
  pensionAttendue,
  type BilanAnnuel,
  type SousPeriode,
} from '../../model';
import { marque, nomCourt } from '../../boot/marque';
import { JaugeBarre, MenuCentimes } from '../../shell/kit';
import { logoMarque } from '../../shell/kit/constantes';
import { AvisRegime } from '../regime/Regime';
import { imprimerBilan } from '../commun/pdf';
import { PiedsImpression } from '../commun/PiedsImpression';
import { TableauPeriodes } from './Frise';
import { anneesProposees, ecrituresDuMois, etatLigne, infobulleHorsPeriode, sourcesTriees, titreBilan } from './bilan';

/* eslint-disable @typescript-eslint/no-explicit-any */

export interface ProprietesBilan {
  resultat: BilanAnnuel;
  annee: number;
  setAnnee: (a: number) => void;
  annees: readonly number[];
  profil: Record<string, any>;
  journal: readonly any[];
  centimes: boolean;
  setCentimes: (v: boolean) => void;
}

const pill = (statut: string) => ({ background: fondPillStatut(statut), color: couleurTexteStatut(statut) });

export function BilanImprimable(p: ProprietesBilan) {
  const nom = nomAffiche(p.profil as never);
  return (
    <div className="bilan-impression" data-bloc="bilan">
      <div className="impression-only impression-entete">
        <img src={logoMarque} alt="" width={52} height={52} />
        <div>
          <div className="impression-domaine">{marque.domaine}</div>
          <div>
            {nom} — Bilan de l'année {p.annee}
          </div>
        </div>
      </div>
      <AvisRegime profil={p.profil} />
      <CarteBilanAnnee resultat={p.resultat} annee={p.annee} setAnnee={p.setAnnee} annees={p.annees} profil={p.profil} />
      <TableauMensuel
        resultat={p.resultat}
        annee={p.annee}
        profil={p.profil}
        journal={p.journal}
        centimes={p.centimes}
        setCentimes={p.setCentimes}
      />
      <PiedsImpression />
    </div>
  );
}

export function CarteBilanAnnee({
  resultat: r,
  annee,
  setAnnee,
  annees,
  profil,
}: Pick<ProprietesBilan, 'resultat' | 'annee' | 'setAnnee' | 'annees' | 'profil'>) {
  const { t } = useLangue();
  const regime = String(profil.regimeSocial ?? '');
  const tr = (cle: string, v?: Record<string, string | number>) => tRegime(regime, cle, v);
  const noms = moisNoms();
  const liste = anneesProposees(annees, new Date().getFullYear());
  const sources = sourcesTriees(r.parSource);
  const pension = pensionAttendue(profil as never, annee);
  const mensuel = pension.mensActuel ?? Math.round(pension.annuel / 12);
  const [enCours, setEnCours] = useState(false);
  const imprimer = async () => {
    if (enCours) return;
    setEnCours(true);
    try {
      await imprimerBilan(titreBilan(annee, profil, nomCourt));
    } finally {
      setEnCours(false);
    }
  };
  const libellePeriode = (q: SousPeriode) => {
    const cat = categorieAuMois(profil as never, annee, q.moisDebut) ?? '';
    return `${noms[q.moisDebut]} → ${noms[q.moisFin]} · ${cat}`;
  };

  return (
    <section className="card syn-carte-bilan" aria-labelledby="syn-titre-bilan">
      <div className="syn-entete">
        <h2 id="syn-titre-bilan" className="syn-titre">
          {t('syn.bilanAnnee')}
        </h2>
        <div className="syn-actions sans-impression">
          <button type="button" className="btn sm" title={t('syn.imprimerTip')} onClick={imprimer} disabled={enCours} aria-busy={enCours}>
            {t('syn.imprimerPDF')}
          </button>
          <span className="syn-select">
            <select aria-label={t('syn.anneeBilanAria')} value={annee} onChange={(e) => setAnnee(Number(e.target.value))}>
              {liste.map((a) => (
                <option key={a} value={a}>
                  {a}
                </option>
              ))}
            </select>
          </span>
        </div>
      </div>
      <div className="syn-ligne">
        <span>{tr('syn.prisCompteAnnee')}</span>
        <span style={{ color: couleurTexteStatut(r.statut) }} data-chiffre="pct-annee">
          {r.parPeriode ? (
            <span title={t('tip.periode')}>{t('dash.plafondVariable')}</span>
          ) : r.seuil > 0 ? (
            `${nombreFr(r.pct, 0)}% ${t('syn.duPlafond')}`
          ) : (
            t('dash.plafondNonSaisi')
          )}
        </span>
      </div>
      <JaugeBarre pct={Math.min(100, Number(r.pct) || 0)} color={couleurStatut(r.statut)} />
      <p className="syn-totaux">
        {t('syn.totalCompte')}{' '}
        <strong className="mono" data-chiffre="total-compte">
          {formatEuros(r.totalCompte)}
        </strong>
        <span aria-hidden="true"> · </span>
        {t('syn.netPoche')}{' '}
        <strong className="mono" data-chiffre="total-poche">
          {formatEuros(r.totalPoche)}
        </strong>
      </p>
      {r.parPeriode && <TableauPeriodes periodes={r.periodes} regime={regime} libelle={libellePeriode} />}
      <div className="syn-defile">
        <table className="syn-table" data-tableau="sources">
          <thead>
            <tr>
              <th scope="col">{t('syn.thSource')}</th>
              <th scope="col">{tr('syn.thCompteCPAM')}</th>
              <th scope="col">{t('syn.thNetPoche')}</th>
            </tr>
          </thead>
          <tbody>
            {sources.length === 0 ? (
              <tr>
                <td colSpan={3} className="hint">
                  {t('syn.aucunPaiementAnnee', { annee })}
                </td>
              </tr>
            ) : (
              sources.map(([cle, s]) => (
                <tr key={cle} data-source={cle}>
                  <td>
                    <span aria-hidden="true">{s.icon}</span> {cle.includes(':') || cle.includes('|') ? s.label : traduire(`src.${cle}`, s.label)}
                    {s.activite && (
                      <>
                        {' '}
                        <span className="syn-point" style={{ background: s.couleur || '#94a3b8' }} aria-hidden="true" /> {s.activite}
                      </>
                    )}
                  </td>
                  <td className="mono">{s.compte === 0 ? '—' : formatEuros(s.compte)}</td>
                  <td className="mono">{formatEuros(s.poche)}</td>
                </tr>
              ))
            )}
          </tbody>
        </table>
      </div>
      <p className="hint">{tr('syn.verifOrganismes')}</p>
      {pension.annuel > 0 && (
        <div className="syn-pension" data-bloc="pension">
          <div className="syn-ligne">
            <span>
              {t('syn.pensionAttendue', { annee })}{' '}
              <span className="tip" data-tip={tr('syn.pensionAttendueTip')} tabIndex={0} role="img" aria-label={tr('syn.pensionAttendueTip')}>
                ⓘ
              </span>
            </span>
            <span>
              ≈ <strong className="mono">{formatEuros(mensuel)}</strong>
              {t('syn.parMois')}
            </span>
          </div>
          <p className="hint">
            {t('syn.soitDebut')}
            <strong>{formatEuros(pension.annuel)}</strong>
            {t('syn.soitSurAnnee')}
            {pension.multiCat ? t('syn.catVariable') : ''}
            {t('syn.comparerPension', { annee })}
          </p>
        </div>
      )}
    </section>
  );
}

export function TableauMensuel({
  resultat: r,
  annee,
  profil,
  journal,
  centimes,
  setCentimes,
}: Pick<ProprietesBilan, 'resultat' | 'annee' | 'profil' | 'journal' | 'centimes' | 'setCentimes'>) {
  const { t } = useLangue();
  const regime = String(profil.regimeSocial ?? '');
  const tr = (cle: string, v?: Record<string, string | number>) => tRegime(regime, cle, v);
  const noms = moisNoms();
  const [ouvert, setOuvert] = useState<number | null>(null);
  const fmt = (v: number) => formatEuros(v, centimes);
  const cat = String(profil.cat ?? '');

  return (
    <section className="card syn-mensuel" aria-label={t('syn.thMois')}>
      <div className="syn-entete sans-impression">
        <span />
        <MenuCentimes centimes={centimes} setCentimes={setCentimes} />
      </div>
      {cat && cat !== 'CAT 1' && <p className="banner info">{t('syn.catIdentique', { cat })}</p>}
      {r.parPeriode && <p className="syn-indigo">{tr('syn.plafondVariableAnnee')}</p>}
      <div className="syn-defile">
        <table className="syn-table" data-tableau="mois">
          <thead>
            <tr>
              <th scope="col" className="syn-col-pli">
                <span className="sr-only">▸</span>
              </th>
              <th scope="col">{t('syn.thMois')}</th>
              <th scope="col">{t('syn.thNetPercu')}</th>
              <th scope="col">{tr('syn.thPrisCompte')}</th>
              <th scope="col">{t('syn.thCumul')}</th>
              <th scope="col">{tr('syn.thPctSMC')}</th>
              <th scope="col">{t('syn.thStatut')}</th>
            </tr>
          </thead>
          <tbody>
            {r.rows.map((l) => {
              const e = etatLigne(l.cumul, r.seuil);
              const vide = l.compte === 0 && l.poche === 0;
              const hors = moisHorsDirozuvare(profil as never, annee, l.mois);
              const ecritures = ecrituresDuMois(journal, annee, l.mois);
              const pliable = ecritures.length > 0;
              const deplie = pliable && ouvert === l.mois;
              const basculer = () => setOuvert(deplie ? null : l.mois);
              return (
                <Fragment key={l.mois}>
                  <tr
                    data-mois={l.mois}
                    data-statut={e.statut}
                    className={(pliable ? 'syn-pliable' : '') + (deplie ? ' ouvert' : '')}
                    style={vide ? { opacity: 0.4 } : undefined}
                    onClick={pliable ? basculer : undefined}
                  >
                    <td className="syn-col-pli">
                      {pliable && (
                        <button
                          type="button"
                          className="syn-pli sans-impression"
                          aria-expanded={deplie}
                          aria-label={noms[l.mois]}
                          onClick={(ev) => {
                            ev.stopPropagation();
                            basculer();
                          }}
                        >
                          {deplie ? '▾' : '▸'}
                        </button>
                      )}
                    </td>
                    <th scope="row">{noms[l.mois]}</th>
                    <td className="mono">{l.poche ? fmt(l.poche) : '—'}</td>
                    <td className="mono">{hors ? <strong className="syn-hors">{t('sai.horsDirozuvare')}</strong> : l.compte ? fmt(l.compte) : '—'}</td>
                    <td className="mono">{l.cumul ? fmt(l.cumul) : '—'}</td>
                    <td className="mono">{r.parPeriode ? '—' : !hors && l.cumul !== 0 && r.seuil > 0 ? nombreFr(e.pct, 0) + '%' : '—'}</td>
                    <td>
                      {hors ? (
                        <span className="puce" style={pill('plafondInconnu')}>
                          {t('syn.horsCumul')}
                        </span>
                      ) : r.parPeriode ? (
                        <span className="puce syn-violet" title={t('tip.periode')}>
                          {t('syn.parPeriode')}
                        </span>
                      ) : l.compte !== 0 ? (
                        <span className="puce" style={pill(e.statut)} title={tRegime(regime, `tip.statut_${e.statut}`)}>
                          {t(`lbl.${e.statut}`)}
                        </span>
                      ) : null}
                    </td>
                  </tr>
                  {deplie &&
                    ecritures.map((ec, k) => {
                      const res = compterEcriture(ec, profil as never);
                      return (
                        <tr key={`${l.mois}-${k}`} className="syn-sous-ligne" data-ecriture={String(ec?.id ?? k)}>
                          <td />
                          <td>
                            <span aria-hidden="true">{res.icon}</span>{' '}
                            {typeof ec?.sourceKey === 'string' && ec.sourceKey !== 'autre' ? traduire(`src.${ec.sourceKey}`, res.label) : res.label}
                            {ec?.sourceKey === 'activite' && ec?.activite ? (
                              <>
                                {' '}
                                <span className="syn-point" style={{ background: String(ec.couleur || '#94a3b8') }} aria-hidden="true" /> {String(ec.activite)}
                              </>
                            ) : null}
                          </td>
                          <td className="mono">{fmt(montantBrut(ec))}</td>
                          <td colSpan={3}>
                            {res.horsDirozuvare ? (
                              <span className="syn-hors" title={infobulleHorsPeriode(res.horsPeriode, nomsMoisFr, profil)}>
                                {t('syn.moisHorsNonCompte')}
                              </span>
                            ) : res.compte ? (
                              <span className="syn-vert">
                                {fmt(res.comptePourCPAM)} {tr('syn.prisCompteCPAM')}
                              </span>
                            ) : (
                              <span className="syn-pale">{tr('syn.nonPrisCompte')}</span>
                            )}
                          </td>
                          <td />
                        </tr>
                      );
                    })}
                </Fragment>
              );
            })}
          </tbody>
        </table>
      </div>
    </section>
  );
}

export default BilanImprimable;
