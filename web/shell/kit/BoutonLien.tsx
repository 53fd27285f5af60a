// A small square link opening outside the page (web, e-mail, telephone), drawn
// with the icon of its emoji.
import { IconeEmoji } from '../icones';
import './kit.css';

export function BoutonLien({ show, href, icon, title }: { show?: boolean; href?: string; icon?: string; title?: string }) {
  if (!show) return null;
  return (
    <a className="bouton-lien" href={href} target="_blank" rel="noopener noreferrer" title={title} aria-label={title}>
      <IconeEmoji e={icon ?? '🔗'} taille={15} couleur="#1e3a8a" />
    </a>
  );
}
