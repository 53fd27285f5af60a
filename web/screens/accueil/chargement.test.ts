import { describe, expect, it, vi } from 'vitest';
import { lireFichierDossier, MSG_ZIP_RENOMME, type OutilsChargement } from './chargement';

// A small stand-in for the format check: the same refusal kinds as the real one.
function verifier(v: unknown) {
  if (!v || typeof v !== 'object' || Array.isArray(v)) return { ok: false as const, raison: 'format' };
  const o = v as Record<string, unknown>;
  if (o.type === 'dossier-partage' || 'partageVue' in o) return { ok: false as const, raison: 'partage' };
  if (o.type === 'portefeuille' && Array.isArray(o.dossiers)) return { ok: false as const, raison: 'portefeuille' };
  if (!o.profil) return { ok: false as const, raison: 'format' };
  if (typeof o.schema === 'number' && o.schema > 5) return { ok: false as const, raison: 'futur' };
  return { ok: true as const, dossier: o };
}

const outils = (extra: Partial<OutilsChargement> = {}): OutilsChargement => ({
  marque: 'Oravelis',
  verifierFormatDossier: verifier,
  ressembleZip: (t) => t.startsWith('PK'),
  importerDossierComplet: vi.fn(async () => ({ dossier: { profil: { nom: 'A' }, schema: 5 }, documents: [] })),
  ...extra,
});

const fichier = (contenu: string | Uint8Array, nom: string) => new File([contenu as BlobPart], nom);

describe('chargement d’un fichier de dossier', () => {
  it.each([
    ['texte qui n’est pas du JSON', fichier('bonjour', 'a.json'), 'Fichier illisible : ce n\'est pas un dossier Oravelis.'],
    ['fichier vide', fichier('', 'vide.json'), 'Fichier illisible : ce n\'est pas un dossier Oravelis.'],
    ['ZIP renommé en .json', fichier(new Uint8Array([0x50, 0x4b, 3, 4, 0, 0]), 'x.json'), MSG_ZIP_RENOMME],
    ['partage par rôle', fichier(JSON.stringify({ type: 'dossier-partage', dossier: {} }), 'p.json'), 'Ce fichier est un partage par rôle — un extrait filtré, pas un dossier complet.\n\nOuvrez-le depuis l\'onglet Profil → « Charger un dossier » : il y est accueilli à part, en lecture seule selon le rôle.'],
    ['portefeuille', fichier(JSON.stringify({ type: 'portefeuille', dossiers: [] }), 'pf.json'), 'Ce fichier est un portefeuille (plusieurs dossiers).\n\nUtilisez le bouton « Importer » de l\'accueil, qui le lit d\'un coup.'],
    ['schéma plus récent', fichier(JSON.stringify({ profil: {}, schema: 9 }), 'f.json'), 'Ce fichier a été créé avec une version plus récente de l\'application Oravelis. Mettez à jour l\'application pour l\'ouvrir.\n\nAucune donnée n\'a été modifiée.'],
    ['autre format JSON', fichier('[1,2]', 'l.json'), 'Fichier invalide : ce n\'est pas un dossier Oravelis.'],
    ['null', fichier('null', 'n.json'), 'Fichier invalide : ce n\'est pas un dossier Oravelis.'],
  ])('%s : refusé avec son message', async (_nom, f, message) => {
    expect(await lireFichierDossier(f, outils())).toEqual({ ok: false, message });
  });

  it('un dossier JSON valide passe, sans archive', async () => {
    const r = await lireFichierDossier(fichier(JSON.stringify({ profil: { nom: 'X' }, schema: 5 }), 'd.JSON'), outils());
    expect(r).toEqual({ ok: true, dossier: { profil: { nom: 'X' }, schema: 5 }, complet: null });
  });

  it('un .zip (toute casse) est lu comme dossier complet puis vérifié ; son erreur est montrée', async () => {
    const o = outils();
    const r = await lireFichierDossier(fichier(new Uint8Array([1]), 'D.ZIP'), o);
    expect(o.importerDossierComplet).toHaveBeenCalledTimes(1);
    expect(r.ok).toBe(true);
    const ko = outils({ importerDossierComplet: async () => { throw new Error('Archive abîmée.'); } });
    expect(await lireFichierDossier(fichier(new Uint8Array([1]), 'd.zip'), ko)).toEqual({ ok: false, message: 'Archive abîmée.' });
    const sansTexte = outils({ importerDossierComplet: async () => { throw {}; } });
    expect(await lireFichierDossier(fichier(new Uint8Array([1]), 'd.zip'), sansTexte)).toEqual({
      ok: false,
      message: 'Fichier illisible : ce n\'est pas un dossier complet Oravelis.',
    });
    const futur = outils({ importerDossierComplet: async () => ({ dossier: { profil: {}, schema: 7 } }) });
    const rf = await lireFichierDossier(fichier(new Uint8Array([1]), 'd.zip'), futur);
    expect(rf.ok).toBe(false);
  });

  it('une erreur de lecture répond « Impossible de lire le fichier. »', async () => {
    const f = fichier('x', 'a.json');
    Object.defineProperty(f, 'text', { value: () => Promise.reject(new Error('io')) });
    expect(await lireFichierDossier(f, outils())).toEqual({ ok: false, message: 'Impossible de lire le fichier.' });
  });
});
