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
    detruire: async () => {
      journal.push('détruite');
    },
    ...extra,
  };
  return { s, journal, marque: () => marque };
}

const attendre = () => new Promise((r) => setTimeout(r, 0));

describe('fermeture de la fenêtre', () => {
  it('rien à sauver et tout écrit : la fenêtre se ferme tout de suite', () => {
    const { s, journal } = services({ marqueNonSauve: () => false });
    expect(creerQuitter(s)()).toBe(true);
    expect(journal).toEqual([]);
  });

  it('un stockage en échec fait tourner le flux même sans changement', async () => {
    const { s, journal } = services({ marqueNonSauve: () => false, toutEcrit: () => false });
    expect(creerQuitter(s)()).toBe(false);
    await attendre();
    expect(journal.at(-1)).toBe('détruite');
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
    expect(messagesApresSauvegarde({ ok: false, raison: 'introuvable' }, t)).toEqual([]);
  });
});
