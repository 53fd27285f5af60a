// The budget screen ("Mon net"): net income month by month over a twelve-month
// window that can be dragged, the chosen month's payments, its spending lines
// (the recurring model, or a frozen snapshot for a past month) and what remains
// to live on. The figures come from the household module; this screen only
// shows them and writes the spending record back.
import { useEffect, useRef, useState, type KeyboardEvent as KE, type PointerEvent as PE } from 'react';
import { moisNoms, useLangue } from '../../i18n';
import {
  calculerResteAVivre,
  CLE_AUTRE,
  formatEuros,
  formatSaisie,
  journalDuFoyer,
  majusculeInitiale,
  nombreFr,
  netsDuMois,
  parseMontant,
} from '../../model';
import { Icone } from '../../shell/icones';
import { JaugeBarre, MenuCentimes } from '../../shell/kit';
import { libelleSource } from '../saisie/FormulairePaiement';
import type { ContexteOnglet } from '../cadre/contexte';
import {
  allerAuMois,
  anneeDe,
  bandesAnnees,
  bornerFin,
  bornesNavigation,
  couleurJauge,
  echelle,
  enregistrerTuiles,
  finApresGlisse,
  hauteurBarre,
  indexEcriture,
  indexMois,
  libelleGrille,
  moisDe,
  moisDecales,
  nouvelIdLigne,
  ordreAffiche,
  partJauge,
  receptionDecalee,
  SEUIL_GLISSE,
  texteValeur,
  tuilesDuMois,
  HAUTEUR_BARRES,
  type Tuile,
} from './budget';
import './budget.css';

/* eslint-disable @typescript-eslint/no-explicit-any */

/** The chosen month of each dossier, kept while the application runs (it survives a change of tab). */
const selections = new Map<string, number>();
const cleSelection = (d: any) => (d && typeof d.id === 'string' && d.id ? d.id : d && typeof d.demoIndex === 'number' ? 'demo:' + d.demoIndex : '');

const VERT = '#0FA47A';
const ROUGE = '#dc2626';

export default function EcranBudget({ ctx }: { ctx: ContexteOnglet }) {
  const { t, langue } = useLangue();
  const noms = moisNoms();
  // French writes a month name inside a sentence in lower case; other languages keep theirs.
  const dansPhrase = (n: string) => (langue === 'fr' ? n.toLowerCase() : n);
  const centimes = ctx.centimes;
  const eur = (m: number) => formatEuros(m, centimes);
  const maintenant = new Date();
  const courant = indexMois(maintenant.getFullYear(), maintenant.getMonth());
  const anneeCourante = maintenant.getFullYear();

  const cleD = cleSelection(ctx.dossier);
  const journal = journalDuFoyer(ctx.dossier);
  const bornes = bornesNavigation(journal, courant);
  const [sel, setSelEtat] = useState(() => {
    const s = selections.get(cleD);
    return typeof s === 'number' ? Math.min(Math.max(s, bornes.min), bornes.max) : courant;
  });
  const [fin, setFin] = useState(() => bornerFin(sel, bornes));
  const [detail, setDetail] = useState(false);
  const [aSupprimer, setASupprimer] = useState<string | null>(null);
  const [brouillon, setBrouillon] = useState<{ sel: number; tuiles: Tuile[] } | null>(null);
  const glisse = useRef<{ x: number; fin: number; bouge: boolean } | null>(null);
  const clicBloque = useRef(false);
  const zone = useRef<HTMLDivElement>(null);
  const focusBarre = useRef(false);

  const choisir = (x: number, finBase = fin) => {
    const r = allerAuMois(x, finBase, bornes);
    selections.set(cleD, r.selection);
    setSelEtat(r.selection);
    setFin(r.fin);
    setASupprimer(null);
  };

  useEffect(() => {
    if (!focusBarre.current) return;
    focusBarre.current = false;
    zone.current?.querySelector<HTMLButtonElement>('button[aria-pressed="true"]')?.focus();
  });

  const selAnnee = anneeDe(sel);
  const selMois = moisDe(sel);
  const rav = calculerResteAVivre(ctx.dossier, selAnnee, selMois);
  const annNet = netsDuMois(journal, selAnnee, selMois).annNet;

  // ------------------------------------------------ chart
  const moisFenetre = Array.from({ length: 12 }, (_, k) => fin - 11 + k);
  const totaux = moisFenetre.map((i) => netsDuMois(journal, anneeDe(i), moisDe(i)).moisNet);
  const ech = echelle(totaux);
  const decales = moisDecales(journal, anneeCourante);
  const bandes = bandesAnnees(fin);

  const largeurZone = () => zone.current?.getBoundingClientRect().width ?? 0;
  const finGlisse = () => {
    if (glisse.current) clicBloque.current = glisse.current.bouge;
    glisse.current = null;
  };
  const surAppui = (e: PE<HTMLDivElement>) => {
    if (e.button !== 0) return;
    clicBloque.current = false;
    glisse.current = { x: e.clientX, fin, bouge: false };
  };
  const surMouvement = (e: PE<HTMLDivElement>) => {
    const g = glisse.current;
    if (!g) return;
    if (e.buttons === 0) {
      finGlisse();
      return;
    }
    const dx = e.clientX - g.x;
    if (!g.bouge && Math.abs(dx) > SEUIL_GLISSE) g.bouge = true;
    if (g.bouge) setFin(finApresGlisse(g.fin, dx, largeurZone(), bornes));
  };
  const clicBarre = (i: number) => {
    if (clicBloque.current) {
      clicBloque.current = false;
      return;
    }
    choisir(i);
  };
  const toucheBarre = (e: KE<HTMLButtonElement>) => {
    const pas: Record<string, number> = { ArrowLeft: -1, ArrowRight: 1, PageUp: -12, PageDown: 12 };
    let cible: number | null = null;
    if (e.key in pas) cible = sel + pas[e.key];
    else if (e.key === 'Home') cible = fin - 11;
    else if (e.key === 'End') cible = fin;
    if (cible === null) return;
    e.preventDefault();
    focusBarre.current = true;
    choisir(cible);
  };
  const nomMois = (i: number) => noms[moisDe(i)] ?? '';
  const enLigne = (i: number) => `${nomMois(i)} ${anneeDe(i)}`;

  // ------------------------------------------------ payments of the month
  const duMois = journal.filter((e) => indexEcriture(e, anneeCourante) === sel) as any[];
  const libelleEcriture = (e: any) =>
    e.sourceKey === CLE_AUTRE ? (typeof e.autreLabel === 'string' && e.autreLabel.trim() ? e.autreLabel : libelleSource(CLE_AUTRE)) : libelleSource(String(e.sourceKey ?? ''));
  const montantEcriture = (e: any) => {
    const net = parseMontant(e.montantNet !== undefined ? e.montantNet : e.net);
    if (Number.isFinite(net) && net > 0) return net;
    const brut = parseMontant(e.montantBrut !== undefined ? e.montantBrut : e.montant);
    return Number.isFinite(brut) ? brut : 0;
  };

  // ------------------------------------------------ spending tiles
  const source = tuilesDuMois(ctx.depenses, selAnnee, selMois, courant);
  const tuiles = ctx.lectureSeule && brouillon && brouillon.sel === sel ? brouillon.tuiles : source.tuiles;
  const ecrire = (nouvelles: Tuile[]) => {
    setBrouillon({ sel, tuiles: nouvelles });
    ctx.setDepenses((dep) => enregistrerTuiles(dep, selAnnee, selMois, source.passe, nouvelles));
  };
  const changer = (id: string, f: (x: Tuile) => Tuile) => ecrire(tuiles.map((x) => (x.id === id ? { ...f(x), stocke: true } : x)));
  const toutesComptees = tuiles.every((x) => x.compte);
  const nomTuile = (x: Tuile) => (x.fixe && x.cle && x.cle !== 'autres' ? t('poste.' + x.cle) : x.libelle === 'Autres' ? t('poste.autres') : x.libelle);

  // ------------------------------------------------ remaining income
  const part = partJauge(rav.ressources, rav.chargesComptees);
  const couleur = couleurJauge(part);

  return (
    <div className="bud">
      <section className="card bud-carte" aria-labelledby="bud-titre-net">
        <div className="bud-entete">
          <div>
            <h2 id="bud-titre-net" className="bud-titre">
              {t('mnb.monNet')}
            </h2>
            <p className="bud-sous">{t('mnb.combienGagne')}</p>
          </div>
          <p className="bud-annee">
            {t('mnb.cetteAnnee')} <strong>{eur(annNet)}</strong>
          </p>
        </div>
        <div className="bud-barre-outils">
          <span className="bud-legende">
            <span className="bud-carre" aria-hidden="true" /> {t('mnb.versementDecale')}
          </span>
          <div className="bud-nav">
            <button type="button" className="btn sm" onClick={() => choisir(sel - 1)} disabled={sel <= bornes.min} title={t('mnb.moisPrecedents')} aria-label={t('mnb.moisPrecedents')}>
              ‹
            </button>
            <button
              type="button"
              className="btn sm"
              onClick={() => {
                selections.set(cleD, courant);
                setSelEtat(courant);
                setFin(bornerFin(courant, bornes));
              }}
              disabled={sel === courant && fin === courant}
            >
              {majusculeInitiale(t('glis.ceMoisCi'))}
            </button>
            <button type="button" className="btn sm" onClick={() => choisir(sel + 1)} disabled={sel >= bornes.max} title={t('mnb.moisSuivants')} aria-label={t('mnb.moisSuivants')}>
              ›
            </button>
          </div>
        </div>
        <div className="bud-graphe">
          <div className="bud-bandes" aria-hidden="true">
            {bandes.map((b) => (
              <span key={b.annee} style={{ gridColumn: `${b.debut + 1} / span ${b.n}` }}>
                {b.annee}
              </span>
            ))}
          </div>
          <div className="bud-aire">
            <div className="bud-grille" aria-hidden="true">
              {ech.lignes.map((v) => (
                <div key={v} className="bud-ligne-grille" style={{ bottom: `${(v / ech.haut) * HAUTEUR_BARRES}px` }}>
                  <span>{libelleGrille(v)}</span>
                </div>
              ))}
            </div>
            <div
              ref={zone}
              className="bud-barres"
              role="group"
              aria-label={t('mnb.netMoisParMois')}
              onPointerDown={surAppui}
              onPointerMove={surMouvement}
              onPointerUp={finGlisse}
              onPointerLeave={finGlisse}
              onPointerCancel={finGlisse}
            >
              {moisFenetre.map((i, k) => {
                const choisi = i === sel;
                const bulle = `${enLigne(i)} : ${eur(totaux[k])}`;
                return (
                  <div key={i} className="bud-colonne">
                    <button
                      type="button"
                      className={'bud-barre' + (choisi ? ' sel' : '')}
                      style={{ height: `${hauteurBarre(totaux[k], ech.haut)}px` }}
                      title={bulle}
                      aria-label={bulle}
                      aria-pressed={choisi}
                      tabIndex={choisi ? 0 : -1}
                      onClick={() => clicBarre(i)}
                      onKeyDown={toucheBarre}
                    >
                      {decales.has(i) && <span className="bud-carre" aria-hidden="true" />}
                    </button>
                    <span className={'bud-mois' + (choisi ? ' sel' : '')} aria-hidden="true">
                      {nomMois(i).slice(0, 3).toLowerCase()}
                    </span>
                  </div>
                );
              })}
            </div>
          </div>
        </div>
        <p className="bud-legende-bas">
          {t('mnb.netMoisParMois')} {t('mnb.cliqueGlisse')}
        </p>
        <p className="bud-note">
          <Icone nom="crayon" taille={16} /> {source.passe ? t('mnb.moisPasse') : t('mnb.moisCourant')}
        </p>
      </section>

      <section className="card bud-carte" aria-labelledby="bud-titre-mois">
        <h2 id="bud-titre-mois" className="bud-titre">
          {t('mnb.netDuMois', { mois: dansPhrase(nomMois(sel)), annee: selAnnee })}
        </h2>
        <p className="bud-sous">{t('mnb.ceQueTouche')}</p>
        <p className="bud-grand" data-testid="bud-ressources">
          {eur(rav.ressources)}
        </p>
        <button type="button" className="bud-bascule" aria-expanded={detail} onClick={() => setDetail((o) => !o)}>
          <span className={'bud-fleche' + (detail ? ' ouverte' : '')} aria-hidden="true">
            ▸
          </span>{' '}
          {t('mnb.detailVersements')}
        </button>
        {detail && (
          <ul className="bud-versements">
            {duMois.length === 0 && (
              <li>
                <em>{t('mnb.aucunVersement')}</em>
              </li>
            )}
            {duMois.map((e, k) => {
              const recu = receptionDecalee(e, anneeCourante);
              return (
                <li key={String(e.id ?? k)}>
                  <span>
                    {libelleEcriture(e)}
                    {recu !== null && (
                      <span className="bud-decale">
                        {' · '}
                        {t('mnb.recuEnPour', { recu: dansPhrase(nomMois(recu)), pour: dansPhrase(nomMois(sel)) })}
                      </span>
                    )}
                  </span>
                  <strong>{eur(montantEcriture(e))}</strong>
                </li>
              );
            })}
          </ul>
        )}
      </section>

      <section className="card bud-carte" aria-labelledby="bud-titre-reste">
        <h2 id="bud-titre-reste" className="bud-titre">
          {t('net.monReste')}
        </h2>
        <p className="bud-sous">{t('mnb.resteIntro')}</p>
        <ul className="bud-tuiles">
          {ordreAffiche(tuiles).map((x) => {
            const nom = nomTuile(x);
            if (aSupprimer === x.id) {
              return (
                <li key={x.id} className="bud-tuile bud-question">
                  <p>{t('mnb.supprimerQ', { x: nom.trim() || t('mnb.cetteCase') })}</p>
                  <div className="bud-question-boutons">
                    <button
                      type="button"
                      className="btn sm danger"
                      onClick={() => {
                        setASupprimer(null);
                        ecrire(tuiles.filter((y) => y.id !== x.id));
                      }}
                    >
                      {t('mnb.supprimer')}
                    </button>
                    <button type="button" className="btn sm" onClick={() => setASupprimer(null)} autoFocus>
                      {t('commun.annuler')}
                    </button>
                  </div>
                </li>
              );
            }
            const editable = !x.fixe || x.cle === 'autres';
            const bulleCoche = x.compte ? t('mnb.exclureDuReste') : t('mnb.compterDansReste');
            return (
              <li key={x.id} className={'bud-tuile' + (x.compte ? '' : ' exclue')} data-ligne={x.id}>
                <input
                  type="checkbox"
                  className="bud-coche"
                  checked={x.compte}
                  title={bulleCoche}
                  aria-label={`${bulleCoche} : ${nom || t('mnb.cetteCase')}`}
                  onChange={(e) => changer(x.id, (y) => ({ ...y, compte: e.target.checked }))}
                />
                <Icone nom={x.cle ? 'budget_' + x.cle : 'budget_autres'} taille={22} />
                {editable ? (
                  <input
                    type="text"
                    className="bud-nom"
                    value={nom}
                    placeholder={t('mnb.nommer')}
                    title={t('mnb.renommerCase')}
                    aria-label={t('mnb.renommerCase')}
                    onChange={(e) => changer(x.id, (y) => ({ ...y, libelle: e.target.value }))}
                    onBlur={(e) => {
                      const v = majusculeInitiale(e.target.value);
                      if (v !== x.libelle) changer(x.id, (y) => ({ ...y, libelle: v }));
                    }}
                    onKeyDown={(e) => {
                      if (e.key === 'Enter') (e.target as HTMLInputElement).blur();
                    }}
                  />
                ) : (
                  <span className="bud-nom fixe">{nom}</span>
                )}
                <span className="bud-montant">
                  <input
                    type="text"
                    inputMode="decimal"
                    value={texteValeur(x.valeur)}
                    aria-label={nom || t('mnb.cetteCase')}
                    onFocus={(e) => e.target.select()}
                    onChange={(e) => changer(x.id, (y) => ({ ...y, valeur: e.target.value }))}
                    onBlur={(e) => {
                      const brut = e.target.value;
                      if (typeof x.valeur === 'number' && brut === texteValeur(x.valeur)) return;
                      const v = brut.trim() === '' ? '' : formatSaisie(brut);
                      if (v !== x.valeur) changer(x.id, (y) => ({ ...y, valeur: v }));
                    }}
                    onKeyDown={(e) => {
                      if (e.key === 'Enter') (e.target as HTMLInputElement).blur();
                    }}
                  />{' '}
                  €
                </span>
                {!x.fixe && (
                  <button type="button" className="bud-croix" title={t('mnb.supprimerCase')} aria-label={t('mnb.supprimerCase')} onClick={() => setASupprimer(x.id)}>
                    ×
                  </button>
                )}
              </li>
            );
          })}
          <li className="bud-tuile bud-ajout">
            <button
              type="button"
              title={t('mnb.ajouterCase')}
              onClick={() => ecrire([...tuiles, { id: nouvelIdLigne(), libelle: '', valeur: '', compte: true, fixe: false, cle: null, stocke: true }])}
            >
              <span aria-hidden="true">+</span> {t('mnb.ajouter')}
            </button>
          </li>
        </ul>
        <div className="bud-actions">
          <button type="button" className="btn sm" onClick={() => ecrire(tuiles.map((x) => ({ ...x, compte: !toutesComptees, stocke: true })))}>
            {toutesComptees ? t('mnb.toutDecocher') : t('mnb.toutCocher')}
          </button>
          <MenuCentimes centimes={centimes} setCentimes={ctx.setCentimes} />
        </div>

        <div className="bud-reste" data-testid="bud-reste">
          <p className="bud-calcul">
            {t('net.revenuNet')} <strong>{eur(rav.ressources)}</strong> − {t('net.charges')} <strong>{eur(rav.chargesComptees)}</strong>
          </p>
          <p className="bud-reste-montant">
            <strong style={{ color: rav.resteAVivre >= 0 ? VERT : ROUGE }}>{eur(rav.resteAVivre)}</strong> {t('net.parMois2')}
          </p>
          <div className="bud-jauge" data-part={Math.round(part)}>
            <JaugeBarre pct={part} color={couleur} />
          </div>
          <p>
            {t('mnb.soitEnviron')} <strong>{formatEuros(rav.parJourParPersonne, centimes)}</strong>{' '}
            {t('mnb.jourFoyer', { n: nombreFr(rav.tailleFoyer, null) })}
          </p>
          {rav.sousPlancherRSA && (
            <p className="bud-bas" role="note">
              <Icone nom="attention" taille={18} /> {t('mnb.moisBas', { x: formatEuros(rav.seuilRSA, centimes) })}
            </p>
          )}
          <p className="bud-indicatif">
            <em>{t('net.repereIndic')}</em>
          </p>
        </div>
      </section>
    </div>
  );
}
