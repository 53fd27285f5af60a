// The legal mentions as one of the dossier frame's dialogs.
import type { ContexteOnglet } from '../cadre/contexte';
import { MentionsLegales } from '../../shell/app/Mentions';

export default function ModaleMentions({ onClose }: { ctx: ContexteOnglet; argument?: unknown; onClose: () => void }) {
  return <MentionsLegales onClose={onClose} />;
}
