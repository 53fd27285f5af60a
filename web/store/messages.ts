// The notices about the room left in the local store, in plain words.
import { t } from '../i18n';
import type { AlerteEspace } from './stockage';

export function messageAlerteEspace(alerte: AlerteEspace): string {
  const pourcent = alerte.proportion === null ? '?' : String(Math.min(100, Math.round(alerte.proportion * 100)));
  if (alerte.niveau === 'presque-plein') return t('stockage.presquePlein', { pourcent });
  if (alerte.niveau === 'versions-effacees') return t('stockage.versionsEffacees', { n: alerte.effaces ?? 0 });
  if (alerte.niveau === 'disque-plein') return t('stockage.disquePlein');
  if (alerte.niveau === 'disque-erreur') return t('stockage.disqueErreur', { erreur: alerte.erreur ?? '' });
  return t('stockage.plein');
}

export function titreAlerteEspace(): string {
  return t('stockage.titre');
}
