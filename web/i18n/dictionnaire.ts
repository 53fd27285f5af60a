// Shape of a dictionary and the gathering of its section files.
//
// A dictionary is one object whose members are sections. A section maps key
// names to texts (one level only: keys never contain a dot); the section `mois`
// alone is a list of twelve month names, January first.

export type Section = Record<string, string>;
export type Dictionnaire = Record<string, Section | string[]>;

/** Module of one section file: its default export holds one or more sections. */
export interface ModuleSections {
  default?: unknown;
}

/**
 * Merges the section files of one language into one dictionary. Files are taken
 * in the order of their paths, so the result does not depend on the bundler.
 * Two files may bring keys of the same section (a shared section filled by
 * several screens): their keys are merged; a key given twice keeps the first
 * file's text and is reported in `doublons`.
 */
export function rassembler(
  modules: Record<string, ModuleSections>,
  doublons: string[] = [],
): Dictionnaire {
  const dict: Dictionnaire = {};
  for (const chemin of Object.keys(modules).sort()) {
    const contenu = modules[chemin]?.default;
    if (!contenu || typeof contenu !== 'object') continue;
    for (const [nom, section] of Object.entries(contenu as Record<string, unknown>)) {
      if (Array.isArray(section)) {
        if (nom in dict) doublons.push(nom);
        else dict[nom] = section.map(String);
        continue;
      }
      if (!section || typeof section !== 'object') continue;
      const cible = (dict[nom] ??= {}) as Section | string[];
      if (Array.isArray(cible)) {
        doublons.push(nom);
        continue;
      }
      for (const [cle, texte] of Object.entries(section as Record<string, unknown>)) {
        if (Object.prototype.hasOwnProperty.call(cible, cle)) doublons.push(`${nom}.${cle}`);
        else if (typeof texte === 'string') cible[cle] = texte;
      }
    }
  }
  return dict;
}
