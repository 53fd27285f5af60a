// Keeps the keyboard focus in the screen when the element that holds it goes
// away (a removed row, a closed palette or panel): the focus goes to `cible`,
// looked up inside the ancestor `zone` of the element clicked, once drawn again.
export function focaliserApres(depart: EventTarget | null, zone: string, cible: string): void {
  const el = depart instanceof Element ? depart.closest(zone) : null;
  if (!el) return;
  requestAnimationFrame(() => el.querySelector<HTMLElement>(cible)?.focus());
}
