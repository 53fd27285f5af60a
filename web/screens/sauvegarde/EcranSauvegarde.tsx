// Save screen, under the profile tab: copies of the dossier, loading a dossier
// from a file (and deciding where it goes), received shares, putting back the
// version replaced by a file, the backup folder with the synchronisation
// panel, and the notice on how the data is protected.
import { useRef, useState, type ReactNode } from 'react';
import { traduire, useLangue } from '../../i18n';
import { estBureau, migrerCoffreParId } from '../../bridge';
import { afficherMessage } from '../../shell/dialogues';
import { usePiegeCarte } from '../../shell/dialogues/focus';
import { useEchap, versionApp } from '../../shell/kit';
import { lireAvant, libelleCoffre, nomDossierCoffre, resumeDossier } from '../../store';
import { verifierFormatDossier as verifierSchema } from '../../model';
import {
  dossierPartageRecu,
  exporterDossierJson,
  importerDossierComplet,
  listeRenommes,
  messagePiecesBibliotheque,
  regleDossierPro,
  restaurerPiecesCoffre,
  verifierFormatDossier,
  type DocumentArchive,
  type DossierImporte,
} from '../../formats';
import { lireTexteFichier } from '../../formats/appuis';
import { choisirDossierSauvegarde, dossierSauvegarde, nomTrahitLogiciel, sauvegarderTout } from '../../backup';
import { PanneauSynchro, type ChargeurComplet } from './PanneauSynchro';
import { SchemaProtection } from './SchemaProtection';
import { casChargement, dateDuFichier, estRegressionFichier, messageEchecComplet, type CasChargement } from './chargement';
import { dateHeureCourte } from './dates';
import { useRetourFocus } from '../../shell/app/retourFocus';
import type { ContexteOnglet } from '../cadre/contexte';
import type { DossierApp } from '../../shell/app/types';
import './sauvegarde.css';

/* eslint-disable @typescript-eslint/no-explicit-any */
type T = (cle: string, v?: Record<string, string | number>) => string;

interface Chargement {
  dossier: DossierApp;
  cas: CasChargement;
  cible: DossierApp | null;
  date: number | null;
  documents: DocumentArchive[];
  lecture: Partial<DossierImporte> | null;
}

interface PartageEnAttente {
  fichier: Record<string, any>;
}

function Modale({ titre, onClose, children, large = 460 }: { titre: string; onClose: () => void; children: ReactNode; large?: number }) {
  const carte = useRef<HTMLDivElement>(null);
  useEchap(onClose);
  useRetourFocus();
  usePiegeCarte(carte);
  return (
    <div className="overlay sav-voile" onMouseDown={(e) => e.target === e.currentTarget && onClose()}>
      <div ref={carte} className="sav-modale" style={{ maxWidth: large }} role="dialog" aria-modal="true" aria-labelledby="sav-modale-titre">
        <h2 id="sav-modale-titre" tabIndex={-1}>
          {titre}
        </h2>
        {children}
      </div>
    </div>
  );
}

function ResumeColonne({ titre, d, t, vert, avecDocs = true }: { titre: string; d: DossierApp; t: T; vert?: boolean; avecDocs?: boolean }) {
  const r = resumeDossier(d as never);
  const date = dateHeureCourte(r.dateModif);
  return (
    <div className={'sav-colonne' + (vert ? ' vert' : '')}>
      <div className="sav-col-titre">{titre}</div>
      <div>
        {r.nb} {t(r.nb > 1 ? 'sav.saisies' : 'sav.saisie')} · {r.periode}
      </div>
      {avecDocs && (
        <div>
          {r.nbDocs} {t(r.nbDocs > 1 ? 'sav.documents' : 'sav.document')}
          {date && <> · {t('sav.modifieLe', { date })}</>}
        </div>
      )}
    </div>
  );
}

function BoutonChoix({ titre, sous, onClick, classe = 'btn', role }: { titre: string; sous?: string; onClick: () => void; classe?: string; role?: string }) {
  return (
    <button type="button" className={classe + ' sav-choix'} data-role={role} onClick={onClick}>
      <strong>{titre}</strong>
      {sous && <span>{sous}</span>}
    </button>
  );
}

/** The decision window of a loaded file. */
function FenetreDecision({
  c,
  ouvert,
  t,
  agir,
  onClose,
}: {
  c: Chargement;
  ouvert: DossierApp;
  t: T;
  agir: (action: 'remplacer' | 'ajouter' | 'majAutre') => void;
  onClose: () => void;
}) {
  const [quandMeme, setQuandMeme] = useState(false);
  const [effacer, setEffacer] = useState(false);
  const cible = c.cible;
  const regression = c.cas !== 'nouveau' && !!cible && estRegressionFichier(c.dossier, cible, c.date);
  const libelleCible = String(cible?.libelle ?? '').trim();
  const actionMaj = c.cas === 'ouvert' ? 'remplacer' : 'majAutre';
  const actuel = cible ? dateHeureCourte(cible.dateModif) : '';
  const titre =
    c.cas === 'ouvert' ? t('sav.ouvertTitre') : c.cas === 'autre' ? t('sav.autreTitre', { libelle: libelleCible || 'sans nom' }) : t('sav.nouveauTitre');

  return (
    <Modale titre={titre} onClose={onClose}>
      {regression && (
        <div className="sav-alerte" role="alert">
          ⚠️ <strong>{t('sav.regressionT')}</strong> {t('sav.regressionP')}
          {actuel && (
            <p>
              {t('sav.regressionDates', {
                actuel,
                fichier: dateHeureCourte(c.dossier.dateModif) || t('sav.dateInconnue'),
              })}
            </p>
          )}
        </div>
      )}
      <p>{c.cas === 'ouvert' ? t('sav.ouvertP') : c.cas === 'autre' ? t('sav.autreP') : t('sav.nouveauP')}</p>
      <div className="sav-colonnes">
        {c.cas === 'nouveau' ? (
          <ResumeColonne titre={t('sav.colVosDonnees')} d={ouvert} t={t} avecDocs={false} />
        ) : (
          <ResumeColonne titre={t(c.cas === 'ouvert' ? 'sav.colActuel' : 'sav.colVotre')} d={cible as DossierApp} t={t} vert={regression} />
        )}
        <ResumeColonne titre={t('sav.colFichier')} d={c.dossier} t={t} />
      </div>
      {effacer ? (
        <div className="sav-confirmation">
          <p>
            <strong>{t('sav.effacerTitre')}</strong>
          </p>
          <p>{t('sav.effacerP')}</p>
          <p className="sav-rouge">
            <strong>{t('sav.effacerPBold')}</strong>
          </p>
          <div className="sav-actions">
            <button type="button" className="btn danger" data-role="oui-remplacer" onClick={() => agir('remplacer')}>
              {t('sav.ouiRemplacer')}
            </button>
            <button type="button" className="btn ghost" onClick={() => setEffacer(false)}>
              {t('commun.non')}
            </button>
          </div>
        </div>
      ) : (
        <div className="sav-choix-liste">
          {c.cas === 'nouveau' ? (
            <>
              <BoutonChoix titre={t('sav.garderDeux')} sous={t('sav.garderDeuxSous')} onClick={() => agir('ajouter')} role="garder-deux" />
              <BoutonChoix classe="btn ghost" titre={t('sav.remplacer')} sous={t('sav.remplacerSous')} onClick={() => setEffacer(true)} role="remplacer" />
            </>
          ) : regression ? (
            <>
              <BoutonChoix titre={t('sav.garderDeux')} sous={t('sav.garderDeuxSous')} onClick={() => agir('ajouter')} role="garder-deux" />
              {quandMeme ? (
                <button type="button" className="btn danger" data-role="oui-maj-ancienne" onClick={() => agir(actionMaj)}>
                  {t('sav.ouiMajAncienne')}
                </button>
              ) : (
                <BoutonChoix classe="btn ghost" titre={t('sav.majQuandMeme')} sous={t('sav.majQuandMemeSous')} onClick={() => setQuandMeme(true)} role="maj-quand-meme" />
              )}
            </>
          ) : c.cas === 'ouvert' ? (
            <BoutonChoix titre={t('sav.btnMajCe')} onClick={() => agir('remplacer')} role="maj-ce" />
          ) : (
            <BoutonChoix titre={t('sav.btnOuvrirMaj', { libelle: libelleCible || 'ce dossier' })} onClick={() => agir('majAutre')} role="ouvrir-maj" />
          )}
        </div>
      )}
      <div className="sav-actions">
        <button type="button" className="btn ghost" onClick={onClose}>
          {t('commun.annuler')}
        </button>
      </div>
    </Modale>
  );
}

function FenetrePartage({ p, t, ajouter, onClose }: { p: PartageEnAttente; t: T; ajouter: () => void; onClose: () => void }) {
  const f = p.fichier;
  const titulaire = String(f.titulaireLibelle ?? '').trim();
  const role = String(f.role ?? '');
  const roleNom = traduire(`roles.${role}`, role);
  const lecture = dossierPartageRecu(f).lectureSeule;
  return (
    <Modale titre={t('sav.dossierPartageRecu')} onClose={onClose}>
      <p>
        {titulaire ? (
          <>
            {t('recu.prefixeRecevezNom')}
            <strong>{titulaire}</strong>
          </>
        ) : (
          t('recu.recevezSansNom')
        )}
        {t('recu.enTantQue')}
        <strong>{roleNom}</strong>
        {t('recu.suffixeImport', { ls: lecture ? t('recu.lectureSeule') : '' })}
      </p>
      <p className="sav-petit">{t('sav.dossierAjouteraSepare')}</p>
      <div className="sav-actions">
        <button type="button" className="btn" data-role="ajouter-partage" onClick={ajouter}>
          {t('sav.ajouterMesDossiers')}
        </button>
        <button type="button" className="btn ghost" onClick={onClose}>
          {t('commun.annuler')}
        </button>
      </div>
    </Modale>
  );
}

function CarteSauvegardeAuto({ ctx, t }: { ctx: ContexteOnglet; t: T }) {
  const [dossier, setDossier] = useState<string | null>(() => dossierSauvegarde());
  const [enCours, setEnCours] = useState(false);
  const choisir = async () => {
    const c = await choisirDossierSauvegarde();
    if (c) setDossier(c);
  };
  const sauvegarder = async () => {
    if (enCours) return;
    setEnCours(true);
    let texte: string;
    try {
      const r = await sauvegarderTout(ctx.dossiers as never, versionApp);
      if (r.ok) {
        const manquants = r.manquants.reduce((n, m) => n + m.docs.length, 0);
        if (r.echecs.length === 0 && manquants === 0) ctx.operations.onExport();
        texte = t('sav.notifMaj', { n: r.ecrits });
        if (r.echecs.length) texte += t('sav.notifEchecs', { x: r.echecs.length });
        texte += '.';
        if (manquants) texte += '\n\n' + t('sav.notifManquants', { n: manquants });
        if (r.volumineux.length) texte += '\n\n' + t('sav.notifRefuseVolume', { liste: r.volumineux.join(', ') });
      } else texte = r.raison === 'non-configure' ? t('sav.notifChoisir') : t('sav.notifIndispo');
      // A folder chosen again after it went missing is the one to show.
      setDossier(dossierSauvegarde());
    } catch {
      texte = t('sav.notifIndispo');
    }
    setEnCours(false);
    await afficherMessage(texte);
  };
  const arreter = () => {
    dossierSauvegarde(null);
    setDossier(null);
  };
  return (
    <section className="card" aria-labelledby="sav-auto-titre">
      <h3 id="sav-auto-titre" className="titre-section">
        {t('sav.autoTitre')}
      </h3>
      <p>{t('sav.autoIntro')}</p>
      {dossier ? (
        <>
          <p className="sav-chemin">📁 {dossier}</p>
          {nomTrahitLogiciel(dossier) && <p className="banner warn">{t('sav.autoNomTrahit')}</p>}
          <div className="sav-actions">
            <button type="button" className="btn" data-role="sauvegarder" disabled={enCours} onClick={() => void sauvegarder()}>
              {enCours ? t('sav.autoEnreg') : t('sav.autoMaj')}
            </button>
            <button type="button" className="btn ghost" disabled={enCours} onClick={() => void choisir()}>
              {t('sav.autoChanger')}
            </button>
            <button type="button" className="btn ghost" disabled={enCours} onClick={arreter}>
              {t('sav.autoStop')}
            </button>
          </div>
          <PanneauSynchro key={dossier} dossiers={ctx.dossiers} charger={ctx.operations.accueillirListe as ChargeurComplet} />
        </>
      ) : (
        <div className="sav-actions">
          <button type="button" className="btn" data-role="choisir-sauvegarde" onClick={() => void choisir()}>
            {t('sav.autoChoisir')}
          </button>
        </div>
      )}
      <p className="sav-petit">{t('sav.autoNote')}</p>
    </section>
  );
}

export default function EcranSauvegarde({ ctx }: { ctx: ContexteOnglet }) {
  const { t } = useLangue();
  const d = ctx.dossier;
  const [chargement, setChargement] = useState<Chargement | null>(null);
  const [partage, setPartage] = useState<PartageEnAttente | null>(null);
  const [copieSoeur, setCopieSoeur] = useState(false);
  const entreeJson = useRef<HTMLInputElement>(null);
  const entreeZip = useRef<HTMLInputElement>(null);
  const bureau = estBureau();

  if (ctx.partageRecu) return null;

  const fichierTitre = (
    <>
      <h2 className="titre-section sav-mes-donnees">{t('sav.mesDonnees')}</h2>
    </>
  );

  if (d.demo) {
    return (
      <div className="sav-ecran">
        {fichierTitre}
        <section className="card">
          <h3 className="titre-section">{t('sav.titre')}</h3>
          <p>{t('sav.demoNote')}</p>
        </section>
        <SchemaProtection />
      </div>
    );
  }

  const ouvrirDecision = (dossier: DossierApp, date: unknown, documents: DocumentArchive[] = [], lecture: Partial<DossierImporte> | null = null) => {
    const { cas, cible } = casChargement(dossier, d, ctx.dossiers);
    setChargement({ dossier, cas, cible: cible as DossierApp | null, date: dateDuFichier(date), documents, lecture });
  };

  const chargerJson = async (f: File) => {
    let texte: string;
    try {
      texte = await lireTexteFichier(f);
    } catch {
      await afficherMessage(t('sav.errLire'));
      return;
    }
    let v: any;
    try {
      v = JSON.parse(texte);
    } catch {
      await afficherMessage(t('sav.errIllisible'));
      return;
    }
    if (v && typeof v === 'object' && v.type === 'dossier-partage') {
      const s = verifierSchema(v.dossier);
      if (!s.ok) {
        await afficherMessage(s.raison === 'futur' ? t('sav.errFutur') : t('sav.errInvalide'));
        return;
      }
      setPartage({ fichier: v });
      return;
    }
    const r = verifierFormatDossier(v);
    if (!r.ok) {
      const m =
        r.raison === 'futur'
          ? t('sav.errFutur')
          : r.raison === 'partage'
            ? t('sav.errEstPartage')
            : r.raison === 'portefeuille'
              ? t('sav.errEstPortefeuille')
              : t('sav.errInvalide');
      await afficherMessage(m);
      return;
    }
    ouvrirDecision(r.dossier as DossierApp, v?.date);
  };

  const chargerComplet = async (f: File) => {
    let lu: DossierImporte;
    try {
      lu = await importerDossierComplet(f);
    } catch (e) {
      await afficherMessage(messageEchecComplet(f.name, e, t('sav.errCompletIllisible'), traduire('station.errLectureFichier', 'Impossible de lire le fichier.')));
      return;
    }
    const dossier = regleDossierPro(lu.dossier);
    const s = verifierSchema(dossier);
    if (!s.ok) {
      await afficherMessage(s.raison === 'futur' ? t('sav.errFutur') : t('sav.errInvalide'));
      return;
    }
    ouvrirDecision(dossier as DossierApp, lu.manifeste?.date, lu.documents ?? [], lu);
  };

  const choisiFichier = (e: React.ChangeEvent<HTMLInputElement>, lire: (f: File) => Promise<void>) => {
    const f = e.target.files?.[0];
    e.target.value = '';
    if (f) void lire(f);
  };

  const agir = async (action: 'remplacer' | 'ajouter' | 'majAutre') => {
    const c = chargement;
    if (!c) return;
    setChargement(null);
    let cible: DossierApp;
    if (action === 'remplacer') {
      ctx.operations.remplacerDossier(c.dossier);
      cible = d;
    } else if (action === 'majAutre' && c.cible?.id) {
      ctx.operations.ouvrirMettreAJour(String(c.cible.id), c.dossier);
      cible = c.cible;
    } else cible = ctx.operations.ajouterDossier(c.dossier);
    const piecesLib = messagePiecesBibliotheque(c.lecture as never);
    if (c.documents.length > 0) {
      let r = { ok: 0, echecs: [] as string[], renommes: [] as { avant: string; apres: string }[] };
      try {
        await migrerCoffreParId(String(cible.id ?? ''), nomDossierCoffre(cible), libelleCoffre(cible));
        r = await restaurerPiecesCoffre(nomDossierCoffre(cible), c.documents);
      } catch {
        r = { ok: 0, echecs: c.documents.map((x) => x.nom), renommes: [] };
      }
      let m = t('sav.notifCompletCharge', { n: r.ok });
      if (r.echecs.length) m += t('sav.notifEchecs', { x: r.echecs.length });
      m += '.';
      if (r.renommes.length) {
        const noms = listeRenommes(r.renommes);
        m +=
          '\n\n' +
          (r.renommes.length === 1 ? t('sav.notifRenommesUn', { noms }) : t('sav.notifRenommesPlusieurs', { n: r.renommes.length, noms }));
      }
      await afficherMessage(m + piecesLib);
    } else if (piecesLib) await afficherMessage(t('sav.notifCompletCharge', { n: 0 }) + '.' + piecesLib);
  };

  const ajouterPartage = () => {
    const p = partage;
    setPartage(null);
    if (p) ctx.operations.ajouterDossier(dossierPartageRecu(p.fichier));
  };

  const copieJson = async () => {
    setCopieSoeur(true);
    let r;
    try {
      r = await exporterDossierJson(d as never, versionApp);
    } catch {
      r = { ok: false };
    }
    setCopieSoeur(false);
    if ((r as { annule?: boolean }).annule) return;
    if ((r as { ok?: boolean }).ok) {
      ctx.operations.onExport();
      ctx.notifier(t('sav.soeurOk'));
    } else ctx.notifier(t('sav.echecEnreg'));
  };

  const avant = d.id ? lireAvant(d.id) : null;
  const resumeAvant = avant ? resumeDossier(avant) : null;

  return (
    <div className="sav-ecran">
      {fichierTitre}
      <section className="card" aria-labelledby="sav-titre">
        <h3 id="sav-titre" className="titre-section">
          {t('sav.titre')}
        </h3>
        <p>{t('sav.intro')}</p>
        {bureau ? (
          <p className="sav-petit">{t('sav.restaurerNote')}</p>
        ) : (
          // No native menu in a browser: its "Récupérer…" item is offered here.
          <p className="sav-petit">
            {t('sav.restaurerNoteWeb')}{' '}
            <button type="button" className="btn subtle sm" data-role="ouvrir-versions" onClick={() => ctx.ouvrirModale('versions')}>
              {t('sav.btnVersions')}
            </button>
          </p>
        )}
        <div className="sav-actions">
          <button type="button" className="btn" data-role="enregistrer-copie" onClick={() => ctx.ouvrirModale('copie')}>
            {t('sav.btnEnregistrer')}
          </button>
          <button type="button" className="btn ghost" onClick={() => entreeJson.current?.click()}>
            {t('sav.btnCharger')}
          </button>
          <button type="button" className="btn ghost" onClick={() => entreeZip.current?.click()}>
            {t('sav.btnChargerComplet')}
          </button>
        </div>
        <input
          ref={entreeJson}
          type="file"
          hidden
          accept=".json,application/json"
          data-role="sav-charger-json"
          aria-label={t('sav.btnCharger')}
          onChange={(e) => choisiFichier(e, chargerJson)}
        />
        <input
          ref={entreeZip}
          type="file"
          hidden
          accept=".zip,application/zip"
          data-role="sav-charger-complet"
          aria-label={t('sav.btnChargerComplet')}
          onChange={(e) => choisiFichier(e, chargerComplet)}
        />
        <p className="sav-petit">{t('sav.formats')}</p>
        {resumeAvant && (
          <div className="banner info sav-avant" data-role="bandeau-avant">
            <span>
              <strong>{t('sav.remplaceT')}</strong> {t('sav.remplaceAvant')} {resumeAvant.nb}{' '}
              {t(resumeAvant.nb > 1 ? 'sav.saisies' : 'sav.saisie')} · {resumeAvant.periode}.
            </span>
            <button type="button" className="btn ghost sm" data-role="restaurer-avant" onClick={() => ctx.operations.restaurerAvant()}>
              {t('sav.btnRestaurer')}
            </button>
          </div>
        )}
        <p className="sav-petit">{t('sav.copieNote')}</p>
      </section>

      <section className="card" aria-labelledby="sav-soeur-titre">
        <h3 id="sav-soeur-titre" className="titre-section">
          {t('sav.soeurTitre')}
        </h3>
        <p>{t('sav.soeurP')}</p>
        <div className="sav-actions">
          <button type="button" className="btn ghost" disabled={copieSoeur} onClick={() => void copieJson()}>
            {t('sav.soeurBtn')}
          </button>
        </div>
      </section>

      <section className="card" aria-labelledby="sav-recevoir-titre">
        <h3 id="sav-recevoir-titre" className="titre-section">
          {t('sav.recevoirTitre')}
        </h3>
        <p>{t('sav.recevoirP')}</p>
        <div className="sav-actions">
          <button type="button" className="btn ghost" onClick={() => entreeJson.current?.click()}>
            {t('sav.btnRecevoir')}
          </button>
        </div>
      </section>

      {bureau ? (
        <CarteSauvegardeAuto ctx={ctx} t={t} />
      ) : (
        <section className="card" aria-labelledby="sav-web-titre" data-role="carte-navigateur">
          <h3 id="sav-web-titre" className="titre-section">
            {t('sav.webTitre')}
          </h3>
          <p>{t('sav.webNote')}</p>
        </section>
      )}

      <SchemaProtection />

      {chargement && (
        <FenetreDecision c={chargement} ouvert={d} t={t} agir={(a) => void agir(a)} onClose={() => setChargement(null)} />
      )}
      {partage && <FenetrePartage p={partage} t={t} ajouter={ajouterPartage} onClose={() => setPartage(null)} />}
    </div>
  );
}

