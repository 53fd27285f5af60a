import { describe, expect, it, vi } from 'vitest';
import { creerQuitter, messagesApresSauvegarde, type ServicesQuitter } from './quitter';

function services(extra: Partial<ServicesQuitter> = {}) {
  const journal: string[] = [];
  let marque = true;
  const s: ServicesQuitter = {
    t: (cle, v) => (v ? `${cle}${JSON.stringify(v)}` : cle),
    version: '0.13.18',
    marqueNonSauve: () => marque,
    effacerMarque: () => {
      marque = false;
      journal.push('marque effacée');
    },
    toutEcrit: () => true,
    dossiers: () => [{ id: 'd_1', libelle: 'Marie' }],
    dossierSauvegarde: () => null,
    choisirDossierSauvegarde: async () => null,
    sauvegarderTout: vi.fn(async () => ({ ok: true, echecs: [], manquants: [], volumineux: [] })),
    demander: vi.fn(async (m, o) => {
      journal.push(`demande ${m} ${o.titre} ${o.ok}/${o.annuler}`);
      return false;
    }),
    avertir: async (m, titre) => {
      journal.push(`avertit ${m} (${titre})`);
    },
    vider: vi.fn(async () => {}),
    exporterTout: vi.fn(async () => ({ ok: true as const })),
    detruire: async () => {
      journal.push('détruite');
    },
    ...extra,
  };
  return { s, journal, marque: () => marque };
}

const attendre = () => new Promise((r) => setTimeout(r, 0));

describe('fermeture de la fenêtre', () => {
  it('rien à sauver et tout écrit : sans question, la copie durable vidée puis la fenêtre fermée', async () => {
    const { s, journal } = services({
      marqueNonSauve: () => false,
      vider: vi.fn(async () => void journal.push('vidé')),
    });
    const q = creerQuitter(s);
    expect(q()).toBe(false);
    expect(q()).toBe(false);
    await attendre();
    expect(journal).toEqual(['vidé', 'détruite']);
  });

  it('un stockage en échec fait tourner le flux même sans changement, sans dire que tout est enregistré', async () => {
    const { s, journal } = services({ marqueNonSauve: () => false, toutEcrit: () => false });
    expect(creerQuitter(s)()).toBe(false);
    await attendre();
    expect(journal).toEqual([
      'demande app.quitNonEcritMsg app.quitTitre app.quitNonEcritOk/app.quitNonEcritNon',
      'détruite',
    ]);
    expect(journal.join()).not.toContain('app.quitConfigMsg');
    expect(s.exporterTout).not.toHaveBeenCalled();
  });

  it('rien d’écrit : « Enregistrer une copie… » exporte tous les dossiers ; annulée, la question revient ; en échec, l’erreur est dite', async () => {
    const reponses = [true, true, true];
    const resultats = [{ ok: false as const, annule: true }, { ok: false as const, erreur: 'No space left on device (os error 28)' }, { ok: true as const }];
    const { s, journal, marque } = services({
      toutEcrit: () => false,
      demander: vi.fn(async (m: string) => {
        journal.push(`demande ${m}`);
        return reponses.shift() ?? false;
      }),
      exporterTout: vi.fn(async () => resultats.shift()!),
    });
    creerQuitter(s)();
    await new Promise((r) => setTimeout(r, 5));
    expect(journal).toEqual([
      'demande app.quitNonEcritMsg',
      'demande app.quitNonEcritMsg',
      'avertit app.quitNonEcritEchec{"erreur":"No space left on device (os error 28)"} (app.quitTitre)',
      'demande app.quitNonEcritMsg',
      'marque effacée',
      'détruite',
    ]);
    expect(s.exporterTout).toHaveBeenCalledWith([{ id: 'd_1', libelle: 'Marie' }]);
    expect(marque()).toBe(false);
  });

  it('rien d’écrit, la sauvegarde en échec : pas de « vos données restent sur cet appareil », la copie est proposée', async () => {
    const { s, journal } = services({
      toutEcrit: () => false,
      dossierSauvegarde: () => '/sauve',
      sauvegarderTout: vi.fn(async () => ({ ok: true, echecs: ['Marie'], manquants: [], volumineux: [] })),
    });
    creerQuitter(s)();
    await attendre();
    expect(journal).toEqual([
      'demande app.quitNonEcritMsg app.quitTitre app.quitNonEcritOk/app.quitNonEcritNon',
      'détruite',
    ]);
  });

  it('rien d’écrit mais la sauvegarde complète : les dossiers sont dans la sauvegarde, la fenêtre se ferme sans question', async () => {
    const { s, journal } = services({ toutEcrit: () => false, dossierSauvegarde: () => '/sauve' });
    creerQuitter(s)();
    await attendre();
    expect(journal).toEqual(['marque effacée', 'détruite']);
  });

  it('une écriture en échec réussie au vidage du départ : le flux ordinaire', async () => {
    let ecrit = false;
    const { s, journal } = services({
      toutEcrit: () => ecrit,
      vider: vi.fn(async () => {
        ecrit = true;
      }),
    });
    creerQuitter(s)();
    await attendre();
    expect(journal).toEqual(['demande app.quitConfigMsg app.quitTitre app.quitConfigOk/app.quitConfigNon', 'détruite']);
    expect(s.vider).toHaveBeenCalledTimes(2);
  });

  it('sans dossier de sauvegarde, « Plus tard » : rien n’est écrit, la fenêtre se ferme ; une 2e demande est refusée', async () => {
    const { s, journal } = services();
    const q = creerQuitter(s);
    expect(q()).toBe(false);
    expect(q()).toBe(false);
    await attendre();
    expect(journal).toEqual(['demande app.quitConfigMsg app.quitTitre app.quitConfigOk/app.quitConfigNon', 'détruite']);
    expect(s.sauvegarderTout).not.toHaveBeenCalled();
  });

  it('« Configurer maintenant » puis un dossier choisi : tout est sauvegardé, la marque effacée', async () => {
    const { s, journal } = services({
      demander: async () => true,
      choisirDossierSauvegarde: async () => '/cloud/sauve',
    });
    creerQuitter(s)();
    await attendre();
    expect(s.sauvegarderTout).toHaveBeenCalledWith([{ id: 'd_1', libelle: 'Marie' }], '0.13.18');
    expect(journal).toEqual(['marque effacée', 'détruite']);
  });

  it('avec un dossier de sauvegarde, un dossier trop volumineux : pas écrit, signalé, la marque reste', async () => {
    const { s, journal, marque } = services({
      dossierSauvegarde: () => '/sauve',
      sauvegarderTout: vi.fn(async () => ({ ok: true, echecs: [], manquants: [], volumineux: ['Marie'] })),
      detruire: async () => {
        throw new Error('refus');
      },
    });
    const q = creerQuitter(s);
    q();
    await attendre();
    expect(journal).toEqual(['avertit sav.notifRefuseVolume{"liste":"Marie"} (app.quitTitre)']);
    expect(marque()).toBe(true);
    // the destroy failed: the next close request starts the flow again
    expect(q()).toBe(false);
    await attendre();
    expect(s.sauvegarderTout).toHaveBeenCalledTimes(2);
  });

  it('messages : les échecs priment sur les documents manquants ; le volume s’ajoute toujours', () => {
    const t = (c: string, v?: Record<string, unknown>) => `${c}${JSON.stringify(v)}`;
    expect(
      messagesApresSauvegarde({ ok: true, echecs: ['A', 'B'], manquants: [{ dossier: 'C', docs: ['x'] }], volumineux: ['D'] }, t),
    ).toEqual(['app.quitEchecMsg{"n":2,"liste":"A, B"}', 'sav.notifRefuseVolume{"liste":"D"}']);
    expect(
      messagesApresSauvegarde({ ok: true, echecs: [], manquants: [{ dossier: 'C', docs: ['x', 'y'] }, { dossier: 'E', docs: ['z'] }] }, t),
    ).toEqual(['app.quitManquantsMsg{"n":3}']);
    // nothing written on this computer: the failure box would say the data stays here
    expect(messagesApresSauvegarde({ ok: true, echecs: ['A'], manquants: [], volumineux: ['D'] }, t, false)).toEqual([
      'sav.notifRefuseVolume{"liste":"D"}',
    ]);
    expect(messagesApresSauvegarde({ ok: false, raison: 'introuvable' }, t)).toEqual([]);
  });
});
