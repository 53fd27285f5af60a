// A date typed in part in Chromium, in the wizard's identity step: the field says
// how to type the date, under itself and as the reason "Continuer" stays greyed;
// the rest of the date typed, the message goes and the step may go on.
import { describe, expect, it } from 'vitest';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { ouvrirApp } from './app-outils';

const navigateur = chromiumDuFichier();

describe('date tapée en partie', () => {
  it.each([
    {
      langue: 'fr',
      nouveau: 'Créer un nouveau dossier',
      regime: /Régime général · CPAM/,
      continuer: 'Continuer →',
      nom: 'NOM',
      date: "Date de reconnaissance de l'invalidité",
      message: "Date incomplète : tapez le jour, puis « / », le mois, « / » et l'année (jj/mm/aaaa).",
    },
    {
      langue: 'en',
      nouveau: 'Create a new dossier',
      // the regimes keep their French names
      regime: /Régime général · CPAM/,
      continuer: 'Continue →',
      nom: 'SURNAME',
      date: 'Date the invalidity was recognised',
      message: 'Incomplete date: type the month, then “/”, the day, “/” and the year (mm/dd/yyyy).',
    },
  ])('$langue : le message sous le champ, raison du bouton grisé, puis parti avec la date entière', async (c) => {
    const page = await ouvrirApp(navigateur(), { stockage: { ql_langue: c.langue } });
    await page.getByRole('button', { name: c.nouveau }).click();
    await page.getByRole('button', { name: c.regime }).click();
    await page.getByRole('button', { name: c.continuer }).click();
    await page.getByLabel(c.nom, { exact: true }).fill('Martin');

    const champ = page.getByLabel(c.date);
    const continuer = page.getByRole('button', { name: c.continuer });
    // the field at the very bottom of the view: its message would come below the fold
    await champ.evaluate((e) => e.scrollIntoView({ block: 'end' }));
    await champ.focus();
    // the day and the month: the year is missing, the engine has no value
    await page.keyboard.type('0303');
    const message = page.getByText(c.message, { exact: true });
    await message.waitFor();
    expect(await champ.inputValue()).toBe('');
    const id = await message.getAttribute('id');
    expect(await message.getAttribute('role')).toBe('status');
    expect((await champ.getAttribute('aria-describedby'))?.split(' ')).toEqual([id, 'onb-aide-reco']);
    expect(await champ.getAttribute('aria-invalid')).toBe('true');
    expect(await continuer.isDisabled()).toBe(true);
    expect(await continuer.getAttribute('aria-describedby')).toBe(id);
    // under the field, not beside or over it
    const [boiteChamp, boiteMessage] = await Promise.all([champ.boundingBox(), message.boundingBox()]);
    expect(boiteMessage!.y).toBeGreaterThanOrEqual(boiteChamp!.y + boiteChamp!.height - 1);
    // and brought into view
    expect(boiteMessage!.y + boiteMessage!.height).toBeLessThanOrEqual(page.viewportSize()!.height);
    // the partial date is the only error the step shows
    expect(await page.getByRole('alert').count()).toBe(0);
    expect(await violationsGraves(page)).toEqual([]);

    await page.keyboard.type('2021');
    await page.waitForFunction(() => !document.querySelector('.champ-date-incomplet:not(:empty)'));
    expect(await champ.inputValue()).toBe('2021-03-03');
    expect(await champ.getAttribute('aria-describedby')).toBe('onb-aide-reco');
    expect(await continuer.isDisabled()).toBe(false);
    expect(await continuer.getAttribute('aria-describedby')).toBeNull();
  });
});
