// Month and year picker for a period "YYYY-MM" (`vide`: an end date that may stay open).
import { useLangue, moisNoms } from '../../i18n';
import { anneesProposees, changerMoisAnnee, lireMoisAnnee } from './moisAnnee';
import './kit.css';

export interface ProprietesMoisAnnee {
  value?: string | null;
  onChange?: (valeur: string | null) => void;
  vide?: boolean;
  /** Earliest year offered when before 2015 (dates that the dossier already holds). */
  anneeMin?: number;
}

export function ChoixMoisAnnee({ value, onChange, vide = false, anneeMin }: ProprietesMoisAnnee) {
  const { t } = useLangue();
  const { mois, annee } = lireMoisAnnee(value);
  const annees = anneesProposees(new Date(), anneeMin);
  // a stored year outside the offered range still shows
  if (annee && !annees.includes(annee)) annees.push(annee);
  annees.sort((a, b) => b - a);
  const noms = moisNoms();
  return (
    <span className="mois-annee">
      <select
        className="mois-annee-mois"
        aria-label={t('communs.moisAnneeMois')}
        value={mois ? String(mois) : ''}
        onChange={(e) => onChange?.(changerMoisAnnee(value, { mois: Number(e.target.value) || 0 }, vide))}
      >
        <option value="">{vide ? t('communs.moisAnneeEnCours') : t('communs.moisAnneeMois')}</option>
        {noms.map((nom, i) => (
          <option key={i} value={String(i + 1)}>
            {nom}
          </option>
        ))}
      </select>
      <select
        className="mois-annee-annee"
        aria-label={t('communs.moisAnneeAnnee')}
        value={annee ? String(annee) : ''}
        onChange={(e) => onChange?.(changerMoisAnnee(value, { annee: Number(e.target.value) || 0 }, vide))}
      >
        <option value="">{vide ? '—' : t('communs.moisAnneeAnnee')}</option>
        {annees.map((a) => (
          <option key={a} value={String(a)}>
            {a}
          </option>
        ))}
      </select>
    </span>
  );
}
