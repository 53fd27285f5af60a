// The legal mentions ("Mentions & conditions"), opened from the home screen's
// footer and from the dossier frame, and the notice that only the French text is
// binding, shown by both legal dialogs outside French.
import { useEffect, useRef } from 'react';
import { useLangue } from '../../i18n';
import { marque, nomCourt } from '../../boot/marque';
import { pieger } from '../dialogues/focus';
import { traduireRempli as traduire, VERSION_APP } from './services';
import { useRetourFocus } from './retourFocus';
import { identiteEditeur, referenceDepot } from './editeur';
import './app.css';

/** Nothing in French; in any other language, the amber notice that only the French text is binding. */
export function AvisTraduction({ langue }: { langue: string }) {
  if (langue === 'fr') return null;
  return (
    <p className="app-avis-traduction" lang={langue}>
      {traduire(
        'legal.disclaimer',
        'Traduction non officielle, fournie pour la compréhension. Seule la version française fait foi juridiquement. En cas de doute, référez-vous au texte français ou à une personne qui maîtrise le français.',
      )}
    </p>
  );
}

/** The link to the conditions page of the brand's web site, shown as the address and "/conditions". */
export function LienConditions() {
  return (
    <a href={`https://${marque.domaine}/conditions`} target="_blank" rel="noreferrer">
      {marque.domaine}/conditions
    </a>
  );
}

export function MentionsLegales({ onClose }: { onClose: () => void }) {
  const { langue } = useLangue();
  useRetourFocus();
  const boite = useRef<HTMLDivElement>(null);
  const fermer = useRef<HTMLButtonElement>(null);
  useEffect(() => {
    fermer.current?.focus();
    const surTouche = (e: KeyboardEvent) => {
      if (e.key === 'Escape') {
        e.preventDefault();
        e.stopPropagation();
        onClose();
      } else pieger(e, boite.current);
    };
    // Caught first, so that Escape closes this dialog and nothing behind it.
    document.addEventListener('keydown', surTouche, true);
    return () => document.removeEventListener('keydown', surTouche, true);
  }, [onClose]);
  const fermerTexte = traduire('commun.fermer', 'Fermer');
  const paragraphe = (titre: string, texte: string) => (
    <p>
      <strong>{titre}</strong> {texte}
    </p>
  );
  return (
    <div className="app-voile-apropos" onClick={onClose} role="presentation">
      <div
        ref={boite}
        className="app-carte-legal app-mentions"
        role="dialog"
        aria-modal="true"
        aria-labelledby="app-mentions-titre"
        onClick={(e) => e.stopPropagation()}
      >
        <div className="app-mentions-tete">
          <h2 id="app-mentions-titre">{traduire('legal.mcTitre', 'Mentions & conditions')}</h2>
          <button ref={fermer} type="button" className="btn ghost sm app-mentions-x" aria-label={fermerTexte} title={fermerTexte} onClick={onClose}>
            <span aria-hidden="true">×</span>
          </button>
        </div>
        <p className="app-mentions-version">
          {traduire('legal.versionEnCours', 'Version en cours : {marque} {v}', { marque: nomCourt, v: VERSION_APP })}
        </p>
        <AvisTraduction langue={langue} />
        {paragraphe(
          traduire('legal.pedagogiqueT', 'Outil pédagogique.'),
          traduire(
            'legal.pedagogique',
            "{marque} vous aide à comprendre et à anticiper votre situation. Les montants affichés sont des estimations : l'outil ne remplace pas votre caisse ni aucun organisme, et ne valide aucun droit. Seule la décision de votre caisse fait foi.",
          ),
        )}
        {paragraphe(traduire('legal.regimeT', 'Régime applicable.'), traduire('legal.regime', ''))}
        {paragraphe(traduire('legal.donneesT', 'Vos données.'), traduire('legal.donnees', ''))}
        {paragraphe(traduire('legal.editeurT', 'Éditeur.'), identiteEditeur())}
        {paragraphe(
          traduire('legal.piT', 'Propriété intellectuelle.'),
          referenceDepot
            ? traduire('legal.pi', '', { depot: referenceDepot })
            : traduire('legal.piSansDepot', ''),
        )}
        <p>
          {traduire('legal.lienComplet', 'Mentions légales, CGU/CGV et confidentialité complètes :')} <LienConditions />
        </p>
        <div className="app-actions">
          <button type="button" className="btn primary" onClick={onClose}>
            {fermerTexte}
          </button>
        </div>
      </div>
    </div>
  );
}

export default MentionsLegales;
