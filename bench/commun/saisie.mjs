// The entry form's save, as the Chromium benches time it: the form opened on a
// "Salaire" payment of 1 000, then "Enregistrer" clicked and timed.
import { chronoImage } from './chromium.mjs';

// Clicks "Enregistrer" in the open form; answers the milliseconds until the result
// holds (looked at on every DOM change and animation frame) and until the frame
// after it. With `versTableau`, the dashboard tab is clicked at the first frame
// after the form has closed.
export const chronoEnregistrer = (page, versTableau) =>
  chronoImage(
    page,
    {
      avant: () => ({
        lignesAvant: document.querySelectorAll('tr.sai-ligne').length,
        avantTableau: window.__texteTableau ?? '',
        bouton: [...document.querySelectorAll('.sai-formulaire .sai-actions button')].find((b) => b.textContent.trim() === 'Enregistrer'),
        tabClique: false,
      }),
      agir: (_, e) => e.bouton.click(),
      parImage: (versTableau, e) => {
        if (versTableau && !e.tabClique && !document.querySelector('.sai-formulaire')) {
          e.tabClique = true;
          document.getElementById('onglet-dashboard').click();
        }
      },
      pret: (versTableau, e) => {
        if (document.querySelector('.sai-formulaire')) return false;
        if (!versTableau) return document.querySelectorAll('tr.sai-ligne').length > e.lignesAvant;
        const p = document.getElementById('cadre-ecran');
        return !!document.querySelector('#onglet-dashboard[aria-selected="true"]') && !!p?.querySelector('[data-carte="jauge"]') && p.textContent !== e.avantTableau;
      },
    },
    versTableau,
    { texte: true, uneImageDabord: true },
  );

export async function ouvrirFormulaire(page) {
  await page.click('#onglet-saisie');
  await page.getByRole('button', { name: "J'ai reçu un paiement" }).click();
  const f = page.locator('.sai-formulaire');
  await f.getByRole('button', { name: 'Salaire', exact: true }).click();
  await f.locator('input[inputmode="decimal"]').first().fill('1 000');
  await f.locator('button', { hasText: /^Enregistrer$/ }).waitFor();
}
