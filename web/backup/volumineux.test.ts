import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { CoquilleFactice } from '../formats/coquille-factice';
import { definirDossierSauvegarde, sauvegarderTout } from './index';

// The size limit lowered so that a small dossier stands for one above 200 MB.
vi.mock('../formats/archive', async (original) => ({ ...(await original<typeof import('../formats/archive')>()), LIMITE_OCTETS: 2000 }));

const F = '/home/u/Sauv';
let coquille: CoquilleFactice;
beforeEach(() => {
  localStorage.clear();
  coquille = new CoquilleFactice().installer();
  coquille.creerDossier(F);
  definirDossierSauvegarde(F);
});
afterEach(() => CoquilleFactice.retirer());

it('a dossier whose generation would exceed the limit is reported and not written; the others are', async () => {
  const gros = { id: 'dg', libelle: 'Gros', profil: { nom: 'Gros' }, journal: Array.from({ length: 100 }, (_, i) => ({ id: `e${i}`, montantBrut: i })) };
  const petit = { id: 'dp', libelle: 'Petit', profil: { nom: 'Petit' }, journal: [] };
  const r = await sauvegarderTout([gros, petit], '1');
  expect(r).toEqual({ ok: true, ecrits: 1, echecs: [], manquants: [], volumineux: ['Gros'] });
  const zips = coquille.lister(F).filter((n) => n.endsWith('.zip'));
  expect(zips).toHaveLength(1);
  expect(zips[0]).toMatch(/^Petit__dp__/);
  // refused for size is not "nothing could be written": no relocation is asked
  expect(await sauvegarderTout([gros], '1')).toEqual({ ok: true, ecrits: 0, echecs: [], manquants: [], volumineux: ['Gros'] });
  expect(coquille.messages).toEqual([]);
});
