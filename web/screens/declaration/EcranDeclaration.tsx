// The "Préparer ma déclaration" tab: for a period (the current quarter by
// default), the declarable payments of the journal month by month, ready to be
// copied to the fund's site; sources can be left out and each line ticked once
// copied. Ticks and answers live while the tab is shown; nothing is stored.
// The sheet is a print part: printed and exported as PDF in French.
import { useState } from 'react';
import { moisNoms, tRegime, useLangue } from '../../i18n';
import { estIeg, formatEuros, sourceDe, CLE_AUTRE, ICONE_AUTRE } from '../../model';
import { marque, nomCourt } from '../../boot/marque';
import { ChoixMoisAnnee } from '../../shell/kit';
import { logoMarque } from '../../shell/kit/constantes';
import { imprimerBilan } from '../commun/pdf';
import { PiedsImpression } from '../commun/PiedsImpression';
import type { ContexteOnglet } from '../cadre/contexte';
import { LIEN_AMELI, LIEN_REGLE, avisRente, feuilleDeclaration, libelleLigneDeclaration, titreDeclaration, trimestreCourant } from './declaration';
import './declaration.css';

type Reponse = 'oui' | 'non' | null;

export default function EcranDeclaration({ ctx }: { ctx: ContexteOnglet }) {
  const { t } = useLangue();
  const profil = (ctx.profil ?? {}) as Record<string, unknown>;
  const regime = String(profil.regimeSocial ?? '');
  const ieg = estIeg(profil as never);
  const tr = (cle: string, v?: Record<string, string | number>) => tRegime(regime, cle, v);
  const noms = moisNoms();
  const [periode, setPeriode] = useState(() => trimestreCourant());
  const [exclues, setExclues] = useState<Set<string>>(() => new Set());
  const [reportees, setReportees] = useState<Set<string>>(() => new Set());
  const [cotis, setCotis] = useState<Reponse>(null);
  const [asi, setAsi] = useState<Reponse>(null);
  const [renteOuverte, setRenteOuverte] = useState<boolean | null>(null);
  const [enCours, setEnCours] = useState(false);

  const feuille = feuilleDeclaration(ctx.journal ?? [], profil, periode.debut, periode.fin, exclues);
  const texteSource = (cle: string) => (sourceDe(cle) ? t(`src.${cle}`) : null);
  const libelleChip = (cle: string) => (cle === CLE_AUTRE || !sourceDe(cle) ? t('decl.autre') : t(`src.${cle}`));
  const euros = (n: number) => formatEuros(n, true);
  const lignes = feuille ? feuille.mois.flatMap((m) => m.lignes) : [];
  const nbReportees = lignes.filter((l) => reportees.has(l.id)).length;
  const ouverte = renteOuverte ?? !!feuille?.rentePrevoyance;
  const avis = avisRente(cotis, asi);
  const saisieVisible = ctx.ongletsVisibles.includes('saisie');

  const basculer = (set: (f: (s: Set<string>) => Set<string>) => void, cle: string) =>
    set((s) => {
      const n = new Set(s);
      if (n.has(cle)) n.delete(cle);
      else n.add(cle);
      return n;
    });

  const exporter = async () => {
    if (enCours) return;
    setEnCours(true);
    try {
      await imprimerBilan(titreDeclaration(periode.debut, periode.fin, nomCourt));
    } finally {
      setEnCours(false);
    }
  };

  const question = (texte: string, valeur: Reponse, set: (r: Reponse) => void, id: string) => (
    <div className="decl-question" role="group" aria-labelledby={id}>
      <span id={id}>{texte}</span>
      <span className="decl-reponses">
        {(['oui', 'non'] as const).map((r) => (
          <button key={r} type="button" className={'decl-reponse' + (valeur === r ? ' on' : '')} aria-pressed={valeur === r} onClick={() => set(valeur === r ? null : r)}>
            {t(r === 'oui' ? 'decl.oui' : 'decl.non')}
          </button>
        ))}
      </span>
    </div>
  );

  return (
    <div className="declaration">
      <div className="bilan-impression" data-bloc="declaration">
        <div className="impression-only impression-entete">
          <img src={logoMarque} alt="" width={52} height={52} />
          <div>
            <div className="impression-domaine">{marque.domaine}</div>
            <div>Brouillon de préparation pour votre déclaration de ressources</div>
          </div>
        </div>

        <section className="card decl-carte" aria-labelledby="decl-titre">
          <h2 id="decl-titre" className="decl-titre">
            {t('decl.titre')}
          </h2>
          <p>
            {t('decl.intro1')}
            <b>{t('decl.motAvant')}</b> {tr('decl.intro2')}
          </p>
          <div className="decl-periode sans-impression" role="group" aria-labelledby="decl-demande">
            <span id="decl-demande" className="decl-gras">
              {tr('decl.cpamDemande')}
            </span>
            <ChoixMoisAnnee value={periode.debut} onChange={(v) => setPeriode((p) => ({ ...p, debut: v ?? '' }))} />
            <span aria-hidden="true">→</span>
            <ChoixMoisAnnee value={periode.fin} onChange={(v) => setPeriode((p) => ({ ...p, fin: v ?? '' }))} />
            <span className="decl-pale">{t('decl.periodeNote')}</span>
          </div>
        </section>

        {!feuille ? (
          <p className="card decl-pale" role="status">
            {t('decl.periodeInvalide')}
          </p>
        ) : (
          <>
            {feuille.sources.length > 0 && (
              <section className="card decl-carte sans-impression" aria-label={t('decl.payeurs1')}>
                <p>
                  {t('decl.payeurs1')} <b>{t('decl.payeursCoche')}</b> {t('decl.payeurs2')}
                </p>
                <div className="decl-puces">
                  {feuille.sources.map((cle) => (
                    <label key={cle} className={'decl-puce' + (exclues.has(cle) ? '' : ' on')}>
                      <input type="checkbox" checked={!exclues.has(cle)} onChange={() => basculer(setExclues, cle)} />
                      <span aria-hidden="true">{cle === CLE_AUTRE ? ICONE_AUTRE : (sourceDe(cle)?.icon ?? '❔')}</span> {libelleChip(cle)}
                    </label>
                  ))}
                </div>
              </section>
            )}

            {feuille.mois.map((m) => (
              <section key={m.an * 12 + m.mo} className="card decl-mois" data-mois={`${m.an}-${String(m.mo + 1).padStart(2, '0')}`} aria-labelledby={`decl-m-${m.an}-${m.mo}`}>
                <div className="decl-mois-entete">
                  <h3 id={`decl-m-${m.an}-${m.mo}`}>
                    {noms[m.mo]} {m.an}
                  </h3>
                  <span className="decl-pale">{t('decl.ligneCount', { n: m.lignes.length })}</span>
                </div>
                {m.lignes.length === 0 ? (
                  <p className="decl-pale">{t('decl.aucunRevenuMois')}</p>
                ) : (
                  <>
                    <ul className="decl-lignes">
                      {m.lignes.map((l) => {
                        const fait = reportees.has(l.id);
                        const idTexte = `decl-l-${l.id}`;
                        return (
                          <li key={l.id} className={fait ? 'reportee' : ''} data-ligne={l.id}>
                            <input
                              type="checkbox"
                              className="sans-impression"
                              checked={fait}
                              aria-label={fait ? tr('decl.ariaReporte') : t('decl.ariaMarquer')}
                              aria-describedby={idTexte}
                              onChange={() => basculer(setReportees, l.id)}
                            />
                            <span id={idTexte} className="decl-libelle">
                              {libelleLigneDeclaration(l, texteSource, t('decl.autre'))}
                            </span>
                            <span className="decl-montant">{euros(l.montant)}</span>
                          </li>
                        );
                      })}
                    </ul>
                    <div className="decl-sous-total">
                      <span>{t('decl.sousTotal')}</span> <b>{euros(m.sousTotal)}</b>
                    </div>
                  </>
                )}
              </section>
            ))}

            {feuille.nbLignes === 0 && (
              <p className="card decl-manque sans-impression">
                <b>{t('decl.manqueQ')}</b>{' '}
                {saisieVisible ? (
                  <button type="button" className="btn sm" onClick={() => ctx.setOnglet('saisie')}>
                    {t('decl.manqueBtn')}
                  </button>
                ) : (
                  t('decl.manqueText')
                )}
              </p>
            )}

            <section className="card decl-total" data-decl="total">
              <div className="decl-total-ligne">
                <span>{t('decl.totalPrepare')}</span> <b>{euros(feuille.total)}</b>
              </div>
              <div className="decl-pale sans-impression" role="status">
                {tr('decl.reporteCount', { a: nbReportees, b: lignes.length })}
                {lignes.length > 0 && nbReportees === lignes.length && <b className="decl-pret">{t('decl.pretDeposer')}</b>}
              </div>
            </section>

            <section className="card decl-carte decl-rente">
              <h3 className="decl-rente-titre">
                <button type="button" aria-expanded={ouverte} onClick={() => setRenteOuverte(!ouverte)}>
                  <span aria-hidden="true">{ouverte ? '▾' : '▸'}</span> {t('decl.casParticulier')}
                </button>
              </h3>
              {ouverte && (
                <div className="decl-rente-corps">
                  <p>
                    {t('decl.prev1')}
                    <b>{t('decl.prevDeuxPoints')}</b>
                    {t('decl.prev2')}
                  </p>
                  {question(t('decl.qCotis'), cotis, setCotis, 'decl-q-cotis')}
                  {question(tr('decl.qAsi'), asi, setAsi, 'decl-q-asi')}
                  {avis && (
                    <p className="decl-avis" role="status">
                      {avis === 'concernee' ? (
                        <>
                          {t('decl.prevOui1')}
                          <b>{t('decl.prevOuiBold')}</b>
                          {t('decl.prevOui2')}
                        </>
                      ) : (
                        <>
                          {tr('decl.prevNon1')}
                          <b>{t('decl.prevNonBold')}</b>
                          {t('decl.prevNon2')}
                        </>
                      )}
                      {t('decl.caisseFoi')}{' '}
                      <a href={LIEN_REGLE} target="_blank" rel="noopener noreferrer">
                        {t('decl.regleOfficielle')}
                      </a>
                    </p>
                  )}
                  <p className="decl-pale">
                    {t('decl.confondre1')}
                    <b>IJ</b>
                    {tr('decl.confondre2')}
                  </p>
                </div>
              )}
            </section>
          </>
        )}

        <div className="decl-actions sans-impression">
          <button type="button" className="btn" onClick={() => void exporter()} disabled={enCours} aria-busy={enCours}>
            {t('decl.btnImprimer')}
          </button>
          {!ieg && (
            <a className="btn ghost" href={LIEN_AMELI} target="_blank" rel="noopener noreferrer">
              {t('decl.ouvrirAmeli')}
            </a>
          )}
        </div>
        <p className="decl-pied decl-pale">
          {t('decl.foot1')}
          <b>{t('decl.footInfo')}</b>
          {tr('decl.foot2')}
        </p>

        <PiedsImpression />
      </div>
    </div>
  );
}
