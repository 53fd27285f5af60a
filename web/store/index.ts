// The interface's local store: dossiers, tray, before-images, tombstones,
// recent lists, follow flags, snapshots, the durable mirror and the vault naming.
// Every operation is synchronous (the mirror's two excepted) and never throws.

export * from './cles';
export {
  LIMITE_STOCKAGE,
  SEUIL_PRESQUE_PLEIN,
  occupationStockage,
  verifierEspace,
  surAlerteEspace,
  alerteEspace,
  type AlerteEspace,
  type NiveauEspace,
  type OccupationStockage,
} from './stockage';
export { messageAlerteEspace, titreAlerteEspace } from './messages';
import './avis';
export * from './dossiers';
export * from './comparaison';
export * from './listes';
export * from './instantanes';
export { clesDurables, miroirDurable, restaurerDurable, viderMiroir } from './miroir';
export { durableEcrit, erreurDurable, estDisquePlein, surEtatDurable } from './ecriture';
export * from './coffre';
