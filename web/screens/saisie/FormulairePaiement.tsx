// The entry form: quick mode (every section at once) or guided mode (four steps).
// It only builds the record; the frame stores it.
import { useEffect, useId, useMemo, useRef, useState, type KeyboardEvent as KE } from 'react';
import { moisNoms, tRegime, traduire, useLangue, libelleRegimeActivite } from '../../i18n';
import {
  CLE_AUTRE,
  ICONE_AUTRE,
  estIeg,
  formatEuros,
  libelleTauxCrochets,
  listeAnnees,
  majusculeInitiale,
  regimesActivite,
  sourceDe,
} from '../../model';
import { ChampDate, Interrupteur, useEchap } from '../../shell/kit';
import { demanderConfirmation } from '../../shell/dialogues';
import {
  activitesDe,
  apercu,
  autresSources,
  aujourdhui,
  construireEcriture,
  descriptionDocument,
  documentsProposes,
  etatInitial,
  legendesMontant,
  moisSuivant,
  sourcesDuProfil,
  sousChoixDe,
  texteApresSaisie,
  verifier,
  etapeAcceptee,
  formulaireEntame,
  messageBrut,
  moisPasCommence,
  type EtatFormulaire,
  type SousChoix,
} from './formulaire';
import { liensEcritures } from './liens';
import { pieger } from '../../shell/dialogues/focus';
import { courriersDe } from './journal';
import './saisie.css';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Objet = Record<string, any>;

export interface ProprietesFormulaire {
  profil: Objet;
  coffre: Objet[];
  onClose: () => void;
  onSave: (record: Objet, garderOuvert: boolean) => void;
  ecriture?: Objet | null;
  guidee?: boolean;
  onPasserRapide?: () => void;
}

const TEXTES_SOUS: Record<SousChoix, { tog: string; hint: (v: boolean) => string }> = {
  chomagePost: { tog: 'sai.togChomagePost', hint: () => 'sai.hintChomagePost' },
  prevCollectif: { tog: 'sai.togPrevCollectif', hint: () => 'sai.hintPrevContrat' },
  ijssDirect: { tog: 'sai.togIjssDirect', hint: (v) => (v ? 'sai.hintIjssDirect' : 'sai.hintIjssSubro') },
  postAttribution: { tog: 'sai.togPostAttribution', hint: (v) => (v ? 'sai.hintPostAttribOui' : 'sai.hintPostAttribNon') },
  proPatrimoine: { tog: 'sai.togProPatrimoine', hint: (v) => (v ? 'sai.hintProPatrimoineOui' : 'sai.hintProPatrimoineNon') },
};

export function libelleSource(cle: string | null | undefined): string {
  if (!cle) return '';
  if (cle === CLE_AUTRE) return traduire('sai.recapAutre', 'Autre');
  return sourceDe(cle) ? traduire(`src.${cle}`, sourceDe(cle)!.label) : cle;
}

export default function FormulairePaiement(p: ProprietesFormulaire) {
  const { t } = useLangue();
  const regime = String(p.profil?.regimeSocial ?? '');
  const tr = (cle: string, v?: Record<string, string | number>) => tRegime(regime, cle, v);
  const ieg = estIeg(p.profil as never);
  const edite = p.ecriture ?? null;
  const guidee = !edite && p.guidee === true;
  const [depart, setDepart] = useState<EtatFormulaire>(() => etatInitial(p.profil, p.coffre, edite));
  const [e, setE] = useState<EtatFormulaire>(depart);
  const [touches, setTouches] = useState<{ brut?: boolean; net?: boolean }>({});
  // Set once the user tried to go on or save: an empty gross amount then says why.
  const [tentative, setTentative] = useState(false);
  const maj = (champs: Partial<EtatFormulaire>) => setE((x) => ({ ...x, ...champs }));
  const idTitre = useId();
  const refBrut = useRef<HTMLInputElement>(null);
  const refBoite = useRef<HTMLDivElement>(null);
  const mois = moisNoms();
  const activites = activitesDe(p.profil);
  const verif = verifier(e);
  const { legende, aide } = legendesMontant(e, p.profil);
  const courriers = courriersDe(p.profil);

  // The page behind stops scrolling while the form is open; the keyboard focus
  // goes into the form and comes back to where it was when the form closes.
  useEffect(() => {
    const avant = document.body.style.overflow;
    const focusAvant = document.activeElement as HTMLElement | null;
    document.body.style.overflow = 'hidden';
    const premier = refBoite.current?.querySelector<HTMLElement>('button, input, select');
    premier?.focus();
    return () => {
      document.body.style.overflow = avant;
      if (focusAvant && focusAvant !== document.body && document.contains(focusAvant)) focusAvant.focus();
    };
  }, []);

  // A guided step whose button went away with the step ("Enregistrer" takes the place
  // of "Suivant", "Annuler" that of "Précédent"): the amount field on its step, else the
  // step's forward button, takes the focus instead of the page body.
  useEffect(() => {
    if (!guidee) return;
    const id = requestAnimationFrame(() => {
      const actif = document.activeElement;
      if (actif && actif !== document.body) return;
      if (e.etape === 1 && refBrut.current) return refBrut.current.focus();
      const boutons = refBoite.current?.querySelectorAll<HTMLElement>('.sai-actions button:not([disabled])');
      boutons?.[boutons.length - 1]?.focus();
    });
    return () => cancelAnimationFrame(id);
  }, [guidee, e.etape]);

  // Tab cycles within the form, or within the activity chooser while it is open.
  const refChoix = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const tab = (ev: KeyboardEvent) => pieger(ev, e.choixActivite ? refChoix.current : refBoite.current);
    document.addEventListener('keydown', tab);
    return () => document.removeEventListener('keydown', tab);
  }, [e.choixActivite]);

  const declarees = sourcesDuProfil(p.profil);
  const autres = autresSources(p.profil);
  const visibles = useMemo(() => {
    const l = e.voirTout ? [...declarees, ...autres] : [...declarees];
    if (e.source && e.source !== CLE_AUTRE && !l.includes(e.source)) l.push(e.source);
    return l;
  }, [e.voirTout, e.source, declarees.join(), autres.join()]); // eslint-disable-line react-hooks/exhaustive-deps

  const choisirSource = (cle: string) => {
    if (cle === 'activite' && activites.length > 1) {
      maj({ source: cle, choixActivite: true });
      return;
    }
    maj({ source: cle, activiteIdx: cle === 'activite' && activites.length === 1 ? 0 : e.activiteIdx });
  };

  const enregistrer = async (garder: boolean) => {
    if (!verif.valide) {
      // Enter pressed in a field not yet left: its message shows now.
      setTouches({ brut: true, net: true });
      setTentative(true);
      return;
    }
    // A month that has not begun yet is asked about first: "Enregistrer et ajouter"
    // moves on by one month each time and would otherwise run into the future.
    if (moisPasCommence(e.mois, e.annee)) {
      const ok = await demanderConfirmation(t('sai.moisFuturConfirm', { mois: mois[e.mois] ?? '', annee: e.annee }), {
        ok: t('commun.enregistrer'),
        annuler: t('commun.annuler'),
      });
      if (!ok) return;
    }
    p.onSave(construireEcriture(e, p.profil, edite), garder);
    if (garder) {
      const s = moisSuivant(e.mois, e.annee);
      const suivant = { ...e, brut: '', net: '', ref: '', docs: [], mois: s.mois, annee: s.annee, etape: guidee ? 1 : e.etape };
      setE(suivant);
      setDepart(suivant);
      setTouches({});
      setTentative(false);
      // The amount field takes the focus once the form has been emptied, unless the
      // user has meanwhile moved into a field: typing there must not land in the amount.
      const avant = document.activeElement;
      setTimeout(() => {
        const ici = document.activeElement;
        if (ici !== avant && ici !== document.body && ici !== null) return;
        refBrut.current?.focus();
        refBrut.current?.select();
      }, 60);
    }
  };

  // Escape pressed while the focus is outside the form (after a click on its text,
  // the focus is on the page body): the dialog's own handler does not see it.
  useEchap(() => {
    if (e.choixActivite) maj({ choixActivite: false });
    else void fermer();
  });

  // Escape in a form with something typed asks before throwing it away.
  const fermer = async () => {
    if (!formulaireEntame(e, depart)) {
      p.onClose();
      return;
    }
    const ok = await demanderConfirmation(t('sai.abandonnerConfirm'), { ok: t('sai.abandonner'), annuler: t('sai.continuerSaisie') });
    if (ok) p.onClose();
  };

  const derniere = !guidee || e.etape === 3;
  // Guided steps: an amount or a date the form cannot save stops the step where it
  // is typed, with its message, instead of greying the buttons at the end.
  const avancer = () => {
    if (etapeAcceptee(e, e.etape)) {
      maj({ etape: e.etape + 1 });
      return;
    }
    if (e.etape === 1) {
      setTouches({ brut: true, net: true });
      setTentative(true);
      refBrut.current?.focus();
    }
  };
  const clavier = (ev: KE<HTMLDivElement>) => {
    if (ev.key === 'Escape') {
      ev.stopPropagation();
      if (e.choixActivite) maj({ choixActivite: false });
      else void fermer();
      return;
    }
    if (ev.key !== 'Enter' || ev.shiftKey || e.choixActivite) return;
    const cible = ev.target as HTMLElement;
    if (cible.tagName === 'TEXTAREA' || cible.tagName === 'BUTTON' || cible.tagName === 'SELECT') return;
    ev.preventDefault();
    if (!derniere) avancer();
    else enregistrer(false);
  };

  const montre = (etape: number) => !guidee || e.etape === etape;

  // ---------------------------------------------------------------- sections

  const sectionSource = (
    <section className="sai-section" aria-label={t('sai.titreSource')}>
      <p className="hint sai-consigne">{tr('sai.choisirSource')}</p>
      <div className="sai-sources" role="group" aria-label={t('sai.titreSource')}>
        {visibles.map((k) => (
          <button
            key={k}
            type="button"
            className={'chip' + (e.source === k ? ' sel' : '')}
            aria-pressed={e.source === k}
            onClick={() => choisirSource(k)}
          >
            <span aria-hidden="true">{sourceDe(k)?.icon}</span> {libelleSource(k)}
          </button>
        ))}
        <button
          type="button"
          className={'chip' + (e.source === CLE_AUTRE ? ' sel' : '')}
          aria-pressed={e.source === CLE_AUTRE}
          onClick={() => choisirSource(CLE_AUTRE)}
        >
          <span aria-hidden="true">{ICONE_AUTRE}</span> {t('sai.autre')}
        </button>
      </div>
      {autres.length > 0 && (
        <button type="button" className="btn subtle sm" onClick={() => maj({ voirTout: !e.voirTout })}>
          {e.voirTout ? t('sai.voirMoins') : t('sai.voirTout')}
        </button>
      )}
      {sousChoixDe(e.source, p.profil).map((s) => (
        <div key={s} className="sai-sous">
          <Interrupteur l={t(TEXTES_SOUS[s].tog)} v={e[s]} on={() => maj({ [s]: !e[s] } as Partial<EtatFormulaire>)} />
          <span className="hint">{tr(TEXTES_SOUS[s].hint(e[s]))}</span>
        </div>
      ))}
      {ieg && e.source === 'complement_ieg' && <p className="hint">{t('sai.hintComplementIeg')}</p>}
      {e.source === CLE_AUTRE && (
        <div className="sai-sous">
          <label className="fld-l" htmlFor={idTitre + 'autre'}>
            {t('sai.fldNomRevenu')}
          </label>
          <input
            id={idTitre + 'autre'}
            value={e.autreLabel}
            placeholder={t('sai.phNomRevenu')}
            onChange={(ev) => maj({ autreLabel: ev.target.value })}
            onBlur={() => maj({ autreLabel: majusculeInitiale(e.autreLabel) })}
          />
          <Interrupteur l={tr('sai.togAutreCompte')} v={e.autreCompte} on={() => maj({ autreCompte: !e.autreCompte })} />
        </div>
      )}
      {e.source === 'activite' && (
        <div className="sai-sous">
          <label className="fld-l" htmlFor={idTitre + 'act'}>
            {activites.length > 0 ? t('sai.fldActiviteAuto') : t('sai.fldActiviteAuto2')}
          </label>
          {activites.length > 0 ? (
            <select id={idTitre + 'act'} value={e.activiteIdx} onChange={(ev) => maj({ activiteIdx: Number(ev.target.value) })}>
              {activites.map((a, i) => (
                <option key={i} value={i}>
                  {(a.alias as string) || t('sai.activiteN', { n: i + 1 })} — {libelleTauxCrochets(String(a.regime || 'Services (BIC)'))}
                </option>
              ))}
            </select>
          ) : (
            <select id={idTitre + 'act'} value={e.regimeCle} onChange={(ev) => maj({ regimeCle: ev.target.value })}>
              {regimesActivite.map((r) => (
                <option key={r} value={r}>
                  {libelleTauxCrochets(r).replace(r, libelleRegimeActivite(r))}
                </option>
              ))}
            </select>
          )}
        </div>
      )}
    </section>
  );

  const champMontant = (quoi: 'brut' | 'net') => {
    const id = idTitre + quoi;
    const err = !touches[quoi] ? undefined : quoi === 'brut' ? messageBrut(e, tentative) : verif.erreurs.net;
    return (
      <div className="sai-montant">
        <label className="fld-l" htmlFor={id}>
          {quoi === 'brut' ? (
            t(legende)
          ) : (
            <>
              {t('sai.netPoche')} <span className="sai-discret">{t('sai.netAttendu')}</span>
            </>
          )}
        </label>
        <span className="mont">
          <input
            id={id}
            ref={quoi === 'brut' ? refBrut : undefined}
            type="text"
            inputMode="decimal"
            autoComplete="off"
            placeholder={quoi === 'brut' ? '0' : t('sai.phSiConnu')}
            value={e[quoi]}
            aria-invalid={err ? true : undefined}
            aria-describedby={err ? id + '-err' : undefined}
            onFocus={(ev) => ev.target.select()}
            onChange={(ev) => maj({ [quoi]: ev.target.value } as Partial<EtatFormulaire>)}
            onBlur={() => {
              maj({ [quoi]: texteApresSaisie(e[quoi]) } as Partial<EtatFormulaire>);
              setTouches((x) => ({ ...x, [quoi]: true }));
            }}
          />
        </span>
        {err && (
          <span id={id + '-err'} className="sai-erreur" role="alert">
            {t(err)}
          </span>
        )}
      </div>
    );
  };

  const sectionMontant = (
    <section className="sai-section" aria-label={t('sai.titreMontant')}>
      <div className="sai-deux">
        {champMontant('brut')}
        {champMontant('net')}
      </div>
      <span className="hint">{tr(aide)}</span>
      {/* The note says the gross feeds the ceiling: not for an income that does not count. */}
      {legende !== 'sai.montantRecu' && <p className="sai-note">{t('sai.noteMontants')}</p>}
    </section>
  );

  const annees = listeAnnees();
  if (!annees.includes(e.annee)) annees.push(e.annee);
  annees.sort((a, b) => b - a);

  const docsJoints = e.docs.map((id) => p.coffre.find((d) => String(d?.id) === id)).filter(Boolean) as Objet[];
  const proposes = documentsProposes(p.coffre, e, edite?.id, courriers);

  const sectionQuand = (
    <section className="sai-section" aria-label={t('sai.titreQuand')}>
      <div className="sai-deux">
        <div>
          <label className="fld-l" htmlFor={idTitre + 'mois'}>
            {t('sai.fldMoisRef')}
          </label>
          <select id={idTitre + 'mois'} value={e.mois} onChange={(ev) => maj({ mois: Number(ev.target.value) })}>
            {mois.map((m, i) => (
              <option key={i} value={i}>
                {m}
              </option>
            ))}
          </select>
        </div>
        <div>
          <label className="fld-l" htmlFor={idTitre + 'annee'}>
            {t('sai.fldAnnee')}
          </label>
          <select id={idTitre + 'annee'} value={e.annee} onChange={(ev) => maj({ annee: Number(ev.target.value) })}>
            {annees.map((a) => (
              <option key={a} value={a}>
                {a}
              </option>
            ))}
          </select>
        </div>
      </div>
      <span className="hint">{t('sai.hintMoisRef')}</span>
      <div className="sai-deux">
        <div>
          <label className="fld-l" htmlFor={idTitre + 'date'}>
            {t('sai.fldDatePaiement')}
          </label>
          <ChampDate
            id={idTitre + 'date'}
            max={aujourdhui()}
            value={e.date}
            aria-invalid={verif.erreurs.date ? true : undefined}
            onChange={(ev) => maj({ date: ev.target.value })}
          />
          {verif.erreurs.date && (
            <span className="sai-erreur" role="alert">
              {t(verif.erreurs.date)}
            </span>
          )}
        </div>
        <div>
          <label className="fld-l" htmlFor={idTitre + 'ref'}>
            {t('sai.fldRefJustif')}
          </label>
          <input
            id={idTitre + 'ref'}
            value={e.ref}
            placeholder={t('sai.phRefJustif')}
            onChange={(ev) => maj({ ref: ev.target.value })}
            onBlur={() => maj({ ref: majusculeInitiale(e.ref) })}
          />
        </div>
      </div>
      <div className="sai-pieces">
        <span className="fld-l" id={idTitre + 'pj'}>
          {t('sai.fldPieceJointe')}
        </span>
        {p.coffre.length === 0 ? (
          <p className="hint">{t('sai.aucunDoc')}</p>
        ) : (
          <>
            {docsJoints.map((d) => {
              const n = liensEcritures(d).length;
              const titre =
                n > 1
                  ? traduire('sai.pieceRetirerN', 'Ce document justifie {n} paiements — le retirer ne le retire que d\'ici.', { n })
                  : traduire('sai.pieceRetirer', 'Retirer cette pièce de ce paiement');
              return (
                <button
                  key={String(d.id)}
                  type="button"
                  className="puce sel"
                  title={titre}
                  aria-label={`${descriptionDocument(d)} — ${titre}`}
                  onClick={() => maj({ docs: e.docs.filter((x) => x !== String(d.id)) })}
                >
                  {descriptionDocument(d)} ✕
                </button>
              );
            })}
            <select
              aria-labelledby={idTitre + 'pj'}
              value=""
              onChange={(ev) => ev.target.value && maj({ docs: [...e.docs, ev.target.value] })}
            >
              <option value="">{e.docs.length === 0 ? t('sai.aucune') : traduire('sai.ajouterAutrePiece', 'Ajouter une autre pièce…')}</option>
              {proposes.map((d) => (
                <option key={String(d.id)} value={String(d.id)}>
                  {descriptionDocument(d)}
                </option>
              ))}
            </select>
          </>
        )}
      </div>
    </section>
  );

  let apercuBloc = null;
  if (verif.valide) {
    const r = apercu(e, p.profil);
    const majoration = !ieg && (p.profil?.pensionOrigine === 'salarie' || !p.profil?.pensionOrigine);
    const texte = r.horsDirozuvare
      ? tr('sai.apercuHors')
      : r.compte
        ? `${tr('sai.apercuCompte')} : ${formatEuros(r.comptePourCPAM, true)}` +
          (e.source === 'activite' ? ` (${t('sai.apercuApresAbatt')}${majoration ? ' ' + t('sai.apercuEtMaj') : ''})` : '')
        : tr('sai.apercuPasCompte');
    apercuBloc = (
      <p className={'sai-apercu' + (r.compte && !r.horsDirozuvare ? ' compte' : '')} aria-live="polite">
        {texte}
      </p>
    );
  }

  const brutLu = verif.valide ? construireEcriture(e, p.profil).montantBrut : 0;
  const netLu = construireEcriture(e, p.profil).montantNet as number | undefined;
  const recap = (
    <dl className="sai-recap">
      <div>
        <dt>{t('sai.recapSource')}</dt>
        <dd>{e.source === CLE_AUTRE ? e.autreLabel.trim() || t('sai.recapAutre') : libelleSource(e.source)}</dd>
      </div>
      <div>
        <dt>{t('sai.recapBrut')}</dt>
        <dd>
          {formatEuros(brutLu, true)}
          {netLu && netLu > 0 ? ` · ${t('sai.recapNetPoche')} : ${formatEuros(netLu, true)}` : ''}
        </dd>
      </div>
      <div>
        <dt>{t('sai.recapMoisRef')}</dt>
        <dd>
          {mois[e.mois]} {e.annee}
          {e.date ? ` · ${t('sai.recapPaye')} ${e.date.split('-').reverse().join('/')}` : ''}
        </dd>
      </div>
    </dl>
  );

  const titresEtapes = ['sai.titreSource', 'sai.titreMontant', 'sai.titreQuand', 'sai.titreVerifier'];

  // the two save buttons, alike in both modes
  const boutonAjouter = (
    <button type="button" className="btn ghost" disabled={!verif.valide} title={t('sai.enregistrerAjouterTip')} onClick={() => enregistrer(true)}>
      {t('sai.enregistrerAjouter')}
    </button>
  );
  const boutonEnregistrer = (suffixe: string) => (
    <button type="button" className="btn" disabled={!verif.valide} onClick={() => enregistrer(false)}>
      {t('commun.enregistrer')}
      {suffixe}
    </button>
  );

  return (
    <div className="overlay" onMouseDown={(ev) => ev.target === ev.currentTarget && void fermer()}>
      <div
        ref={refBoite}
        className="modal-saisie sai-formulaire"
        role="dialog"
        aria-modal="true"
        aria-labelledby={idTitre + 'titre'}
        onKeyDown={clavier}
      >
        <h2 id={idTitre + 'titre'} className="titre-section">
          {edite ? t('sai.modifierTitre') : t('sai.recu')}
        </h2>
        {guidee && (
          <div className="sai-progression">
            <p>{t('sai.progression', { n: e.etape + 1, titre: t(titresEtapes[e.etape]) })}</p>
            <div className="sai-barres" aria-hidden="true">
              {[0, 1, 2, 3].map((i) => (
                <span key={i} className={i <= e.etape ? 'on' : ''} />
              ))}
            </div>
          </div>
        )}
        {montre(0) && sectionSource}
        {montre(1) && sectionMontant}
        {montre(2) && sectionQuand}
        {guidee && e.etape === 3 && recap}
        {derniere && apercuBloc}

        <div className="sai-actions">
          {guidee ? (
            <>
              {e.etape === 0 ? (
                <button type="button" className="btn ghost" onClick={p.onClose}>
                  {t('commun.annuler')}
                </button>
              ) : (
                <button type="button" className="btn ghost" onClick={() => maj({ etape: e.etape - 1 })}>
                  ← {t('commun.precedent')}
                </button>
              )}
              {p.onPasserRapide && (
                <button type="button" className="btn subtle sm" onClick={p.onPasserRapide}>
                  {t('sai.passerRapide')}
                </button>
              )}
              {e.etape < 3 ? (
                <button type="button" className="btn" disabled={e.etape === 0 && !e.source} onClick={avancer}>
                  {t('sai.suivant')}
                </button>
              ) : (
                <>
                  {boutonAjouter}
                  {boutonEnregistrer(' ✓')}
                </>
              )}
            </>
          ) : (
            <>
              <button type="button" className="btn ghost" onClick={p.onClose}>
                {t('commun.annuler')}
              </button>
              {!edite && boutonAjouter}
              {boutonEnregistrer('')}
            </>
          )}
        </div>

        {e.choixActivite && (
          <div className="overlay" onMouseDown={(ev) => ev.target === ev.currentTarget && maj({ choixActivite: false })}>
            <div
              ref={refChoix}
              className="modal-saisie sai-choix-activite"
              role="dialog"
              aria-modal="true"
              aria-labelledby={idTitre + 'ca'}
            >
              <h3 id={idTitre + 'ca'}>{t('sai.pourActivite')}</h3>
              <p className="hint">{t('sai.pourActiviteSous')}</p>
              {activites.map((a, i) => (
                <button
                  key={i}
                  type="button"
                  className="chip sai-activite"
                  autoFocus={i === 0}
                  onClick={() => maj({ activiteIdx: i, choixActivite: false })}
                >
                  <span className="sai-pastille" style={{ background: String(a.couleur || '#94a3b8') }} aria-hidden="true" />
                  {(a.alias as string) || t('sai.activiteN', { n: i + 1 })} — {libelleTauxCrochets(String(a.regime || 'Services (BIC)'))}
                </button>
              ))}
            </div>
          </div>
        )}
      </div>
    </div>
  );
}

