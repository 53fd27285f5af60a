// The calendar tab: what to do and check, dated or not. The items are built
// from the profile at each drawing (calendrier.ts); the screen only shows them
// and hands its changes to the profile updater.
import { Fragment, useEffect, useMemo, useRef, useState } from 'react';
import { garderFocus } from '../commun/focusReste';
import { localeCourante, t, tRegime, useLangue } from '../../i18n';
import { demanderConfirmation } from '../../shell/dialogues';
import { ChampDate } from '../../shell/kit';
import { CLE_ORG_CIBLE } from '../../store/cles';
import type { ContexteOnglet } from '../cadre/contexte';
import {
  ORIGINES,
  SITES,
  ajouterDateOrg,
  aRelancer,
  avecOrganisme,
  cleFait,
  construireCalendrier,
  ecarter,
  enregistrerRdv,
  FORMULAIRE_VIDE,
  formulaireDe,
  historique,
  joursRestants,
  marquerFait,
  marquerNonFait,
  nettoyer,
  rdvValide,
  retablir,
  retablirDate,
  retirerDateOrg,
  supprimerDefinitivement,
  supprimerRdv,
  titreNet,
  toutRemettre,
  type Element,
  type Fiche,
  type FormulaireRdv,
} from './calendrier';
import { RECURRENCES, jourLocal, jourReel, lireJour, type Recurrence } from './dates';
import './calendrier.css';

/* eslint-disable @typescript-eslint/no-explicit-any */

// One formatter per locale: building one is far dearer than using it.
const formats = new Map<string, Intl.DateTimeFormat>();
function formatDate(locale: string, utc: boolean): Intl.DateTimeFormat {
  const cle = locale + (utc ? '|utc' : '');
  let f = formats.get(cle);
  if (!f) {
    f = new Intl.DateTimeFormat(locale, { day: 'numeric', month: 'long', year: 'numeric', ...(utc ? { timeZone: 'UTC' } : {}) });
    formats.set(cle, f);
  }
  return f;
}

function dateLongue(iso: string): string {
  const d = lireJour(iso);
  if (!d) return iso;
  return formatDate(localeCourante(), true).format(new Date(Date.UTC(d.a, d.m - 1, d.j)));
}

function dateDuJour(ms: number): string {
  return formatDate(localeCourante(), false).format(new Date(ms));
}

/** Today's local date, drawn again when it changes (checked every minute and when the window gains focus). */
function useAujourdhui(): string {
  const [jour, setJour] = useState(() => jourLocal(new Date()));
  useEffect(() => {
    const verifier = () => setJour(jourLocal(new Date()));
    const minuterie = window.setInterval(verifier, 60_000);
    window.addEventListener('focus', verifier);
    return () => {
      window.clearInterval(minuterie);
      window.removeEventListener('focus', verifier);
    };
  }, []);
  return jour;
}

export default function EcranCalendrier({ ctx }: { ctx: ContexteOnglet }) {
  useLangue();
  const { profil, setProfil, journal, setOnglet } = ctx;
  const reg = typeof profil.regimeSocial === 'string' ? profil.regimeSocial : null;
  const auj = useAujourdhui();
  const [options, setOptions] = useState<string | null>(null);
  const [expl, setExpl] = useState<string | null>(null);
  const [form, setForm] = useState<FormulaireRdv | null>(null);
  const [edite, setEdite] = useState<string | null>(null);
  const [loinOuvert, setLoinOuvert] = useState(false);
  const [histoOuvert, setHistoOuvert] = useState(false);
  const [histoConfirme, setHistoConfirme] = useState<string | null>(null);
  const zone = useRef<HTMLDivElement>(null);

  // Clean-up when the screen opens: done items older than 60 days.
  useEffect(() => {
    const maintenant = Date.now();
    // the dossier is changed (and saved) only when something is old enough
    if (nettoyer(profil, maintenant)) setProfil((p) => nettoyer(p, maintenant) ?? p);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const cal = useMemo(() => construireCalendrier(profil, journal, auj), [profil, journal, auj]);
  const histo = useMemo(() => historique(profil), [profil]);

  const ouvrirOrganisme = (type: string | undefined) => {
    if (type) {
      setProfil((p) => avecOrganisme(p, type));
      try {
        sessionStorage.setItem(CLE_ORG_CIBLE, type);
      } catch {
        /* the profile simply opens at its top */
      }
    }
    setOnglet('profil');
  };

  const fait = (el: Element) => setProfil((p) => marquerFait(p, el, Date.now()));

  const supprimer = async (id: string) => {
    if (await demanderConfirmation(t('cal.supprimerQ'), { ok: t('commun.oui'), annuler: t('commun.non') })) setProfil((p) => supprimerRdv(p, id));
  };

  const retirer = async (el: Element) => {
    if (el.rdv) return supprimer(el.id);
    if (el.dateOrg) return setProfil((p) => retirerDateOrg(p, el.dateOrg!));
    setProfil((p) => ecarter(p, el.id));
  };

  const legende = [...new Set(cal.origines.map((o) => ORIGINES[o].cle))];

  const carte = (el: Element) => {
    const o = ORIGINES[el.origine];
    const d = joursRestants(el.date!, auj);
    const puce = el.origine === 'organisme' || (el.origine === 'officiel' && el.fiche) ? el.orgNom || t(o.cle) : t(o.cle);
    const ouvert = options === el.id;
    const idTitre = 'cal-t-' + el.id;
    return (
      <li key={el.id} className="cal-item" style={{ borderLeftColor: o.couleur }} aria-labelledby={idTitre}>
        <div className="cal-item-tete">
          <span className="cal-puce" style={{ background: o.fond, color: o.texte }}>
            <span aria-hidden="true">{el.fiche?.icone ?? o.icone}</span> {puce}
          </span>
          <span className="cal-date">
            {dateLongue(el.date!)}
            {el.rdv?.heure ? ' · ' + el.rdv.heure : ''}
          </span>
          {el.modifiee && <span className="cal-puce cal-puce-grise">{t('cal.dateModifiee')}</span>}
          {el.rdv?.aConfirmer && <span className="cal-puce cal-puce-grise">{t('cal.aConfirmer')}</span>}
          <span className="cal-badge" style={{ background: d < 0 ? '#c0392b' : o.texte }}>
            {d < 0 ? t('cal.enRetard') : d === 0 ? t('cal.aujourdhui') : t('cal.dansJours', { n: d })}
          </span>
          <button type="button" className="cal-plus" aria-expanded={ouvert} aria-label={t('cal.plusOptions')} title={t('cal.plusOptions')} onClick={() => setOptions(ouvert ? null : el.id)}>
            ⋯
          </button>
        </div>
        <h4 id={idTitre} className="cal-titre">{el.titre}</h4>
        {el.info && <p className="cal-info">{el.info}</p>}
        {el.rdv && <DetailsRdv rdv={el.rdv} />}
        <div className="cal-actions">
          {el.origine === 'versement' && (
            <>
              <button type="button" className="btn subtle" onClick={() => fait(el)}>{t('cal.marquerRecu')}</button>
              <button type="button" className="btn subtle" onClick={() => setOnglet('profil')}>{t('cal.modifierOrganisme')}</button>
            </>
          )}
          {(el.origine === 'officiel' || el.origine === 'organisme') && (
            <>
              {el.expl && (
                <button type="button" className="btn subtle" aria-expanded={expl === el.id} onClick={() => setExpl(expl === el.id ? null : el.id)}>
                  {expl === el.id ? t('cal.masquerExpl') : t('cal.comprendreDemarche')}
                </button>
              )}
              {el.lien && (
                <a className="btn subtle" href={el.lien} target="_blank" rel="noopener noreferrer">
                  {(el.libelleLien ?? '').replace(/\s*↗$/, '') + ' ↗'}
                </a>
              )}
              <button type="button" className="btn subtle" onClick={() => fait(el)}>{t('cal.fait')}</button>
            </>
          )}
        </div>
        {expl === el.id && el.expl && <p className="cal-expl">{el.expl}</p>}
        {ouvert && options_(el)}
        {el.date! < auj && aRelancer(el.date!, auj) && (
          <div className="cal-relance" role="group" aria-label={t('cal.relanceTitre')}>
            <strong>{t('cal.relanceTitre')}</strong>
            <p>{t('cal.relanceTexte')}</p>
            <button type="button" className="btn subtle" onClick={() => fait(el)}>{t('cal.relanceFait')}</button>
            <button type="button" className="btn subtle" onClick={() => void retirer(el)}>{t('cal.relanceRetirer')}</button>
          </div>
        )}
      </li>
    );
  };

  function options_(el: Element) {
    const cle = cleFait(el.id, el.date!);
    const estFait = !!profil.echeances?.[cle]?.fait;
    return (
      <div className="cal-options">
        <button type="button" className="btn subtle" onClick={() => setProfil((p) => (estFait ? marquerNonFait(p, cle) : marquerFait(p, el, Date.now())))}>
          {estFait ? t('cal.marquerNonFait') : t('cal.marquerFait')}
        </button>
        {el.origine === 'officiel' && el.fiche?.type && (
          <AjoutDateOrg
            fiche={el.fiche}
            ajouter={(libelle, date, rec) => {
              setProfil((p) => ajouterDateOrg(p, el.fiche!, libelle, date, rec, Date.now()));
              setOptions(null);
            }}
          />
        )}
        {el.modifiee && (
          <button type="button" className="btn subtle" onClick={() => setProfil((p) => retablirDate(p, el.id))}>{t('cal.retablirDate')}</button>
        )}
        {el.dateOrg && (
          <button type="button" className="btn subtle" onClick={() => setProfil((p) => retirerDateOrg(p, el.dateOrg!))}>{t('cal.retirerDateOrg')}</button>
        )}
        {el.rdv && (
          <>
            <button
              type="button"
              className="btn subtle"
              onClick={() => {
                setForm(formulaireDe(el.rdv!));
                setEdite(el.id);
                setOptions(null);
              }}
            >
              {t('cal.modifierRdv')}
            </button>
            <button type="button" className="btn subtle" onClick={() => void supprimer(el.id)}>{t('cal.supprimerRdv')}</button>
          </>
        )}
      </div>
    );
  }

  const champ = (cle: keyof FormulaireRdv, ph: string, type = 'text') => (
    <input
      type={type}
      aria-label={ph}
      placeholder={ph}
      value={form![cle]}
      onChange={(e) => setForm({ ...form!, [cle]: e.target.value })}
      onBlur={cle === 'titre' ? () => setForm((f) => (f ? { ...f, titre: titreNet(f.titre) } : f)) : undefined}
    />
  );

  const formVide = form !== null && edite === null && JSON.stringify(form) === JSON.stringify(FORMULAIRE_VIDE);

  return (
    <div className="cal-ecran" ref={zone} onClickCapture={(e) => garderFocus(zone.current, e.target, 'li')}>
      {cal.pause && (
        <div className="banner warn cal-pause" role="status">
          <strong>{t('cal.pauseTitre')}</strong>
          <p>{tRegime(reg, 'cal.pauseTexte')}</p>
        </div>
      )}

      <div className="cal-rdv">
        <button
          type="button"
          className="btn"
          aria-expanded={form !== null}
          onClick={() => {
            if (formVide) setForm(null);
            else {
              setForm({ ...FORMULAIRE_VIDE });
              setEdite(null);
            }
          }}
        >
          {formVide ? t('cal.fermer') : t('cal.ajouterRdv')}
        </button>
        {form && (
          <form
            className="card cal-form"
            onSubmit={(e) => {
              e.preventDefault();
              if (!rdvValide(form)) return;
              const f = { ...form, titre: titreNet(form.titre) };
              setProfil((p) => enregistrerRdv(p, f, edite, Date.now()));
              setForm(null);
              setEdite(null);
            }}
          >
            {champ('titre', t('cal.phIntitule'))}
            {champ('date', t('prof2.datesQuand'), 'date')}
            {champ('heure', t('cal.heure'), 'time')}
            {champ('lieu', t('cal.phLieu'))}
            {champ('tel', t('cal.phTel'), 'tel')}
            {champ('email', t('cal.phEmail'), 'email')}
            <textarea aria-label={t('cal.phNote')} placeholder={t('cal.phNote')} value={form.note} onChange={(e) => setForm({ ...form, note: e.target.value })} />
            <label className="cal-rep">
              {t('cal.repetition')}{' '}
              <select value={form.recurrence} title={t('cal.recurrentTip')} onChange={(e) => setForm({ ...form, recurrence: e.target.value as Recurrence })}>
                {RECURRENCES.map((r) => (
                  <option key={r} value={r}>{t('cal.rec_' + r)}</option>
                ))}
              </select>
            </label>
            <p className="hint">{t('cal.recurrentTip')}</p>
            <div className="cal-actions">
              <button type="submit" className="btn" disabled={!rdvValide(form)}>{edite ? t('cal.enregistrerModifs') : t('cal.ajouterLeRdv')}</button>
              {edite && (
                <button type="button" className="btn subtle" onClick={() => { setForm(null); setEdite(null); }}>{t('cal.fermer')}</button>
              )}
            </div>
          </form>
        )}
      </div>

      {legende.length > 1 && (
        <ul className="cal-legende">
          {cal.origines
            .filter((o, i) => cal.origines.findIndex((x) => ORIGINES[x].cle === ORIGINES[o].cle) === i)
            .map((o) => (
              <li key={o}>
                <span className="cal-carre" style={{ background: ORIGINES[o].couleur }} aria-hidden="true" /> {t(ORIGINES[o].cle)}
              </li>
            ))}
        </ul>
      )}

      {cal.retard.length > 0 && (
        <section className="cal-section" aria-labelledby="cal-retard">
          <h3 id="cal-retard" className="titre-section">
            {t('cal.retardTitre')} ({cal.retard.length})
          </h3>
          <p className="sous-titre">{t('cal.retardIntro')}</p>
          <ul className="cal-liste">{cal.retard.map(carte)}</ul>
        </section>
      )}

      <section className="cal-section" aria-labelledby="cal-arrive">
        <h3 id="cal-arrive" className="titre-section">{t('cal.ceQuiArrive')}</h3>
        {cal.proches.length + cal.loin.length === 0 ? (
          <div className="cal-vide">
            <strong>{t('cal.rienAVenir')}</strong>
            <p>{t('cal.rienAVenirSous')}</p>
          </div>
        ) : (
          <>
            <ul className="cal-liste">{cal.proches.map(carte)}</ul>
            {cal.loin.length > 0 && (
              <>
                <button type="button" className="btn subtle" aria-expanded={loinOuvert} onClick={() => setLoinOuvert(!loinOuvert)}>
                  {loinOuvert ? t('cal.replierLoin') : t('cal.voirLoin', { n: cal.loin.length })}
                </button>
                {loinOuvert && <ul className="cal-liste">{cal.loin.map(carte)}</ul>}
              </>
            )}
          </>
        )}
      </section>

      {(cal.sansDate.length > 0 || cal.ecartes.length > 0) && (
        <section className="cal-section" aria-labelledby="cal-sansdate">
          <h3 id="cal-sansdate" className="titre-section">{t('cal.aRenseignerTitre')}</h3>
          <p className="sous-titre">{t('cal.aRenseignerIntro')}</p>
          <ul className="cal-liste">
            {cal.sansDate.map((el) => (
              <li key={el.id} className="cal-item cal-sansdate" style={{ borderLeftColor: ORIGINES.officiel.couleur }}>
                <div className="cal-item-tete">
                  <button type="button" className="cal-puce cal-puce-bouton" style={{ background: ORIGINES.officiel.fond, color: ORIGINES.officiel.texte }} title={t('cal.voirFicheOrg')} onClick={() => ouvrirOrganisme(el.fiche?.type)}>
                    <span aria-hidden="true">{el.fiche?.icone}</span> {el.orgNom}
                  </button>
                  <span className="cal-puce cal-puce-grise">{t('cal.dateInconnue')}</span>
                </div>
                <h4 className="cal-titre">{el.titre}</h4>
                <p className="cal-info">{el.info}</p>
                <div className="cal-actions">
                  {el.lien && (
                    <a className="btn subtle" href={el.lien} target="_blank" rel="noopener noreferrer">
                      {(el.libelleLien ?? '').replace(/\s*↗$/, '') + ' ↗'}
                    </a>
                  )}
                  <button type="button" className="btn subtle" onClick={() => ouvrirOrganisme(el.fiche?.type)}>{t('cal.jIndiqueMaDate')}</button>
                  <button type="button" className="btn subtle" onClick={() => setProfil((p) => ecarter(p, el.id))}>{t('cal.pasMonCas')}</button>
                </div>
              </li>
            ))}
          </ul>
          {cal.ecartes.length > 0 && (
            <button
              type="button"
              className="btn subtle cal-restaurer"
              title={t('cal.ecarteesTitre') + ' : ' + cal.ecartes.map((e) => e.titre).join(' · ')}
              onClick={() => setProfil((p) => toutRemettre(p, cal.ecartes.map((e) => e.id)))}
            >
              <span aria-hidden="true">♻</span> {t('cal.ecarteesRestaurer')} ({cal.ecartes.length})
            </button>
          )}
        </section>
      )}

      <section className="cal-section" aria-labelledby="cal-demarches">
        <h3 id="cal-demarches" className="titre-section">{t('cal.demarchesTitre')}</h3>
        <p className="sous-titre">{t('cal.demarchesIntro')}</p>
        <ul className="cal-liste">
          {cal.demarches.map((el) => (
            <li key={el.id} className="cal-item" style={{ borderLeftColor: ORIGINES.officiel.couleur }}>
              <span className="cal-puce" style={{ background: ORIGINES.officiel.fond, color: ORIGINES.officiel.texte }}>
                <span aria-hidden="true">{el.fiche?.icone}</span> {el.orgNom}
              </span>
              <h4 className="cal-titre">{el.titre}</h4>
              <p className="cal-info">{el.info}</p>
              {el.lien && (
                <a className="btn subtle" href={el.lien} target="_blank" rel="noopener noreferrer">
                  {(el.libelleLien ?? '').replace(/\s*↗$/, '') + ' ↗'}
                </a>
              )}
            </li>
          ))}
        </ul>
      </section>

      {histo.length > 0 && (
        <section className="cal-section" aria-labelledby="cal-histo">
          <h3 id="cal-histo" className="titre-section">
            <button type="button" className="cal-replier" aria-expanded={histoOuvert} onClick={() => setHistoOuvert(!histoOuvert)}>
              {histoOuvert ? '▾' : '▸'} {t('cal.historique')} ({histo.length})
            </button>
          </h3>
          {histoOuvert && (
            <>
              <p className="sous-titre">{t('cal.histoIntro')}</p>
              <ul className="cal-histo">
                {histo.map((h) => (
                  <li key={h.cle}>
                    <s>{h.titre}</s> <span className="cal-date">{h.date ? dateLongue(h.date) : ''}</span>{' '}
                    <span className="hint">{t('cal.faitLe')} {h.faitLe ? dateDuJour(h.faitLe) : ''}</span>
                    {histoConfirme === h.cle ? (
                      <span role="group" aria-label={t('cal.supprimerQ')}>
                        {' '}{t('cal.supprimerQ')}{' '}
                        <button type="button" className="btn subtle" onClick={() => { setProfil((p) => supprimerDefinitivement(p, h.cle)); setHistoConfirme(null); }}>{t('commun.oui')}</button>
                        <button type="button" className="btn subtle" onClick={() => setHistoConfirme(null)}>{t('commun.non')}</button>
                      </span>
                    ) : (
                      <>
                        <button type="button" className="btn subtle" title={t('cal.remettreListe')} onClick={() => setProfil((p) => retablir(p, h.cle))}>{t('cal.retablir')}</button>
                        <button type="button" className="cal-corbeille" title={t('cal.supprimerDef')} aria-label={t('cal.supprimerDef')} onClick={() => setHistoConfirme(h.cle)}>🗑</button>
                      </>
                    )}
                  </li>
                ))}
              </ul>
            </>
          )}
        </section>
      )}

      <p className="note-info cal-note">{tRegime(reg, 'cal.datesIndicatives')}</p>
    </div>
  );
}

function DetailsRdv({ rdv }: { rdv: Record<string, any> }) {
  const lieu = typeof rdv.lieu === 'string' ? rdv.lieu.trim() : '';
  const tel = typeof rdv.tel === 'string' ? rdv.tel.trim() : '';
  const email = typeof rdv.email === 'string' ? rdv.email.trim() : '';
  if (!lieu && !tel && !email) return null;
  return (
    <div className="cal-rdv-details">
      {lieu && <p>{lieu}</p>}
      {tel && <a href={'tel:' + tel.replace(/\s+/g, '')}>{t('cal.appeler')}</a>}
      {email && <a href={'mailto:' + email}>{t('cal.ecrire')}</a>}
      {lieu && (
        <span>
          {t('cal.yAller')}
          {SITES.cartes.map((c) => (
            <Fragment key={c.adresse}>
              {' '}
              <a href={c.adresse + encodeURIComponent(lieu)} target="_blank" rel="noopener noreferrer">{c.libelle}</a>
            </Fragment>
          ))}
        </span>
      )}
    </div>
  );
}

function AjoutDateOrg({ fiche, ajouter }: { fiche: Fiche; ajouter: (libelle: string, date: string, rec: Recurrence) => void }) {
  const [libelle, setLibelle] = useState('');
  const [date, setDate] = useState('');
  const [rec, setRec] = useState<Recurrence>('aucune');
  const ok = jourReel(date);
  return (
    <fieldset className="cal-ajout-org">
      <legend>{t('cal.ajouterDateOrg', { org: fiche.nom })}</legend>
      <input aria-label={t('prof2.datesLibelle')} placeholder={t('prof2.datesPh')} value={libelle} onChange={(e) => setLibelle(e.target.value)} />
      <ChampDate aria-label={t('prof2.datesQuand')} value={date} onChange={(e) => setDate(e.target.value)} />
      <select aria-label={t('cal.repetition')} value={rec} onChange={(e) => setRec(e.target.value as Recurrence)}>
        {RECURRENCES.map((r) => (
          <option key={r} value={r}>{t('cal.rec_' + r)}</option>
        ))}
      </select>
      <button
        type="button"
        className="btn subtle"
        disabled={!ok}
        onClick={() => {
          ajouter(libelle, date, rec);
        }}
      >
        {t('prof2.datesAjouter')}
      </button>
    </fieldset>
  );
}
