// The "Saisie" tab: the payment journal grouped by reference year, what the
// engine counts for each entry, the received letters at their month, and the
// requests to add, edit, delete, mark at risk or declare claimed.
import { Fragment, useState } from 'react';
import { moisNoms, tRegime, traduire, useLangue } from '../../i18n';
import { compterEcriture, estIeg, formatEuros, montantBrut, sourceDe, CLE_AUTRE } from '../../model';
import { MenuCentimes, useEchap } from '../../shell/kit';
import { Icone } from '../../shell/icones';
import type { ContexteOnglet } from '../cadre/contexte';
import { libelleSource } from './FormulairePaiement';
import { ouvreGuidee } from './ModalePaiement';
import { anneesJournal, courriersDe, dateFr, lignesAnnee, anneeEcriture, sommesDeLAnnee, texteHorsInvalidite } from './journal';
import { delierEcriture, documentsDeLEcriture, justifieEcriture, liensEcritures } from './liens';
import {
  journalAvecReclame,
  journalAvecRisque,
  journalSansEcriture,
  tropPercusAvecRisque,
  tropPercusReclames,
  tropPercusSansEcriture,
  caisseDe,
} from './enregistrement';
import './saisie.css';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Objet = Record<string, any>;

export function libelleLigne(e: Objet): string {
  if (e.sourceKey === CLE_AUTRE) return String(e.autreLabel || '').trim() || traduire('sai.recapAutre', 'Autre');
  return libelleSource(e.sourceKey) || String(e.sourceKey ?? '');
}

/** A letter's sender: the text of its key (the regime's variant first), else the free text as typed. */
export function libelleExpediteur(regime: string, expediteur: unknown): string {
  const cle = `courrierRecu.exp_${String(expediteur)}`;
  const v = tRegime(regime, cle);
  return v === cle ? String(expediteur) : v;
}

// ---------------------------------------------------------------- frame requests

export function marquerRisque(ctx: ContexteOnglet, e: Objet, on: boolean, info?: { label?: string; montant?: number }) {
  if (ctx.lectureSeule) return;
  ctx.setJournal((j) => journalAvecRisque(j ?? [], e.id, on));
  ctx.setProfil((p) => ({
    ...p,
    tropPercus: tropPercusAvecRisque(p?.tropPercus, e, on, info, traduire('tp.defautLabel', 'Trop-perçu')),
  }));
  if (on) ctx.notifier(traduire('sai.toastRisque', '⚠️ Ligne marquée « trop-perçu probable »'));
}

export function declarerReclame(ctx: ContexteOnglet, e: Objet, confirmer: (m: string) => boolean = (m) => window.confirm(m)) {
  if (ctx.lectureSeule) return;
  if (!confirmer(traduire('sai.confirmReclame', 'Cette somme vous est réclamée ?'))) return;
  ctx.setJournal((j) => journalAvecReclame(j ?? [], e.id));
  ctx.setProfil((p) => ({ ...p, tropPercus: tropPercusReclames(p?.tropPercus, e.id) }));
  ctx.notifier(traduire('sai.toastReclame', 'Ligne requalifiée : sortie du cumul, trop-perçu « à traiter ».'));
}

/** Deletes an entry; the documents and overpayments tied to it are untied as well. */
export function supprimerEcriture(ctx: ContexteOnglet, id: unknown) {
  if (ctx.lectureSeule) return;
  ctx.setJournal((j) => journalSansEcriture(j ?? [], id));
  if (ctx.coffre.some((d) => justifieEcriture(d, id))) ctx.setCoffre((c) => delierEcriture(c ?? [], id));
  const tps = ctx.profil?.tropPercus;
  if (Array.isArray(tps) && tps.some((tp: Objet) => tp && (tp.ref === 'ecr-' + String(id) || String(tp.ecritureId) === String(id)))) {
    ctx.setProfil((p) => ({ ...p, tropPercus: tropPercusSansEcriture(p?.tropPercus, id) }));
  }
}

// ---------------------------------------------------------------- screen

function ConfirmationSuppression({
  e,
  centimes,
  onNon,
  onOui,
}: {
  e: Objet;
  centimes: boolean;
  onNon: () => void;
  onOui: () => void;
}) {
  const { t } = useLangue();
  useEchap(onNon);
  const [depart, setDepart] = useState(false);
  return (
    <div
      className="overlay"
      onMouseDown={(ev) => setDepart(ev.target === ev.currentTarget)}
      onMouseUp={(ev) => depart && ev.target === ev.currentTarget && onNon()}
    >
      <div className="modal-saisie sai-suppr" role="alertdialog" aria-modal="true" aria-labelledby="sai-suppr-titre" aria-describedby="sai-suppr-texte">
        <h2 id="sai-suppr-titre" className="titre-section">
          {t('sai.supprimerPaiement')}
        </h2>
        <p id="sai-suppr-texte">
          <span aria-hidden="true">{e.sourceKey === CLE_AUTRE ? '✏️' : sourceDe(e.sourceKey)?.icon}</span> {libelleLigne(e)}
          {e.activite ? ` · ${e.activite}` : ''} — {moisNoms()[e.mois] ?? ''} {e.annee} — {formatEuros(montantBrut(e), centimes)}
        </p>
        <p className="hint">{t('sai.actionDefinitive')}</p>
        <div className="sai-actions">
          <button type="button" className="btn ghost" onClick={onNon} autoFocus>
            {t('commun.annuler')}
          </button>
          <button type="button" className="btn danger" onClick={onOui}>
            {traduire('sai.supprimer', 'Supprimer')}
          </button>
        </div>
      </div>
    </div>
  );
}

export default function EcranSaisie({ ctx }: { ctx: ContexteOnglet }) {
  const { t } = useLangue();
  const profil = ctx.profil ?? {};
  const regime = String(profil.regimeSocial ?? '');
  const tr = (cle: string, v?: Record<string, string | number>) => tRegime(regime, cle, v);
  const ieg = estIeg(profil as never);
  const journal = ctx.journal;
  const coffre = ctx.coffre;
  const centimes = ctx.centimes;
  const courriers = courriersDe(profil);
  const courante = new Date().getFullYear();
  const annees = anneesJournal(journal, courriers, courante);
  const [ouvertes, setOuvertes] = useState<Record<number, boolean>>({});
  const [survol, setSurvol] = useState<Objet | null>(null);
  const [aSupprimer, setASupprimer] = useState<Objet | null>(null);
  const mois = moisNoms();
  // The switch shows the mode the next form opens in (guided for a first payment
  // when no mode was chosen yet).
  const mode = ouvreGuidee(ctx.reglages, journal) ? 'guidee' : 'rapide';
  const colonneRisque = !ieg && !ctx.lectureSeule;
  const documentsVisibles = ctx.ongletsVisibles.includes('documents');
  const avecCourrier = !!ctx.modaleDisponible?.('courrier') && !ctx.lectureSeule;
  const caisse = caisseDe(profil);

  const ouverte = (a: number) => (a in ouvertes ? ouvertes[a] : a === annees[0]);

  const compteCellule = (e: Objet) => {
    const r = compterEcriture(e, profil as never);
    if (r.horsDirozuvare) {
      const tip = texteHorsInvalidite(r.horsPeriode, caisse, mois);
      return (
        <span className="sai-hors" title={tip}>
          {t('sai.horsDirozuvare')}
          <span className="sr-only"> — {tip}</span>
        </span>
      );
    }
    if (e.reclame === true) {
      return (
        <span title={t('sai.tipReclameSorti')} className="sai-sorti">
          {t('sai.sortiCumul')}
        </span>
      );
    }
    return r.compte ? formatEuros(r.comptePourCPAM, centimes) : '—';
  };

  const clip = (d: Objet, n: number) => {
    const nom = String(d.nomFichier ?? d.nom ?? '');
    let titre = n > 1 ? `${nom} — justifie ${n} paiements` : nom ? `${t('sai.justifAttache')} — ${nom}` : t('sai.justifAttache');
    if (documentsVisibles) titre += ' — cliquez pour l’ouvrir';
    const props = {
      key: String(d.id),
      title: titre,
      className: 'sai-clip',
      onMouseEnter: () => setSurvol(d),
      onMouseLeave: () => setSurvol(null),
      onFocus: () => setSurvol(d),
      onBlur: () => setSurvol(null),
    };
    return documentsVisibles ? (
      <button type="button" {...props} aria-label={titre} onClick={() => ctx.setOnglet('documents')}>
        📎
      </button>
    ) : (
      <span {...props} role="img" aria-label={titre}>
        📎
      </span>
    );
  };

  return (
    <div className="sai-journal">
      <header className="sai-entete">
        <div>
          <h2 className="titre-section">{t('sai.journalTitre')}</h2>
          <p className="sous-titre">{t('sai.journalSous')}</p>
        </div>
        <div className="sai-entete-actions">
          {!ctx.lectureSeule && (
            <div className="seg-saisie" role="group" aria-label={t('sai.modeTip')} title={t('sai.modeTip')}>
              {(['rapide', 'guidee'] as const).map((m) => (
                <button
                  key={m}
                  type="button"
                  aria-pressed={mode === m}
                  onClick={() => ctx.setReglages((r) => ({ ...(r ?? {}), modeSaisie: m }))}
                >
                  {t(`sai.${m}`)}
                </button>
              ))}
            </div>
          )}
          <MenuCentimes centimes={centimes} setCentimes={ctx.setCentimes} />
          {!ctx.lectureSeule && (
            <button type="button" className="btn" onClick={() => ctx.ouvrirModale('paiement', {})}>
              <Icone nom="plus" taille={16} /> {t('sai.recu')}
            </button>
          )}
          {avecCourrier && (
            <button type="button" className="btn ghost" onClick={() => ctx.ouvrirModale('courrier', {})}>
              {t('sai.recuDoc')}
            </button>
          )}
        </div>
      </header>

      {annees.length === 0 && <p className="card sai-vide">{t('sai.aucunPaiement')}</p>}

      {annees.map((a) => {
        const ecr = journal.filter((e) => e && anneeEcriture(e, courante) === a);
        const crs = courriers.filter((c) => lignesAnnee([], [c], a, courante).length > 0);
        const sommes = sommesDeLAnnee(ecr, profil, colonneRisque);
        const ouv = ouverte(a);
        const idCorps = `sai-annee-${a}`;
        return (
          <section key={a} className="card sai-annee">
            <h3 className="sai-annee-titre">
              <button
                type="button"
                className="sai-annee-bouton"
                aria-expanded={ouv}
                aria-controls={idCorps}
                onClick={() => setOuvertes((o) => ({ ...o, [a]: !ouv }))}
              >
                <span aria-hidden="true">{ouv ? '▾' : '▸'}</span> {t('sai.anneeNum', { y: a })}
                <span className="puce">
                  {ecr.length} {ecr.length === 1 ? t('sai.paiement') : t('sai.paiements')}
                </span>
                {crs.length > 0 && (
                  <span className="puce">
                    ✉ {crs.length}
                  </span>
                )}
                <span className="sai-somme">
                  {tr('sai.compteCPAM')} <strong className="mono">{formatEuros(sommes.compte, centimes)}</strong>
                </span>
                <span className="sai-somme">
                  {t('sai.poche')} <strong className="mono">{formatEuros(sommes.poche, centimes)}</strong>
                </span>
                {sommes.aRisque > 0 && (
                  <span className="sai-somme sai-prudent" title={t('sai.tipPrudent')}>
                    {' · '}
                    {t('sai.prudent')} <strong className="mono">{formatEuros(sommes.prudent, centimes)}</strong>
                  </span>
                )}
              </button>
            </h3>
            {ouv && (
              <table id={idCorps} className="sai-table">
                <thead>
                  <tr>
                    {colonneRisque && (
                      <th scope="col">
                        <span aria-hidden="true">⚠️</span>
                        <span className="sr-only">{t('sai.tipRisque')}</span>
                      </th>
                    )}
                    <th scope="col">{t('sai.thSource')}</th>
                    <th scope="col">{t('sai.thMois')}</th>
                    <th scope="col" className="num">
                      {t('sai.thMontant')}
                    </th>
                    <th scope="col" className="num">
                      {tr('sai.thCompte')}
                    </th>
                    <th scope="col">
                      <span className="sr-only">{traduire('sai.actionsLigne', 'Actions')}</span>
                    </th>
                  </tr>
                </thead>
                <tbody>
                  {lignesAnnee(journal, courriers, a, courante).map((l, i) => {
                    if (l.type === 'courrier') {
                      const c = l.courrier;
                      return (
                        <tr key={'c' + String(c.id ?? i)} className="sai-ligne-courrier">
                          {colonneRisque && <td />}
                          <td colSpan={2}>
                            <span aria-hidden="true">✉️</span> <strong>{String(c.titre ?? '')}</strong>
                            {c.expediteur ? (
                              <span className="puce sai-exp">
                                {libelleExpediteur(regime, c.expediteur)}
                              </span>
                            ) : null}
                            {c.note ? <span className="sai-note-courrier"> {String(c.note)}</span> : null}
                            {c.docId ? (
                              <span className="sai-clip" role="img" aria-label={traduire('courrierRecu.pieceJointe', 'pièce jointe')}>
                                📎
                              </span>
                            ) : null}
                            <div className="hint">
                              {dateFr(c.dateReception) ?? mois[l.mois]} ·{' '}
                              {traduire('courrierRecu.sansMontant', 'document reçu — aucun montant, aucun effet sur les calculs')}
                            </div>
                          </td>
                          <td colSpan={2} />
                          <td className="sai-actions-ligne">
                            {avecCourrier && (
                              <button
                                type="button"
                                className="zbtn"
                                title={traduire('courrierRecu.titreModalModif', 'Modifier le courrier')}
                                aria-label={traduire('courrierRecu.titreModalModif', 'Modifier le courrier')}
                                onClick={() => ctx.ouvrirModale('courrier', { courrier: c })}
                              >
                                ✎
                              </button>
                            )}
                          </td>
                        </tr>
                      );
                    }
                    const e = l.ecriture;
                    const docs = documentsDeLEcriture(coffre, e.id);
                    const risque = !!e.risqueReclamation && e.reclame !== true;
                    const classe = [
                      'sai-ligne',
                      risque || e.reclame === true ? 'risque' : '',
                      e.reclame === true ? 'reclame' : '',
                      survol && justifieEcriture(survol, e.id) ? 'survol' : '',
                    ]
                      .filter(Boolean)
                      .join(' ');
                    const label = libelleLigne(e);
                    const brut = montantBrut(e);
                    return (
                      <Fragment key={String(e.id ?? i)}>
                        <tr className={classe}>
                          {colonneRisque && (
                            <td>
                              {e.reclame !== true && (
                                <input
                                  type="checkbox"
                                  checked={!!e.risqueReclamation}
                                  title={t('sai.titreCocheRisque')}
                                  aria-label={`${t('sai.titreCocheRisque')} (${label}, ${mois[e.mois] ?? ''})`}
                                  onChange={(ev) =>
                                    marquerRisque(ctx, e, ev.target.checked, { label, montant: Number.isFinite(brut) ? brut : 0 })
                                  }
                                />
                              )}
                            </td>
                          )}
                          <td>
                            <span aria-hidden="true">{e.sourceKey === CLE_AUTRE ? '✏️' : (sourceDe(e.sourceKey)?.icon ?? '❔')}</span> {label}
                            {e.activite ? ' ' : null}
                            {e.activite ? (
                              <span
                                className="puce sai-alias"
                                style={{ background: e.couleur ? String(e.couleur) + '22' : undefined, borderColor: e.couleur || undefined }}
                              >
                                {String(e.activite)}
                              </span>
                            ) : null}
                            {e.regime ? <span className="sai-regime"> {String(e.regime)}</span> : null}
                            {e.reclame === true && (
                              <>
                                {' '}
                                <span className="puce sai-pill-reclame">{t('sai.pillReclame')}</span>
                              </>
                            )}
                            {docs.map((d) => clip(d, liensEcritures(d).length))}
                          </td>
                          <td>{mois[e.mois] ?? ''}</td>
                          <td className="num mono">{formatEuros(Number.isFinite(brut) ? brut : 0, centimes)}</td>
                          <td className="num mono">{compteCellule(e)}</td>
                          <td className="sai-actions-ligne">
                            {!ctx.lectureSeule && (
                              <>
                                <button
                                  type="button"
                                  className="zbtn"
                                  title={t('sai.modifierTip')}
                                  aria-label={`${t('sai.modifierTip')} : ${label}, ${mois[e.mois] ?? ''} ${e.annee ?? ''}`}
                                  onClick={() => ctx.ouvrirModale('paiement', { ecriture: e })}
                                >
                                  ✎
                                </button>
                                <button
                                  type="button"
                                  className="zbtn"
                                  title={t('sai.supprimerTip')}
                                  aria-label={`${t('sai.supprimerTip')} : ${label}, ${mois[e.mois] ?? ''} ${e.annee ?? ''}`}
                                  onClick={() => setASupprimer(e)}
                                >
                                  ×
                                </button>
                              </>
                            )}
                          </td>
                        </tr>
                        {risque && colonneRisque && (
                          <tr className="sai-ligne risque sai-sous-ligne">
                            <td />
                            <td colSpan={4}>{t('sai.sousLigneRisque')}</td>
                            <td>
                              <button type="button" className="btn sm" title={t('sai.titreReclame')} onClick={() => declarerReclame(ctx, e)}>
                                {t('sai.btnReclame')}
                              </button>
                            </td>
                          </tr>
                        )}
                      </Fragment>
                    );
                  })}
                </tbody>
              </table>
            )}
          </section>
        );
      })}

      {aSupprimer && (
        <ConfirmationSuppression
          e={aSupprimer}
          centimes={centimes}
          onNon={() => setASupprimer(null)}
          onOui={() => {
            supprimerEcriture(ctx, aSupprimer.id);
            setASupprimer(null);
          }}
        />
      )}
    </div>
  );
}
