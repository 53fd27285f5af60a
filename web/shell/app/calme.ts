// Waiting for a quiet moment before the application asks something of its own
// accord (the first backup folder): never on top of an open dialog or a form,
// nor while the user is typing in a field.

/** Whether nothing is open or being typed in the page. */
export function pageCalme(doc: Document): boolean {
  if (doc.querySelector('[aria-modal="true"], [role="alertdialog"]')) return false;
  const actif = doc.activeElement as HTMLElement | null;
  if (!actif) return true;
  const tag = actif.tagName;
  return !(tag === 'INPUT' || tag === 'TEXTAREA' || tag === 'SELECT' || actif.isContentEditable);
}

/** Resolves once the page has been quiet at a check, checks made every `pas` ms. */
export function attendreCalme(doc: Document = document, pas = 500): Promise<void> {
  return new Promise((resoudre) => {
    const voir = () => (pageCalme(doc) ? resoudre() : setTimeout(voir, pas));
    setTimeout(voir, pas);
  });
}
