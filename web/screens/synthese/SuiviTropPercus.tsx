// "Trop-perçus à surveiller": the collapsible section under the annual summary.
// It lists the tracked overpayments (profile list `tropPercus`) with their
// status and dated history, proposes the journal's payments of months outside
// invalidity, says what to set aside and whom to hand each case to, and exports
// the cases as a PDF in the language shown on screen.
import { Fragment, useLayoutEffect, useRef, useState } from 'react';
import { moisNoms, tRegime, useLangue } from '../../i18n';
import { formatEuros, parseMontant, sourceDe, type TropPercu } from '../../model';
import { estBureau, ouvrirDocument } from '../../bridge';
import { exporterHtmlPdf } from '../commun/pdf';
import { ChampDate } from '../../shell/kit';
import type { ContexteOnglet } from '../cadre/contexte';
import {
  STATUTS,
  ajouterEvenement,
  anDe,
  candidats as chercherCandidats,
  changerStatut,
  chiffresAnnee,
  anneeSaisie,
  cibleDe,
  estOuvert,
  evenementImplicite,
  historique,
  htmlExport,
  idLibre,
  infoStatut,
  moisDe,
  moisPrescription,
  montantDe,
  nomFichierSuivi,
  nouveauSuivi,
  pieceEvenement,
  prescriptionPassee,
  provision as calculerProvision,
  retirable,
  retirerEvenement,
  statutDe,
  type Candidat,
  type CleStatut,
  type TextesHistorique,
} from './tropPercus';
import './tropPercus.css';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Objet = Record<string, any>;

const SOURCES_TP: Record<string, string> = {
  pension: 'tp.srcPension',
  salaire: 'tp.srcSalaire',
  activite: 'tp.srcActivite',
  chomage: 'tp.srcChomage',
  aah: 'tp.srcAah',
  asi: 'tp.srcAsi',
  prevoyance: 'tp.srcPrevoyance',
  ij: 'tp.srcIj',
  autre: 'tp.srcAutre',
};

const moisTexte = (idx: number, noms: readonly string[]) => `${noms[((idx % 12) + 12) % 12] ?? ''} ${Math.floor(idx / 12)}`;

/**
 * Whether the table is wider than its card (a small window, large text or a
 * zoomed page): its rows then wrap, each record's fields under one another.
 * Measured rather than guessed from the window, so that every kind of zoom is
 * covered; the table goes back to its columns once the card can hold it.
 */
function useEtroit(ref: { current: HTMLDivElement | null }, actif: boolean) {
  const [etroit, setEtroit] = useState(false);
  const etat = useRef({ etroit: false, besoin: 0 });
  useLayoutEffect(() => {
    const el = ref.current;
    if (!actif || !el || typeof ResizeObserver === 'undefined') return;
    const mesurer = () => {
      const table = el.querySelector('table');
      if (!table) return;
      const e = etat.current;
      if (!e.etroit && table.scrollWidth > el.clientWidth + 1) {
        e.besoin = table.scrollWidth;
        e.etroit = true;
        setEtroit(true);
      } else if (e.etroit && el.clientWidth >= e.besoin) {
        e.etroit = false;
        setEtroit(false);
      }
    };
    const obs = new ResizeObserver(mesurer);
    obs.observe(el);
    const table = el.querySelector('table');
    if (table) obs.observe(table);
    mesurer();
    return () => obs.disconnect();
  }, [ref, actif]);
  return [etroit] as const;
}

export function SuiviTropPercus({ ctx, annee }: { ctx: ContexteOnglet; annee: number }) {
  const { t, langue } = useLangue();
  const profil = (ctx.profil ?? {}) as Objet;
  const regime = String(profil.regimeSocial ?? '');
  const tr = (cle: string, v?: Record<string, string | number>) => tRegime(regime, cle, v);
  const noms = moisNoms();
  const maintenant = new Date();
  const lecture = ctx.lectureSeule;
  const tps: TropPercu[] = Array.isArray(profil.tropPercus) ? profil.tropPercus.filter((x: unknown) => x && typeof x === 'object') : [];
  const coffre: Objet[] = Array.isArray(ctx.coffre) ? ctx.coffre.filter((d) => d && typeof d === 'object') : [];
  const euros = (n: number) => formatEuros(n, ctx.centimes);

  const [ouvert, setOuvert] = useState(false);
  const [deplie, setDeplie] = useState<string | null>(null);
  const [dateEv, setDateEv] = useState('');
  const [texteEv, setTexteEv] = useState('');
  const [enCours, setEnCours] = useState(false);
  const [brouillons, setBrouillons] = useState<Record<string, string>>({});

  const defile = useRef<HTMLDivElement>(null);
  const [etroit] = useEtroit(defile, ouvert && tps.length > 0);

  const libelleSource = (cle: unknown): string => {
    if (cle == null || cle === '') return t('tp.versement');
    const k = String(cle);
    if (SOURCES_TP[k]) return tr(SOURCES_TP[k]);
    const src = sourceDe(k);
    return src ? t(`src.${k}`) : k;
  };
  const textes: TextesHistorique = {
    noms,
    recuLe: (m) => t('tp.recuLe', { montant: euros(m) }),
    marqueStatut: (s) => t('tp.marqueStatut', { statut: t(infoStatut(s).texte) }),
  };
  const implicite = (tp: TropPercu) => evenementImplicite(tp, annee, textes);

  const majListe = (f: (l: TropPercu[]) => TropPercu[]) => {
    if (lecture) return;
    ctx.setProfil((p: any) => ({ ...p, tropPercus: f(Array.isArray(p?.tropPercus) ? p.tropPercus : []) }));
  };
  // A record is found again by its id (its place only for records of earlier data without one).
  const majUn = (tp: TropPercu, i: number, f: (x: TropPercu) => TropPercu) =>
    majListe((l) => l.map((x, j) => ((tp.id != null ? x && x.id === tp.id : j === i) ? f(x) : x)));

  const liste = chercherCandidats(ctx.journal ?? [], profil, tps, libelleSource, maintenant);
  const suivre = (c: Candidat | null) =>
    majListe((l) => {
      const tp = nouveauSuivi(c, annee, t('tp.defautLabel'), textes);
      return [...l, { ...tp, id: idLibre(l, String(tp.id)) }];
    });

  const ouverts = tps.filter(estOuvert);
  const prov = calculerProvision(tps, annee, maintenant);
  const nAs = ouverts.filter((x) => cibleDe(x) === 'as').length;

  const exporter = async (choix: TropPercu[], titre: string) => {
    if (!choix.length || enCours) return;
    setEnCours(true);
    try {
      const html = htmlExport(choix, [profil.prenom, profil.nom].map((x) => (typeof x === 'string' ? x.trim() : '')).filter(Boolean).join(' '), annee, new Date(), {
        ...textes,
        tr,
        statutLabel: (s) => t(infoStatut(s).texte),
        cibleLabel: (c) => t(c === 'rh' ? 'tp.cibleRh' : 'tp.cibleAs'),
        euros,
        nomPiece: (id) => coffre.find((d) => d.id === id)?.nomFichier ?? null,
      });
      const page =
        `<!doctype html><html lang="${langue}"><head><meta charset="utf-8"></head>` +
        `<body style="margin:0;padding:40px;background:#fff;color:#0f172a;font-family:system-ui,-apple-system,'Segoe UI',Roboto,Arial,sans-serif;font-size:14px;line-height:1.5">` +
        html +
        `</body></html>`;
      await exporterHtmlPdf(page, nomFichierSuivi(titre));
    } finally {
      setEnCours(false);
    }
  };

  const piece = (tp: TropPercu, i: number, ev: Objet, index: number) => {
    if (typeof ev.docId === 'string' && ev.docId) {
      const doc = coffre.find((d) => d.id === ev.docId);
      if (doc) {
        const nom = String(doc.nomFichier ?? '');
        return estBureau() ? (
          <button type="button" className="tp-lien" title={t('tp.ouvrirPiece')} onClick={() => void ouvrirDocument(String(doc.sousDossier ?? ''), nom)}>
            📎 {nom}
          </button>
        ) : (
          <span className="tp-piece" title={t('tp.pieceDansApp')}>
            📎 {nom}
          </span>
        );
      }
      return (
        <span className="tp-piece tp-absente">
          <span aria-hidden="true">📎</span> {t('tp.pieceIntrouvable')}
          {!lecture && (
            <button type="button" className="tp-x" title={t('tp.retirer')} aria-label={t('tp.retirer')} onClick={() => majUn(tp, i, (x) => pieceEvenement(x, index, null, implicite(x)))}>
              ×
            </button>
          )}
        </span>
      );
    }
    if (typeof ev.piece === 'string' && ev.piece) return <span className="tp-piece">📎 {ev.piece}</span>;
    if (lecture) return null;
    if (!coffre.length) return <span className="tp-pale">{t('tp.coffreVide')}</span>;
    return (
      <select className="tp-rattacher" aria-label={t('tp.rattacherPiece')} value="" onChange={(e) => e.target.value && majUn(tp, i, (x) => pieceEvenement(x, index, e.target.value, implicite(x)))}>
        <option value="">{t('tp.rattacherPiece')}</option>
        {coffre.map((d) => (
          <option key={String(d.id)} value={String(d.id)}>
            {String(d.nomFichier ?? d.id)}
          </option>
        ))}
      </select>
    );
  };

  const cle = (tp: TropPercu, i: number) => (tp.id != null ? String(tp.id) : 'i' + i);

  const detail = (tp: TropPercu, i: number) => {
    const lignes = historique(tp, implicite(tp));
    return (
      <div className="tp-detail">
        <label className="tp-champ">
          <span className="tp-sous-titre">{t('tp.origineTitre')}</span>
          <textarea
            rows={2}
            value={typeof tp.origine === 'string' ? tp.origine : ''}
            placeholder={t('tp.originePh')}
            readOnly={lecture}
            onChange={(e) => majUn(tp, i, (x) => ({ ...x, origine: e.target.value }))}
          />
        </label>
        <div className="tp-sous-titre">{t('tp.chronoTitre')}</div>
        <ol className="tp-chrono">
          {lignes.map(({ ev, index }, k) => (
            <li key={index} className={ev.auto === 'statut' ? 'auto' : ''} data-ev={index}>
              <span className="tp-marque" aria-hidden="true" />
              {k < lignes.length - 1 && <span className="tp-fil" aria-hidden="true" />}
              <span className="tp-date">{String(ev.d ?? '')}</span> <span className="tp-texte">{String(ev.t ?? '')}</span> {piece(tp, i, ev, index)}
              {!lecture && retirable(tp, ev) && (
                <button type="button" className="tp-x" title={t('tp.retirerEvent')} aria-label={`${t('tp.retirerEvent')} (${String(ev.d ?? '')})`} onClick={() => majUn(tp, i, (x) => retirerEvenement(x, index, implicite(x)))}>
                  ×
                </button>
              )}
            </li>
          ))}
        </ol>
        {!lecture && (
          <form
            className="tp-form"
            onSubmit={(e) => {
              e.preventDefault();
              if (!texteEv.trim()) return;
              majUn(tp, i, (x) => ajouterEvenement(x, dateEv, texteEv, new Date(), noms, implicite(x)));
              setDateEv('');
              setTexteEv('');
            }}
          >
            <ChampDate value={dateEv} aria-label={t('tp.eventDate')} onChange={(e) => setDateEv(e.target.value)} />
            <input type="text" value={texteEv} placeholder={t('tp.eventPh')} aria-label={t('tp.eventPh')} onChange={(e) => setTexteEv(e.target.value)} />
            <button type="submit" className="btn sm" disabled={!texteEv.trim()}>
              {t('tp.eventAjouter')}
            </button>
          </form>
        )}
        <p className="tp-astuce">{t('tp.pieceAstuce')}</p>
        <div className="tp-sous-titre">{t('tp.remettreA')}</div>
        <div className="tp-cibles" role="group" aria-label={t('tp.remettreA')}>
          {(['as', 'rh'] as const).map((c) => (
            <button key={c} type="button" className={'tp-cible' + (cibleDe(tp) === c ? ' on' : '')} aria-pressed={cibleDe(tp) === c} disabled={lecture} onClick={() => majUn(tp, i, (x) => ({ ...x, cible: c }))}>
              {t(c === 'as' ? 'tp.cibleAs' : 'tp.cibleRh')}
            </button>
          ))}
        </div>
        <button type="button" className="btn sm tp-export" disabled={enCours} aria-busy={enCours} onClick={() => void exporter([tp], t('tp.pdfNomUn', { label: String(tp.label || t('tp.defautLabel')) }))}>
          {enCours ? t('tp.pdfEnCours') : t('tp.exporterDossier')}
        </button>
      </div>
    );
  };

  return (
    <section className="card tp-suivi" aria-labelledby="tp-titre" data-bloc="trop-percus">
      <h2 className="tp-entete">
        <button type="button" id="tp-titre" aria-expanded={ouvert} onClick={() => setOuvert((o) => !o)}>
          <span aria-hidden="true">{ouvert ? '▾' : '▸'}</span> {t('tp.titre')}
          {ouverts.length > 0 && <span className="tp-badge">{t('tp.enCours', { n: ouverts.length })}</span>}
        </button>
      </h2>
      {ouvert && (
        <div className="tp-corps">
          <p>{t('tp.intro')}</p>
          <p className="tp-boite tp-rouge">{t('tp.avertissement')}</p>
          {liste.length > 0 && (
            <div className="tp-boite tp-ambre" data-tp="candidats">
              <div className="tp-gras">{t('tp.candidats', { n: liste.length })}</div>
              <ul>
                {liste.map((c, k) => (
                  <li key={c.ref + '|' + String(c.ecritureId ?? k)}>
                    {c.label} — {noms[c.mo]} {c.an} — <b>{euros(c.montant)}</b>{' '}
                    {!lecture && (
                      <button type="button" className="btn sm" onClick={() => suivre(c)} aria-label={`${t('tp.suivre')} (${c.label}, ${noms[c.mo]} ${c.an})`}>
                        {t('tp.suivre')}
                      </button>
                    )}
                  </li>
                ))}
              </ul>
            </div>
          )}
          {tps.length === 0 ? (
            <p className="tp-pale">{t('tp.aucun')}</p>
          ) : (
            <div className={'tp-defile' + (etroit ? ' etroit' : '')} ref={defile}>
              <table className="tp-table">
                <thead>
                  <tr>
                    <th>
                      <span className="sr-only">{t('tp.voirJournal')}</span>
                    </th>
                    <th>{t('tp.thVersement')}</th>
                    <th>{t('tp.thPeriode')}</th>
                    <th>{t('tp.thMontant')}</th>
                    <th>{t('tp.thStatut')}</th>
                    <th>
                      <span className="sr-only">{t('tp.retirer')}</span>
                    </th>
                  </tr>
                </thead>
                <tbody>
                  {tps.map((tp, i) => {
                    const k = cle(tp, i);
                    const plie = deplie !== k;
                    const s = statutDe(tp);
                    const info = infoStatut(s);
                    const libelle = String(tp.label ?? '');
                    const anneeBrouillon = brouillons['an' + k];
                    const montantBrouillon = brouillons['mt' + k];
                    const presc = moisTexte(moisPrescription(tp, annee), noms);
                    return (
                      <Fragment key={k}>
                        <tr data-tp-ligne={k} data-statut={s}>
                          <td>
                            <button
                              type="button"
                              className={'tp-pli' + (plie ? '' : ' ouvert')}
                              aria-expanded={!plie}
                              title={t('tp.voirJournal')}
                              aria-label={`${t('tp.voirJournal')} (${libelle || t('tp.defautLabel')})`}
                              onClick={() => {
                                setDeplie(plie ? k : null);
                                setDateEv('');
                                setTexteEv('');
                              }}
                            >
                              <span aria-hidden="true">▶</span>
                            </button>
                          </td>
                          <td>
                            <input
                              type="text"
                              className="tp-libelle"
                              value={libelle}
                              placeholder={t('tp.phLibelle')}
                              aria-label={t('tp.thVersement')}
                              readOnly={lecture}
                              onChange={(e) => majUn(tp, i, (x) => ({ ...x, label: e.target.value }))}
                            />
                          </td>
                          <td className="tp-periode">
                            <select aria-label={t('tp.thPeriode')} value={moisDe(tp)} disabled={lecture} onChange={(e) => majUn(tp, i, (x) => ({ ...x, mo: Number(e.target.value) }))}>
                              {noms.map((n, m) => (
                                <option key={m} value={m}>
                                  {n}
                                </option>
                              ))}
                            </select>
                            <input
                              type="text"
                              inputMode="numeric"
                              className="tp-an"
                              aria-label={`${t('tp.thPeriode')} (${t('communs.moisAnneeAnnee')})`}
                              value={anneeBrouillon ?? String(anDe(tp, annee))}
                              readOnly={lecture}
                              onChange={(e) => {
                                const c = chiffresAnnee(e.target.value);
                                setBrouillons((b) => ({ ...b, ['an' + k]: c }));
                                if (c.length === 4) majUn(tp, i, (x) => ({ ...x, an: Number(c) }));
                              }}
                              onBlur={() => {
                                if (anneeBrouillon === undefined) return;
                                majUn(tp, i, (x) => ({ ...x, an: anneeSaisie(anneeBrouillon, annee) }));
                                setBrouillons(({ ['an' + k]: _, ...b }) => b);
                              }}
                            />
                          </td>
                          <td className="tp-montant">
                            <input
                              type="text"
                              inputMode="decimal"
                              aria-label={t('tp.thMontant')}
                              value={montantBrouillon ?? String(montantDe(tp)).replace('.', ',')}
                              readOnly={lecture}
                              onChange={(e) => setBrouillons((b) => ({ ...b, ['mt' + k]: e.target.value }))}
                              onBlur={() => {
                                if (montantBrouillon === undefined) return;
                                const n = parseMontant(montantBrouillon);
                                majUn(tp, i, (x) => ({ ...x, montant: Number.isFinite(n) ? n : 0 }));
                                setBrouillons(({ ['mt' + k]: _, ...b }) => b);
                              }}
                            />{' '}
                            €
                          </td>
                          <td>
                            <select
                              className="tp-statut"
                              title={t('tp.changerStatut')}
                              aria-label={t('tp.changerStatut')}
                              value={s}
                              disabled={lecture}
                              style={{ borderColor: info.couleur, background: info.couleur + '17' }}
                              onChange={(e) => majUn(tp, i, (x) => changerStatut(x, e.target.value as CleStatut, new Date(), textes, implicite(x)))}
                            >
                              {STATUTS.map((x) => (
                                <option key={x.cle} value={x.cle}>
                                  {t(x.texte)}
                                </option>
                              ))}
                            </select>
                          </td>
                          <td>
                            {!lecture && (
                              <button type="button" className="tp-x" title={t('tp.retirer')} aria-label={`${t('tp.retirer')} (${libelle || t('tp.defautLabel')})`} onClick={() => majListe((l) => l.filter((x, j) => (tp.id != null ? !(x && x.id === tp.id) : j !== i)))}>
                                ×
                              </button>
                            )}
                          </td>
                        </tr>
                        {s === 'probable' && (
                          <tr className="tp-sous-ligne">
                            <td />
                            <td colSpan={5} className="tp-presc">
                              {prescriptionPassee(tp, annee, maintenant) ? t('tp.prescAcquise', { date: presc }) : t('tp.prescNote', { date: presc })}
                            </td>
                          </tr>
                        )}
                        {!plie && (
                          <tr className="tp-sous-ligne">
                            <td colSpan={6}>{detail(tp, i)}</td>
                          </tr>
                        )}
                      </Fragment>
                    );
                  })}
                </tbody>
              </table>
            </div>
          )}
          {prov && (
            <p className="tp-boite tp-ambre" data-tp="provision">
              <b>{t('tp.provisionTitre')}</b> {tr('tp.provisionTexte', { mois: euros(prov.mensuel), date: moisTexte(prov.dernier, noms), total: euros(prov.total) })}
            </p>
          )}
          {ouverts.length > 0 && (
            <div className="tp-boite tp-indigo" data-tp="relais">
              <b>{t('tp.relaisTitre')}</b> {t('tp.relaisTexte', { as: nAs, rh: ouverts.length - nAs })}{' '}
              <button type="button" className="btn sm tp-export" disabled={enCours} aria-busy={enCours} onClick={() => void exporter(ouverts, t('tp.pdfNomTous'))}>
                {enCours ? t('tp.pdfEnCours') : t('tp.relaisImprimer')}
              </button>
            </div>
          )}
          {!lecture && (
            <button type="button" className="tp-ajouter" onClick={() => suivre(null)}>
              {t('tp.ajouterManuel')}
            </button>
          )}
          <p className="tp-astuce">{t('tp.astuce')}</p>
        </div>
      )}
    </section>
  );
}

export default SuiviTropPercus;
