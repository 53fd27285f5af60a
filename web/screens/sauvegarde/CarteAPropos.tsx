// The about card at the bottom of the profile tab.
import { CarteAPropos } from '../../shell/app/APropos';

export default function CarteAProposOnglet() {
  return <CarteAPropos />;
}
