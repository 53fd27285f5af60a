// Home screen "Mes dossiers": one card per person with their status against the
// ceiling and their follow flag, a search and a flag filter, four counters, and
// the actions that bring dossiers in and out of the application.
import { useEffect, useMemo, useRef, useState } from 'react';
import { remplir, traduire, useLangue } from '../../i18n';
import { nomCourt } from '../../boot/marque';
import * as stock from '../../store';
import * as formats from '../../formats';
import { migrerCoffreParId, estBureau } from '../../bridge';
import { afficherMessage } from '../../shell/dialogues';
import { BarreHaut, DossierIllisible, FiltreDrapeau, LimiteErreur, logoMarque, versionApp } from '../../shell/kit';
import { Icone } from '../../shell/icones';
import { lireFichierDossier } from './chargement';
import { messageDossierComplet, messageExportPortefeuille, messageExportTout } from './messages';
import { CarteDossier } from './CarteDossier';
import { PanneauEmplacement } from './PanneauEmplacement';
import { SectionDemos } from './SectionDemos';
import { MentionsLegales } from '../../shell/app/Mentions';
import { calculerCompteurs, compterMarques, filtrerListe, statutDe } from './liste';
import type { Barre, DossierApp } from '../../shell/app/types';
import './accueil.css';

export interface ProprietesAccueil {
  dossiers: DossierApp[];
  illisibles: string[];
  demosVisibles: boolean;
  masque: boolean;
  setMasque: (v: boolean) => void;
  barre: Barre;
  onOpen: (i: number) => void;
  onNew: () => void;
  onDemo: (i: number) => void;
  onToggleDemos: () => void;
  onCharger: (d: unknown) => Promise<DossierApp | false>;
  onImporterPortefeuille: (dossiers: unknown[], ignores: number) => Promise<void> | void;
  onDelete: (i: number) => Promise<void> | void;
}

function texteErreur(e: unknown): string {
  if (e instanceof Error) return e.message;
  return typeof e === 'string' ? e : '';
}

export function EcranAccueil(p: ProprietesAccueil) {
  const { t } = useLangue();
  const [recherche, setRecherche] = useState('');
  const [marques, setMarques] = useState(() => stock.lireMarques());
  const [niveau, setNiveau] = useState(0);
  const [emplacement, setEmplacement] = useState(false);
  const [mentions, setMentions] = useState(false);
  const bureau = estBureau();
  const choixDossier = useRef<HTMLInputElement>(null);
  const choixPortefeuille = useRef<HTMLInputElement>(null);
  const { setMasque } = p;

  useEffect(() => {
    const surTouche = (e: KeyboardEvent) => {
      if (e.key === 'Escape') setMasque(true);
    };
    window.addEventListener('keydown', surTouche);
    return () => window.removeEventListener('keydown', surTouche);
  }, [setMasque]);

  const reels = p.dossiers.filter((d) => d && !d.demo);
  const nbDemos = p.dossiers.length - reels.length;
  const compteurs = useMemo(() => calculerCompteurs(p.dossiers), [p.dossiers]);
  const liste = useMemo(
    () => filtrerListe(p.dossiers, recherche, niveau, marques),
    [p.dossiers, recherche, niveau, marques],
  );
  const nbFiltre = useMemo(() => compterMarques(p.dossiers, marques, niveau), [p.dossiers, marques, niveau]);
  // read at each render: `t` stays the same function when the language or its texts change
  const motsDrapeau: Record<string, string> = {};
  for (const k of ['poser', 'suivre', 'urgent', 'versUrgent', 'versInactif', 'versRien', 'inactif', 'depuis', 'aujourdhui', 'filtreTous', 'filtreSuivre', 'filtreUrgent', 'filtreInactif', 'filtreTitre'])
    motsDrapeau[k] = t(`drapeau.${k}`);

  async function charger(f: File) {
    const r = await lireFichierDossier(f, {
      marque: nomCourt,
      verifierFormatDossier: formats.verifierFormatDossier,
      ressembleZip: formats.ressembleZip,
      importerDossierComplet: formats.importerDossierComplet as never,
    });
    if (!r.ok) {
      await afficherMessage(r.message);
      return;
    }
    const stocke = await p.onCharger(r.dossier);
    if (!r.complet || stocke === false) return;
    const cible = (stocke || r.dossier) as DossierApp;
    try {
      await migrerCoffreParId(String(cible.id ?? ''), stock.nomDossierCoffre(cible), stock.libelleCoffre(cible));
    } catch {
      /* the vault keeps its former name */
    }
    let rest = { ok: 0, echecs: [] as string[], renommes: [] as { avant: string; apres: string }[] };
    try {
      rest = await formats.restaurerPiecesCoffre(stock.nomDossierCoffre(cible), (r.complet.documents ?? []) as never);
    } catch {
      rest = { ok: 0, echecs: (r.complet.documents ?? []).map((d) => d.nom), renommes: [] };
    }
    await afficherMessage(
      messageDossierComplet(rest, formats.listeRenommes, formats.messagePiecesBibliotheque(r.complet as never)),
    );
  }

  async function importer(f: File) {
    let lu: { dossiers: unknown[]; ignores: number };
    try {
      lu = await formats.importerPortefeuille(f);
    } catch (e) {
      await afficherMessage(texteErreur(e) || 'Import impossible.');
      return;
    }
    await p.onImporterPortefeuille(lu.dossiers, lu.ignores);
  }

  async function exporter() {
    if (reels.length === 0) {
      await afficherMessage('Aucun dossier à exporter : votre bac est vide.');
      return;
    }
    const r = await formats.exporterPortefeuille(reels as never, versionApp);
    const m = messageExportPortefeuille(r as never);
    if (m) await afficherMessage(m);
  }

  async function exporterTout() {
    let r;
    try {
      r = await formats.exporterTout(p.dossiers as never, versionApp);
    } catch {
      r = { ok: false as const };
    }
    const m = messageExportTout(r as never, (c, fr, v) => remplir(traduire(c, fr, v), v));
    if (m) await afficherMessage(m);
  }

  const choisi = (e: React.ChangeEvent<HTMLInputElement>, action: (f: File) => Promise<void>) => {
    const f = e.target.files?.[0];
    e.target.value = '';
    if (f) void action(f);
  };

  return (
    <div className="accueil">
      <BarreHaut barre={p.barre} />
      <main className="accueil-corps" id="contenu">
        <div className="accueil-entete">
          <h1>{t('accueil.mesDossiers')}</h1>
          <p className="accueil-sous">
            {t(reels.length > 1 ? 'accueil.sousMulti' : 'accueil.sousMultiUn', { n: reels.length })}
          </p>
        </div>

        <div className="accueil-actions">
          <button
            type="button"
            className={'btn accueil-prive' + (p.masque ? ' ambre' : '')}
            title="Masque les noms (touche Échap aussi). Reste actif toute la session."
            onClick={() => p.setMasque(!p.masque)}
            aria-pressed={p.masque}
          >
            <Icone nom={p.masque ? 'oeil' : 'verrou'} taille={16} /> {t(p.masque ? 'accueil.afficherNoms' : 'accueil.protegerVie')}
          </button>
          <span className="accueil-espace" />
          <button
            type="button"
            className="btn"
            onClick={() => void exporter()}
            title="Enregistre tous vos dossiers dans UN seul fichier — les données seules, SANS les documents. Pour tout garder, documents compris, utilisez « Exporter tout (complets) »."
          >
            {t('accueil.exporter')}
          </button>
          {bureau && (
            <button
              type="button"
              className="btn"
              onClick={() => void exporterTout()}
              title="Enregistrer chaque dossier en fichier COMPLET (données + documents) dans un dossier de votre choix — un .zip par personne"
            >
              {t('accueil.exporterTout')}
            </button>
          )}
          <button
            type="button"
            className="btn"
            onClick={() => choixPortefeuille.current?.click()}
            title="Recharge un fichier portefeuille. Vos dossiers actuels ne sont pas effacés : chaque personne est mise à jour, les nouvelles sont ajoutées, et l'application vous prévient avant de remplacer un dossier plus récent que celui du fichier."
          >
            {t('accueil.importer')}
          </button>
          <input
            ref={choixPortefeuille}
            type="file"
            accept=".json,application/json"
            hidden
            aria-hidden="true"
            tabIndex={-1}
            data-role="importer-portefeuille"
            onChange={(e) => choisi(e, importer)}
          />
          {bureau && (
            <button
              type="button"
              className={'btn' + (stock.racineCoffre() ? ' bleu' : '')}
              title={t('accueil.empTitle')}
              onClick={() => setEmplacement(true)}
            >
              📁 {t('accueil.empBouton')}
            </button>
          )}
          <button
            type="button"
            className="btn"
            onClick={() => choixDossier.current?.click()}
            title="Ouvrir un dossier enregistré : fichier de données (.json) ou dossier complet avec documents (.zip)"
          >
            {t('accueil.chargerDossier')}
          </button>
          <input
            ref={choixDossier}
            type="file"
            accept=".json,.zip,application/json,application/zip"
            hidden
            aria-hidden="true"
            tabIndex={-1}
            data-role="charger-dossier"
            onChange={(e) => choisi(e, charger)}
          />
          <button type="button" className="btn primary" onClick={p.onNew}>
            {t('accueil.nouveau')}
          </button>
        </div>

        <div className="accueil-recherche">
          <label className="accueil-champ-recherche">
            <Icone nom="loupe" taille={16} />
            <input
              type="search"
              value={recherche}
              placeholder={t('accueil.rechercher')}
              aria-label={t('accueil.rechercher')}
              onChange={(e) => setRecherche(e.target.value)}
            />
          </label>
          <FiltreDrapeau nb={nbFiltre} niveau={niveau} onCycler={() => setNiveau((n) => (n + 1) % 4)} mots={motsDrapeau} />
        </div>

        {p.illisibles.length > 0 && (
          <div className="accueil-illisibles" role="status">
            <span aria-hidden="true">⚠️</span>{' '}
            <strong>{t('accueil.illisiblesTitre', { n: p.illisibles.length })}</strong>
            <br />
            {t('accueil.illisiblesNote')}
          </div>
        )}

        {p.dossiers.length > 0 && (
          <section className="accueil-compteurs" aria-label={t('accueil.mesDossiers')}>
            <div className="accueil-tuile">
              <strong style={{ color: '#2563eb' }} data-compteur="suivis">{compteurs.suivis}</strong>
              <span>{t('accueil.statSuivis')}</span>
            </div>
            <div className="accueil-tuile">
              <strong style={{ color: '#b45309' }} data-compteur="proches">{compteurs.proches}</strong>
              <span>{t('accueil.statProche')}</span>
            </div>
            <div className="accueil-tuile">
              <strong style={{ color: '#b91c1c' }} data-compteur="depassement">{compteurs.depassement}</strong>
              <span>{t('accueil.statDepass')}</span>
            </div>
            <div className="accueil-tuile">
              <strong style={{ color: '#64748b' }} data-compteur="sansPlafond">{compteurs.sansPlafond}</strong>
              <span>{t('accueil.statSansPlafond')}</span>
            </div>
            {nbDemos > 0 && (
              <p className="accueil-demos-note">
                {nbDemos === 1 ? t('accueil.statAvecDemos') : t('accueil.statAvecDemosN', { n: nbDemos })}
              </p>
            )}
          </section>
        )}

        <div className="accueil-zone-liste">
          <div className={'accueil-liste' + (p.masque ? ' floue' : '')} inert={p.masque || undefined}>
            {liste.length > 0 ? (
              <ul className="accueil-grille">
                {liste.map(({ dossier, index }) => (
                  <li key={typeof dossier.id === 'string' ? dossier.id : `demo-${typeof dossier.demoIndex === 'number' ? dossier.demoIndex : ''}-${index}`}>
                    {/* A record the card cannot draw leaves the rest of the list drawn. */}
                    <LimiteErreur
                      cle={dossier}
                      repli={() => <DossierIllisible dossier={dossier} variante="carte" onSupprimer={() => void p.onDelete(index)} />}
                    >
                      <CarteDossier
                        dossier={dossier}
                        statut={statutDe(dossier)}
                        marques={marques}
                        mots={motsDrapeau}
                        inerte={p.masque}
                        onOpen={() => p.onOpen(index)}
                        onDelete={() => void p.onDelete(index)}
                        onCycler={(cle) => setMarques(stock.basculerMarque(cle))}
                      />
                    </LimiteErreur>
                  </li>
                ))}
              </ul>
            ) : p.dossiers.length === 0 ? (
              <div className="accueil-bienvenue">
                <img src={logoMarque} alt="" width={64} height={64} />
                <h2>{t('accueil.bienvenue')}</h2>
                <p>{t('accueil.queFaire')}</p>
                <div className="accueil-bienvenue-actions">
                  <button type="button" className="btn" onClick={() => choixDossier.current?.click()}>
                    {t('accueil.reprendre')}
                  </button>
                  <button type="button" className="btn primary" onClick={p.onNew}>
                    {t('accueil.nouveauDossier')}
                  </button>
                  <SectionDemos.BoutonVoir onDemo={p.onDemo} libelle={t('accueil.voirDemo')} />
                </div>
              </div>
            ) : (
              <div className="accueil-vide" role="status">
                <Icone nom="loupe" taille={28} />
                <p>{t('accueil.aucunResultat')}</p>
              </div>
            )}
          </div>
          {p.masque && (
            <div className="accueil-voile">
              <Icone nom="verrou" taille={28} />
              <strong>{t('accueil.dossiersMasques')}</strong>
              <p>{t('accueil.confidentialiteOn')}</p>
              <button type="button" className="btn primary" onClick={() => p.setMasque(false)}>
                <Icone nom="oeil" taille={16} /> {t('accueil.afficherDossiers')}
              </button>
            </div>
          )}
        </div>

        <SectionDemos demosVisibles={p.demosVisibles} onDemo={p.onDemo} onToggleDemos={p.onToggleDemos} />
        <footer className="app-pied-accueil">
          <button type="button" className="btn ghost sm" onClick={() => setMentions(true)}>
            {t('footer.mentions')}
          </button>
        </footer>
      </main>
      {emplacement && <PanneauEmplacement onClose={() => setEmplacement(false)} />}
      {mentions && <MentionsLegales onClose={() => setMentions(false)} />}
    </div>
  );
}

export default EcranAccueil;
