// Test-only page that draws the interface kit and the dialogs, for the browser tests.
import { StrictMode, useState } from 'react';
import { createRoot } from 'react-dom/client';
import '../../../web/assets/principal.css';
import { appliquerLivree } from '../../../web/boot/marque';
import { useLangue } from '../../../web/i18n';
import {
  BarreHaut,
  PastilleSauvegarde,
  Champ,
  Interrupteur,
  ChoixCivilite,
  ChoixMoisAnnee,
  CarteChiffre,
  JaugeBarre,
  CarteRepliable,
  DefileurOnglets,
  BoutonDrapeau,
  FiltreDrapeau,
  TexteGras,
  MenuCentimes,
  BoutonLien,
} from '../../../web/shell/kit';
import { HoteConfirmation, VoileEcran, ControleTailleTexte, demanderConfirmation } from '../../../web/shell/dialogues';

appliquerLivree('platine');

const ONGLETS = ['dashboard', 'saisie', 'documents', 'synthese', 'declaration', 'calendrier', 'carte', 'suivi', 'net', 'ressources', 'profil', 'partage'];

function Page() {
  const { t, setLangue, langue } = useLangue();
  const [voile, setVoile] = useState(false);
  const [reponse, setReponse] = useState('');
  const [civ, setCiv] = useState('');
  const [periode, setPeriode] = useState<string | null>('');
  const [centimes, setCentimes] = useState(false);
  const [onglet, setOnglet] = useState('dashboard');
  const [niveau, setNiveau] = useState(0);
  const [tick, setTick] = useState(0);
  return (
    <>
      <HoteConfirmation />
      <BarreHaut onHome={() => {}} barre={{ annuler: () => {}, retablir: () => {}, peutAnnuler: true, peutRetablir: false }} />
      <main className="wrap">
        <h1 className="titre-section">Kit</h1>
        <p>
          <span id="langue-courante">{langue}</span> · <span id="texte-commun">{t('commun.fermer')}</span>
        </p>
        <div className="card" style={{ padding: 16, display: 'grid', gap: 12, marginBottom: 16 }}>
          <div style={{ display: 'flex', gap: 8, flexWrap: 'wrap' }}>
            <button type="button" className="btn sm" onClick={() => setLangue('fr')}>
              FR
            </button>
            <button type="button" className="btn sm" onClick={() => setLangue('en')}>
              EN
            </button>
            <button type="button" className="btn sm" onClick={() => setLangue('ar')}>
              AR
            </button>
            <button type="button" className="btn sm" onClick={() => setLangue('de')}>
              DE
            </button>
            <button
              type="button"
              className="btn sm"
              id="demander"
              onClick={async () => setReponse(String(await demanderConfirmation('Supprimer cet élément ?', { titre: 'Supprimer' })))}
            >
              Demander
            </button>
            <button type="button" className="btn ghost sm" onClick={() => setTick((n) => n + 1)}>
              Sauver
            </button>
          </div>
          <output id="reponse">{reponse}</output>
          <PastilleSauvegarde etat={tick ? 'saved' : 'idle'} tick={tick} />
          <Champ l={t('communs.moisAnneeMois')}>
            <ChoixMoisAnnee value={periode} onChange={setPeriode} />
          </Champ>
          <ChoixCivilite v={civ} on={setCiv} />
          <Interrupteur l={t('communs.afficherCentimes')} v={centimes} on={() => setCentimes((c) => !c)} />
          <div style={{ display: 'flex', gap: 8, alignItems: 'center' }}>
            <MenuCentimes centimes={centimes} setCentimes={setCentimes} />
            <BoutonLien show href="https://exemple.fr" icon="🌐" title="Site de l'organisme" />
          </div>
          <CarteChiffre l="Cumul" s="année" v="1 234 €" c="#047857" />
          <JaugeBarre pct={72} color="#b45309" />
          <CarteRepliable titre="Détails" sous="3">
            <TexteGras s="Un **passage** en gras" />
          </CarteRepliable>
          <div style={{ position: 'relative', padding: 12 }} className="card">
            <BoutonDrapeau niveau={niveau} onCycler={() => setNiveau((n) => (n + 1) % 4)} />
            <FiltreDrapeau nb={2} niveau={niveau} onCycler={() => setNiveau((n) => (n + 1) % 4)} />
          </div>
        </div>
        <DefileurOnglets actif={onglet} role="tablist" aria-label="Onglets">
          {ONGLETS.map((o) => (
            <button
              key={o}
              type="button"
              role="tab"
              aria-selected={o === onglet}
              className={'tab' + (o === onglet ? ' on' : '')}
              onClick={() => setOnglet(o)}
            >
              {o}
            </button>
          ))}
        </DefileurOnglets>
      </main>
      <ControleTailleTexte
        mots={{ aria: t('bar.texteTaille'), geste: t('bar.texteGeste'), normal: t('bar.texteNormal'), inconnu: t('bar.texteInconnu') }}
      />
      <VoileEcran
        visible
        actif={voile}
        onPoser={() => setVoile(true)}
        onLever={() => setVoile(false)}
        mots={{ bouton: t('bar.voileEcran'), titre: t('bar.voileEcranTitre'), reprendre: t('bar.voileEcranReprendre') }}
      />
    </>
  );
}

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <Page />
  </StrictMode>,
);
