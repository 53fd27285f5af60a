// Dialog host, confirmations, message boxes, privacy screen and text-size control.
export {
  demanderConfirmation,
  enregistrerHoteConfirmation,
  type DemandeConfirmation,
  type OptionsConfirmation,
} from './confirmation';
export { afficherMessage } from './message';
export { HoteConfirmation } from './HoteConfirmation';
export { VoileEcran, motsVoileDefaut, type MotsVoile, type ProprietesVoile } from './VoileEcran';
export { ControleTailleTexte, motsTailleDefaut, type MotsTaille } from './ControleTailleTexte';
export { ouvertureEnCours, useOuvertureEnCours } from './ouverture';
