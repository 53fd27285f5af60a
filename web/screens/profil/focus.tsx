// Keeps the keyboard focus in the screen when the element that holds it goes
// away (a removed row, a closed palette or panel): the focus goes to `cible`,
// looked up inside the ancestor `zone` of the element clicked, once drawn again.
export function focaliserApres(depart: EventTarget | null, zone: string, cible: string): void {
  const el = depart instanceof Element ? depart.closest(zone) : null;
  if (!el) return;
  requestAnimationFrame(() => el.querySelector<HTMLElement>(cible)?.focus());
}

/** The "×" of a row: removes it, then gives the focus to `cible` inside `zone`. */
export function BoutonRetirer({ libelle, zone, cible, retirer }: { libelle: string; zone: string; cible: string; retirer: () => void }) {
  return (
    <button
      type="button"
      className="prf-x"
      title={libelle}
      aria-label={libelle}
      onClick={(e) => {
        focaliserApres(e.currentTarget, zone, cible);
        retirer();
      }}
    >
      ×
    </button>
  );
}
