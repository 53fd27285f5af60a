import { describe, expect, it } from 'vitest';
import { messageDossierComplet, messageExportPortefeuille, messageExportTout } from './messages';

const liste = (r: { avant: string; apres: string }[]) => r.map((x) => `${x.avant} → ${x.apres}`).join(', ');

describe('messages de l’accueil', () => {
  it('dossier complet : documents restaurés, échecs, un ou plusieurs renommés, note de bibliothèque', () => {
    expect(messageDossierComplet({ ok: 3, echecs: [], renommes: [] }, liste, '')).toBe('Dossier complet chargé — 3 document(s) restauré(s).');
    expect(messageDossierComplet({ ok: 2, echecs: ['a.pdf'], renommes: [] }, liste, 'Note.')).toBe(
      'Dossier complet chargé — 2 document(s) restauré(s) (1 échec[s]).\n\nNote.',
    );
    const un = messageDossierComplet({ ok: 1, echecs: [], renommes: [{ avant: 'a.pdf', apres: 'a_1.pdf' }] }, liste, '');
    expect(un).toMatch(/\n\nⓘ Un document portait le même nom /);
    expect(un).toContain('(a.pdf → a_1.pdf)');
    expect(un.endsWith('Pour le retrouver : onglet Mes documents, bouton « Ouvrir dans le gestionnaire de fichiers ».')).toBe(true);
    const deux = messageDossierComplet(
      { ok: 2, echecs: [], renommes: [{ avant: 'a', apres: 'a_1' }, { avant: 'b', apres: 'b_1' }] },
      liste,
      '',
    );
    expect(deux).toMatch(/\n\nⓘ 2 documents portaient le même nom /);
    expect(deux).toContain('Pour les retrouver');
    expect(deux).not.toContain('Explorateur');
  });

  it.each([
    [{ annule: true }, null],
    [{ ok: false, raison: 'vide' }, 'Aucun dossier à exporter.'],
    [{ ok: false }, 'Export indisponible.'],
    [{ ok: true, ecrits: 2, echecs: ['x'] }, 'Export terminé — 2 dossier(s) complet(s) enregistré(s) (1 échec[s]).'],
  ])('export complet %j', (r, attendu) => {
    expect(messageExportTout(r, (_c, texte, v) => texte.replace(/\{(\w+)\}/g, (_, k) => String(v?.[k] ?? '')))).toBe(attendu);
  });

  it('export complet : documents manquants puis volumineux, chacun après une ligne vide', () => {
    const m = messageExportTout(
      { ok: true, ecrits: 1, manquants: [{ dossier: 'd', docs: ['a', 'b'] }], volumineux: ['Marie DURAND', 'Paul ROY'] },
      (_c, texte, v) => texte.replace(/\{(\w+)\}/g, (_, k) => String(v?.[k] ?? '')),
    );
    expect(m).toMatch(/^Export terminé — 1 dossier\(s\) complet\(s\) enregistré\(s\)\.\n\n⚠ 2 document\(s\) n'ont pas pu être inclus .*\n\n⚠ La sauvegarde de Marie DURAND, Paul ROY dépasse 200 Mo/s);
  });

  it('export du portefeuille : écrit, annulé, échec avec ou sans texte', () => {
    expect(messageExportPortefeuille({ ok: true, nb: 4 })).toBe('Portefeuille enregistré — 4 dossier(s).');
    expect(messageExportPortefeuille({ ok: false, annule: true })).toBeNull();
    expect(messageExportPortefeuille({ ok: false })).toBe("Échec de l'enregistrement du portefeuille.");
    expect(messageExportPortefeuille({ ok: false, erreur: 'disque plein' })).toBe("Échec de l'enregistrement du portefeuille.\n\ndisque plein");
  });
});
