// The journal's and the form's requests as the frame runs them, on a dossier held
// by stand-in updaters (each applies its function to the current value, as the
// application's updaters do).
import { describe, expect, it } from 'vitest';
import type { ContexteOnglet } from '../cadre/contexte';
import { declarerReclame, marquerRisque, supprimerEcriture } from './EcranSaisie';
import { enregistrerPaiement, ouvreGuidee } from './ModalePaiement';

/* eslint-disable @typescript-eslint/no-explicit-any */
function contexte(d: Record<string, any>, lectureSeule = false) {
  const etat: Record<string, any> = { ...d, toasts: [] as string[] };
  const maj = (cle: string) => (f: (x: any) => any) => {
    if (lectureSeule) return;
    etat[cle] = f(etat[cle]);
  };
  const ctx = {
    get profil() {
      return etat.profil;
    },
    get journal() {
      return etat.journal;
    },
    get coffre() {
      return etat.coffre;
    },
    get reglages() {
      return etat.reglages ?? {};
    },
    setJournal: maj('journal'),
    setProfil: maj('profil'),
    setCoffre: maj('coffre'),
    setReglages: maj('reglages'),
    lectureSeule,
    notifier: (m: string) => etat.toasts.push(m),
  } as unknown as ContexteOnglet;
  return { ctx, etat };
}

function dossier() {
  return {
    profil: { regimeSocial: 'regime-general', tropPercus: [] as any[] },
    journal: [
      { id: 'e1', sourceKey: 'salaire', montantBrut: 1000, mois: 0, annee: 2026 },
      { id: 'e2', sourceKey: 'salaire', montantBrut: 500, mois: 1, annee: 2026 },
    ],
    coffre: [
      { id: 'd1', ecritureIds: ['e1', 'e2'], ecritureId: 'e1' },
      { id: 'd2', ecritureIds: ['e2'], ecritureId: 'e2' },
    ],
  };
}

describe('requêtes du journal et du formulaire', () => {
  it('enregistrer un nouveau paiement : ajouté avec un id, pièces liées, message du compté', () => {
    const { ctx, etat } = contexte(dossier());
    enregistrerPaiement(ctx, { sourceKey: 'pension', montantBrut: 700, mois: 2, annee: 2026, _justifDocIds: ['d2'] });
    expect(etat.journal).toHaveLength(3);
    const nouvelle = etat.journal[2];
    expect(nouvelle.id).toMatch(/^\d+-[0-9a-z]{1,4}$/);
    expect(nouvelle).not.toHaveProperty('_justifDocIds');
    expect(etat.coffre.map((d: any) => d.ecritureIds)).toEqual([['e1', 'e2'], ['e2', nouvelle.id]]);
    expect(etat.toasts).toEqual(["✓ Pension d'invalidité : 700 € pris en compte par la CPAM"]);
  });

  it('cocher le risque, le déclarer réclamé, puis supprimer : aucun lien ni trop-perçu probable ne reste', () => {
    const { ctx, etat } = contexte(dossier());
    marquerRisque(ctx, etat.journal[0], true, { label: 'Salaire', montant: 1000 });
    expect(etat.profil.tropPercus).toHaveLength(1);
    declarerReclame(ctx, etat.journal[0], () => true);
    expect(etat.journal[0]).toMatchObject({ risqueReclamation: true, reclame: true });
    expect(etat.profil.tropPercus[0].statut).toBe('a_traiter');
    marquerRisque(ctx, etat.journal[1], true, { label: 'Salaire', montant: 500 });
    expect(etat.profil.tropPercus).toHaveLength(2);

    supprimerEcriture(ctx, 'e2');
    expect(etat.journal.map((e: any) => e.id)).toEqual(['e1']);
    expect(etat.coffre.map((d: any) => [d.ecritureIds, d.ecritureId])).toEqual([
      [['e1'], 'e1'],
      [[], null],
    ]);
    expect(etat.profil.tropPercus.map((t: any) => t.ref)).toEqual(['ecr-e1']);

    supprimerEcriture(ctx, 'e1');
    expect(etat.journal).toEqual([]);
    expect(etat.coffre.every((d: any) => d.ecritureIds.length === 0 && d.ecritureId === null)).toBe(true);
    expect(etat.profil.tropPercus).toHaveLength(1);
    expect(etat.profil.tropPercus[0]).toMatchObject({ statut: 'a_traiter', montant: 1000 });
    expect(etat.profil.tropPercus[0]).not.toHaveProperty('ref');
  });

  it('une réclamation refusée à la confirmation ne change rien', () => {
    const { ctx, etat } = contexte(dossier());
    const avant = JSON.stringify(etat);
    declarerReclame(ctx, etat.journal[0], () => false);
    expect(JSON.stringify(etat)).toBe(avant);
  });

  it('un dossier en lecture seule ignore chaque requête, sans message', () => {
    const { ctx, etat } = contexte(dossier(), true);
    const avant = JSON.stringify(etat);
    expect(enregistrerPaiement(ctx, { sourceKey: 'pension', montantBrut: 700, mois: 2, annee: 2026 })).toBe(false);
    marquerRisque(ctx, etat.journal[0], true);
    declarerReclame(ctx, etat.journal[0], () => true);
    supprimerEcriture(ctx, 'e1');
    expect(JSON.stringify(etat)).toBe(avant);
  });

  it('mode du formulaire d’un nouveau paiement', () => {
    expect(ouvreGuidee({ modeSaisie: 'guidee' }, [{}])).toBe(true);
    expect(ouvreGuidee({ modeSaisie: 'rapide' }, [])).toBe(false);
    expect(ouvreGuidee({}, [])).toBe(true);
    expect(ouvreGuidee(undefined, [{}])).toBe(false);
  });
});
