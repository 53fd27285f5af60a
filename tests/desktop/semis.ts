// What the desktop tests seed: a stored dossier with no regime yet, the page
// helpers that click a button by the start of its text and read the record back,
// and a stored dossier opened on one of its tabs.
import type { SessionBureau } from './webdriver';

/** A stored dossier of Nora FAURE under the id `id`, no regime chosen yet. */
export function dossierFaure(id: string, extra: Record<string, unknown> = {}) {
  return {
    id,
    libelle: 'Nora FAURE',
    schema: 5,
    dateModif: '2026-01-01T10:00:00.000Z',
    revision: 1,
    profil: { prenom: 'Nora', nom: 'FAURE', regimeSocial: '', caisse: '', cat: 'CAT 1' },
    journal: [],
    ...extra,
  };
}

/** Page helpers: `__cliquer(debut)` clicks a button by its text's start or its label, `__stocke()` reads record `id`. */
export function aidesDossier(id: string): string {
  return `
  window.__cliquer = (debut) => {
    const b = [...document.querySelectorAll('button')].find((x) => x.textContent.trim().startsWith(debut) || x.getAttribute('aria-label') === debut);
    if (!b) throw new Error('bouton absent : ' + debut);
    b.click();
  };
  window.__stocke = () => JSON.parse(localStorage.getItem('quillane:dossier:${id}') ?? 'null');`;
}

/**
 * Stores `dossier` alone (terms already accepted), reloads, opens it by the name
 * its card shows and goes to the tab `onglet`.
 */
export async function ouvrirSurOnglet(s: SessionBureau, dossier: { id: string }, nom: string, onglet: string): Promise<void> {
  await s.rechargerApres(
    `const [d] = arguments;
     localStorage.setItem('ql_avertissement_v1', '1');
     localStorage.setItem('quillane:dossier:' + d.id, JSON.stringify(d));
     localStorage.setItem('quillane:bac', JSON.stringify({ schemaBac: 1, ids: [d.id], actifId: null }));`,
    [dossier],
  );
  await s.attendreElement(`button[aria-label$="${nom}"]`);
  await s.executer(`document.querySelector(arguments[0]).click()`, [`button[aria-label$="${nom}"]`]);
  await s.attendreElement(`#onglet-${onglet}`);
  await s.executer(`document.getElementById(arguments[0]).click()`, [`onglet-${onglet}`]);
}
