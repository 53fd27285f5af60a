// Interface kit: the shell's small shared widgets and form controls.
export {
  versionApp,
  logoMarque,
  logoPourMarque,
  couleursStatut,
  orangeAccent,
  styleIntro,
  paletteAvatar,
  couleurAvatar,
  badgeDemo,
  couleursDrapeau,
  niveauDrapeau,
  cleMarque,
  classeMarque,
  texteDepuis,
  type CouleurAvatar,
  type MotsDrapeau,
} from './constantes';
export { useEchap } from './useEchap';
export { installerInfobulles, ouvrirEnDessous } from './infobulles';
export { TexteGras, partiesGras } from './TexteGras';
export { PastilleSauvegarde, type EtatSauvegarde } from './PastilleSauvegarde';
export { BarreHaut, type Barre } from './BarreHaut';
export { Champ, Interrupteur, ChoixCivilite, CIVILITES } from './formulaires';
export { ChampDate, dateEnPartie, PAUSE_DATE_INCOMPLETE, type ProprietesChampDate } from './ChampDate';
export { CarteChiffre, JaugeBarre, CarteRepliable } from './affichage';
export { ChoixMoisAnnee } from './ChoixMoisAnnee';
export { DefileurOnglets } from './DefileurOnglets';
export { GlypheDrapeau, BoutonDrapeau, FiltreDrapeau } from './drapeaux';
export { MenuCentimes } from './MenuCentimes';
export { BoutonLien } from './BoutonLien';
export { LimiteErreur, DossierIllisible, nomSur } from './LimiteErreur';
