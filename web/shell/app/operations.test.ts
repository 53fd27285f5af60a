import { describe, expect, it, vi } from 'vitest';
import { creerOperations } from './operations';
import { etatEnMemoire, servicesEssai } from './essais';
import type { DossierApp } from './types';

const personne = (id: string, prenom: string, nom: string, extra: Partial<DossierApp> = {}): DossierApp => ({
  id,
  libelle: `${prenom} ${nom}`,
  profil: { prenom, nom },
  journal: [],
  ...extra,
});

describe('création d’un dossier à la fin de l’assistant', () => {
  it('un homonyme : la question, et « Ouvrir le dossier existant » ouvre l’autre sans rien créer', async () => {
    const e = etatEnMemoire({ dossiers: [personne('d_a', 'Marie', 'DURAND')] });
    const { s, questions } = servicesEssai([false]);
    const ops = creerOperations(e.acces, s);
    await ops.onDone({ prenom: 'Marie', nom: 'DURAND', organismes: [] });
    expect(questions).toEqual([
      { message: 'app.homonymeCreaMsg{"libelle":"Marie DURAND"}', titre: 'app.homonymeTitre', ok: 'app.homonymeCreaOk', annuler: 'app.homonymeCreaNon', defaut: true },
    ]);
    expect(e.etat().dossiers).toHaveLength(1);
    expect(e.etat()).toMatchObject({ actif: 0, screen: 'app' });
    expect(e.compteurs.changements).toBe(0);
  });

  it('sans homonyme : le dossier est ajouté, ouvert, avec une assistante sociale, et le changement compte', async () => {
    const e = etatEnMemoire({ dossiers: [personne('d_a', 'Marie', 'DURAND')] });
    const { s, questions } = servicesEssai();
    await creerOperations(e.acces, s).onDone({ prenom: 'Luc', nom: 'MARTIN', organismes: [{ type: 'CPAM', nom: 'CPAM' }] });
    expect(questions).toEqual([]);
    const d = e.etat().dossiers[1];
    expect(d.profil.organismes.map((o: { type: string }) => o.type)).toEqual(['CPAM', 'Assistante sociale']);
    expect(e.etat()).toMatchObject({ actif: 1, screen: 'app' });
    expect(e.compteurs).toEqual({ changements: 1, marque: true });
  });

  it('dans l’application de bureau sans dossier de sauvegarde : une sauvegarde incomplète garde la marque', async () => {
    const e = etatEnMemoire();
    const sauvegarderTout = vi.fn(async () => ({ ok: true, echecs: ['Luc MARTIN'], manquants: [], volumineux: [] }));
    const { s, questions } = servicesEssai([true], {
      dansCoquille: () => true,
      choisirDossierSauvegarde: async () => '/sauve',
      sauvegarderTout,
    });
    await creerOperations(e.acces, s).onDone({ prenom: 'Luc', nom: 'MARTIN' });
    expect(questions.map((q) => q.titre)).toEqual(['app.premierSauveTitre']);
    expect(sauvegarderTout).toHaveBeenCalledTimes(1);
    expect(e.compteurs.marque).toBe(true);
  });
});

describe('chargement d’un dossier depuis un fichier', () => {
  it('même id, copie locale plus récente : « non » ne change rien ; « oui » garde l’avant, que restaurerAvant remet', async () => {
    const local = personne('d_a', 'Marie', 'DURAND', { dateModif: '2026-05-01T00:00:00Z', journal: [{ id: 1 }] });
    const fichier = personne('d_a', 'Marie', 'DURAND', { libelle: 'Autre', dateModif: '2026-01-01T00:00:00Z', journal: [] });
    const e = etatEnMemoire({ dossiers: [local] });
    const { s, questions } = servicesEssai([false, true]);
    const ops = creerOperations(e.acces, s);
    expect(await ops.onCharger(fichier)).toBe(false);
    expect(e.etat().dossiers[0]).toBe(local);
    expect(questions[0]).toMatchObject({ titre: 'app.rechargeRegressionTitre', ok: 'app.rechargeRegressionOk', annuler: 'commun.annuler' });
    expect(e.compteurs.changements).toBe(0);

    const stocke = await ops.onCharger(fichier);
    expect(stocke).toMatchObject({ id: 'd_a', libelle: 'Marie DURAND', journal: [] });
    expect(e.etat()).toMatchObject({ actif: 0, screen: 'app' });
    ops.restaurerAvant();
    expect(e.etat().dossiers[0]).toMatchObject({ id: 'd_a', journal: [{ id: 1 }] });
    expect(e.compteurs.changements).toBe(2);
  });

  it('un fichier plus récent et aussi complet remplace sans question', async () => {
    const local = personne('d_a', 'Marie', 'DURAND', { dateModif: '2026-01-01' });
    const e = etatEnMemoire({ dossiers: [local] });
    const { s, questions, avant } = servicesEssai();
    await creerOperations(e.acces, s).onCharger({ ...local, dateModif: '2026-02-01', journal: [{ id: 9 }] });
    expect(questions).toEqual([]);
    expect(avant.get('d_a')).toBe(local);
  });

  it('un homonyme d’un autre id : « Non, c’est une autre personne » crée un second dossier avec l’id du fichier', async () => {
    const e = etatEnMemoire({ dossiers: [personne('d_a', 'Marie', 'DURAND')] });
    const { s, questions } = servicesEssai([false]);
    const r = await creerOperations(e.acces, s).onCharger(personne('d_b', 'Marie', 'DURAND'));
    expect(questions[0]).toMatchObject({ message: 'app.homonymeMsg{"libelle":"Marie DURAND"}', ok: 'app.homonymeOk', annuler: 'app.homonymeNon' });
    expect(r).toMatchObject({ id: 'd_b' });
    expect(e.etat().dossiers.map((d) => d.id)).toEqual(['d_a', 'd_b']);
    expect(e.etat().actif).toBe(1);
  });

  it('un homonyme : « Oui, c’est la même » met à jour son dossier en gardant son id et son libellé', async () => {
    const e = etatEnMemoire({ dossiers: [personne('d_a', 'Marie', 'DURAND', { libelle: 'Maman' })] });
    const { s } = servicesEssai([true]);
    const r = await creerOperations(e.acces, s).onCharger(personne('d_b', 'Marie', 'DURAND', { journal: [{ id: 1 }] }));
    expect(r).toMatchObject({ id: 'd_a', libelle: 'Maman', journal: [{ id: 1 }] });
    expect(e.etat().dossiers).toHaveLength(1);
  });

  it('un dossier complet pris en gardant l’écran : le dossier ouvert reste ouvert, et chaque issue est dite', async () => {
    const ouvert = personne('d_a', 'Marie', 'DURAND');
    const autre = personne('d_b', 'Paul', 'ROY', { dateModif: '2026-01-01' });
    const e = etatEnMemoire({ dossiers: [ouvert, autre], actif: 0, screen: 'app' });
    const lectures: Record<string, unknown> = {
      'b.zip': { dossier: { ...autre, dateModif: '2026-02-01', journal: [{ id: 3 }] } },
      'c.zip': { dossier: personne('d_c', 'Léa', 'MARTIN') },
    };
    const ecrits: [string, unknown][] = [];
    const { s } = servicesEssai([], {
      importerDossierComplet: async (f: File) => {
        if (!(f.name in lectures)) throw new Error('Archive illisible (fin introuvable).');
        return lectures[f.name] as never;
      },
      verifierFormatDossier: (v: unknown) => ({ ok: true, dossier: v }),
      ecrireDossier: (id: string, d: unknown) => {
        ecrits.push([id, d]);
        return true;
      },
    });
    const ops = creerOperations(e.acces, s);
    const f = (nom: string) => new File([new Uint8Array(1)], nom);
    expect(await ops.accueillirListe(f('b.zip'), { garderOuvert: true })).toBe('charge');
    expect(await ops.accueillirListe(f('c.zip'), { garderOuvert: true })).toBe('charge');
    expect(await ops.accueillirListe(f('x.zip'), { garderOuvert: true })).toBe('illisible');
    expect(e.etat().dossiers.map((d) => d.id)).toEqual(['d_a', 'd_b', 'd_c']);
    expect(e.etat().dossiers[1].journal).toEqual([{ id: 3 }]);
    expect(e.etat()).toMatchObject({ actif: 0, screen: 'app' });
    // the save writes the open dossier's record only: those loaded beside it are written at once
    expect(ecrits.map(([id]) => id)).toEqual(['d_b', 'd_c']);
    // without the option the loaded dossier opens, as from the home screen
    expect(await ops.accueillirListe(f('b.zip'))).toBe('charge');
    expect(e.etat().actif).toBe(1);
  });
});

describe('ajout, remplacement, portefeuille', () => {
  it('ajouterDossier avec un id déjà présent lui donne un nouvel id', () => {
    const e = etatEnMemoire({ dossiers: [personne('d_a', 'A', 'B')] });
    const { s } = servicesEssai();
    const d = creerOperations(e.acces, s).ajouterDossier(personne('d_a', 'C', 'D'));
    expect(d.id).not.toBe('d_a');
    expect(e.etat().dossiers.map((x) => x.id)).toEqual(['d_a', d.id]);
  });

  it('portefeuille : question de régression comptée, « Annuler » arrête tout', async () => {
    const e = etatEnMemoire({ dossiers: [personne('d_a', 'A', 'B', { journal: [{}, {}] })] });
    const { s, questions, ecrits } = servicesEssai([false]);
    await creerOperations(e.acces, s).onImporterPortefeuille([personne('d_a', 'A', 'B'), personne('d_c', 'C', 'D')], 0);
    expect(questions[0].message).toBe('app.portefeuilleRegressionMsg{"n":1}');
    expect(ecrits).toEqual([]);
    expect(e.etat().dossiers).toHaveLength(1);
  });

  it('portefeuille accepté : chaque dossier écrit, compté nouveau ou mis à jour, les ignorés signalés', async () => {
    const e = etatEnMemoire({ dossiers: [personne('d_a', 'A', 'B')] });
    const { s, ecrits, messages } = servicesEssai();
    await creerOperations(e.acces, s).onImporterPortefeuille([personne('d_a', 'A', 'B', { journal: [{}] }), personne('d_z', 'Z', 'Y')], 2);
    expect(ecrits).toEqual(['d_a', 'd_z']);
    expect(messages).toEqual(['app.importOk{"ajoutes":1,"remplaces":1}app.importIgnores{"ignores":2}.']);
    expect(e.compteurs.changements).toBe(1);
  });

  it('portefeuille vide sans ignorés : 0 et 0', async () => {
    const e = etatEnMemoire();
    const { s, messages } = servicesEssai();
    await creerOperations(e.acces, s).onImporterPortefeuille([], 0);
    expect(messages).toEqual(['app.importOk{"ajoutes":0,"remplaces":0}.']);
    expect(e.compteurs.changements).toBe(0);
  });
});

describe('suppression et démos', () => {
  it('supprimer le dossier ouvert ramène à l’accueil ; supprimer un dossier avant lui garde le même ouvert', async () => {
    const liste = [personne('d_1', 'A', 'A'), personne('d_2', 'B', 'B'), personne('d_3', 'C', 'C')];
    const e = etatEnMemoire({ dossiers: liste, actif: 2, screen: 'app' });
    const { s, supprimes } = servicesEssai();
    const ops = creerOperations(e.acces, s);
    await ops.onDelete(0);
    expect(e.etat()).toMatchObject({ actif: 1, screen: 'app' });
    expect(e.etat().dossiers[1].id).toBe('d_3');
    await ops.onDelete(1);
    expect(e.etat()).toMatchObject({ actif: null, screen: 'dossiers' });
    expect(supprimes).toEqual(['d_1', 'd_3']);
    expect(e.compteurs.marque).toBe(false);
  });

  it('une démo ouverte, modifiée puis réinitialisée reprend son contenu de départ ; le bac se range', () => {
    const e = etatEnMemoire({ dossiers: [personne('d_1', 'A', 'A')] });
    const { s } = servicesEssai();
    const ops = creerOperations(e.acces, s);
    ops.onDemo(1);
    expect(e.etat()).toMatchObject({ actif: 1, screen: 'app' });
    e.acces.ecrire({ dossiers: [e.etat().dossiers[0], { ...e.etat().dossiers[1], journal: [{ x: 1 }] }] });
    ops.onResetDemo();
    expect(e.etat().dossiers[1]).toEqual({ demo: true, demoIndex: 1, profil: { nom: 'Démo 1' }, journal: [] });
    e.acces.ecrire({ screen: 'dossiers', actif: 0 });
    ops.onToggleDemos();
    expect(e.etat().dossiers.map((d) => d.demo ?? false)).toEqual([false, true, true, true]);
    ops.onToggleDemos();
    expect(e.etat().dossiers).toHaveLength(1);
    expect(e.etat().actif).toBe(0);
  });
});
