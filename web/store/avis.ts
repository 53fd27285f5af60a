// Until a screen listens for them, the store-room notices are shown in a
// message box of the desktop shell, titled with the brand's short name.
import { definirAfficheurEspace } from './stockage';
import { messageAlerteEspace } from './messages';
import { estBureau } from '../bridge/bureau';
import { boiteMessage } from '../bridge/dialogue';
import { nomCourt } from '../boot/marque';

definirAfficheurEspace((alerte) => {
  if (!estBureau()) return;
  boiteMessage(messageAlerteEspace(alerte), nomCourt, 'warning').catch(() => {});
});
