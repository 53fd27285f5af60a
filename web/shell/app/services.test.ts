import { describe, expect, it } from 'vitest';
import { tApp, traduireRempli } from './services';

describe('textes de l’application', () => {
  it('les clés d’autres sections gardent leurs valeurs quand le lexique ne les a pas encore', () => {
    expect(tApp('sav.notifRefuseVolume', { liste: 'Marie, Luc' })).toMatch(/^⚠ La sauvegarde de Marie, Luc n'a PAS été enregistrée/);
    expect(traduireRempli('apropos.cleAbsente', 'À propos — {marque}')).toBe('À propos — Oravelis');
    expect(tApp('app.quitTitre')).toBe('Quitter Oravelis');
  });
});
