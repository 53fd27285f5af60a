import { beforeEach, describe, expect, it } from 'vitest';
import { libelleCoffre, nomDossierCoffre, racineCoffre } from './coffre';

beforeEach(() => localStorage.clear());

describe('vault folder naming', () => {
  it.each([
    [{ id: 'd_k3x_0abcd', libelle: 'Mon dossier' }, 'Mon dossier__d_k3x_0abcd', 'Mon dossier'],
    [{ id: 'd:1/é..2', libelle: '  Anne  ' }, 'Anne__d12', 'Anne'],
    [{}, 'dossier', 'dossier'],
    [{ id: ':::', libelle: '' }, 'dossier', 'dossier'],
    [{ id: 42, libelle: 7 }, '7__42', '7'],
  ])('%j lives in %s', (d, nom, libelle) => {
    expect(nomDossierCoffre(d)).toBe(nom);
    expect(libelleCoffre(d)).toBe(libelle);
  });
});

describe('storage root', () => {
  it('is stored trimmed and removed when blank', () => {
    expect(racineCoffre()).toBe('');
    racineCoffre('  /home/anne/Documents/coffres  ');
    expect(localStorage.getItem('quillane:racine-coffre')).toBe('/home/anne/Documents/coffres');
    expect(racineCoffre()).toBe('/home/anne/Documents/coffres');
    racineCoffre('   ');
    expect(localStorage.getItem('quillane:racine-coffre')).toBeNull();
  });
});
