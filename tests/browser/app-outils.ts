// Helpers of the application-shell browser tests: a fresh context per test with
// reduced motion (the opening goes in half a second), optional seeding of the
// local store before the first load, and waits on the home screen.
import type { Browser, BrowserContextOptions, Page } from 'playwright-core';
import { urlBase } from './navigateur';

export interface OptionsOuverture {
  accepte?: boolean;
  /** Local-store keys written once, before the first load of the context. */
  stockage?: Record<string, string>;
  contexte?: BrowserContextOptions;
}

export async function ouvrirApp(navigateur: Browser, o: OptionsOuverture = {}): Promise<Page> {
  const contexte = await navigateur.newContext({ viewport: { width: 1200, height: 800 }, reducedMotion: 'reduce', ...o.contexte });
  const page = await contexte.newPage();
  const cles: Record<string, string> = { ...(o.stockage ?? {}) };
  if (o.accepte !== false) cles.ql_avertissement_v1 = '1';
  await page.addInitScript((c: Record<string, string>) => {
    if (sessionStorage.getItem('__essai_seme')) return;
    sessionStorage.setItem('__essai_seme', '1');
    for (const [k, v] of Object.entries(c)) localStorage.setItem(k, v);
  }, cles);
  await page.addInitScript(suivrePastille);
  await page.goto(urlBase() + '/');
  await attendreOuverture(page);
  return page;
}

/** In the page: counts the save pills that enter the "saved" state, so that none is missed. */
function suivrePastille() {
  const w = window as unknown as { __sauvees: number };
  w.__sauvees = 0;
  const voir = (n: Node) => {
    if (!(n instanceof Element)) return;
    for (const e of [n, ...n.querySelectorAll('.pastille-sauve')]) if (e.classList.contains('pastille-sauve') && e.classList.contains('saved')) w.__sauvees += 1;
  };
  new MutationObserver((l) => {
    for (const m of l) {
      if (m.type === 'attributes') voir(m.target);
      else m.addedNodes.forEach(voir);
    }
  }).observe(document, { childList: true, subtree: true, attributes: true, attributeFilter: ['class'] });
}

/** How many times a save pill has shown "saved" since the page loaded. */
export const pastillesSauvees = (page: Page) => page.evaluate(() => (window as unknown as { __sauvees: number }).__sauvees);

/** Waits until a save pill has shown "saved" more than `deja` times. */
export async function attendreSauve(page: Page, deja = 0) {
  await page.waitForFunction((n) => (window as unknown as { __sauvees: number }).__sauvees > n, deja, { timeout: 10_000 });
}

export async function attendreOuverture(page: Page) {
  await page.waitForFunction(() => !document.getElementById('ql-ouverture'), undefined, { timeout: 10_000 });
}

/** A stored dossier in the shape the store keeps (tray plus one record per dossier). */
export function semer(dossiers: Record<string, unknown>[]): Record<string, string> {
  const cles: Record<string, string> = {};
  for (const d of dossiers) cles[`quillane:dossier:${String(d.id)}`] = JSON.stringify(d);
  cles['quillane:bac'] = JSON.stringify({ schemaBac: 1, ids: dossiers.map((d) => d.id), actifId: dossiers[0]?.id ?? null });
  return cles;
}

export function dossierEssai(id: string, prenom: string, nom: string, extra: Record<string, unknown> = {}) {
  const { profil, ...reste } = extra as { profil?: Record<string, unknown> };
  return {
    id,
    libelle: `${prenom} ${nom}`,
    schema: 5,
    dateModif: '2026-01-01T10:00:00.000Z',
    revision: 1,
    journal: [],
    coffre: [],
    ...reste,
    profil: { prenom, nom, regimeSocial: 'regime-general', caisse: 'CPAM', cat: 'CAT 1', ...(profil ?? {}) },
  };
}

/** Answers the page's confirm boxes in order (true = OK), and records their texts. */
export function repondreConfirmations(page: Page, reponses: boolean[]) {
  const vus: string[] = [];
  page.on('dialog', async (d) => {
    vus.push(d.message());
    if (d.type() === 'confirm') {
      const r = reponses.length ? reponses.shift() : false;
      await (r ? d.accept() : d.dismiss());
    } else await d.accept();
  });
  return vus;
}

/**
 * From the home screen, makes a dossier through the wizard: general scheme (CPAM), `nom` and
 * `prenom` as typed, invalidity recognised on 2021-03-15, CAT 2, a salary, an SMC of 24 500 €.
 */
export async function creerDossierAssistant(page: Page, nom: string, prenom: string) {
  await page.getByRole('button', { name: 'Créer un nouveau dossier' }).click();
  await page.getByRole('button', { name: /Régime général · CPAM/ }).click();
  await page.getByRole('button', { name: 'Continuer →' }).click();
  await page.getByLabel('NOM', { exact: true }).fill(nom);
  await page.getByLabel('Prénom', { exact: true }).fill(prenom);
  await page.getByLabel("Date de reconnaissance de l'invalidité").fill('2021-03-15');
  await page.getByRole('button', { name: 'Continuer →' }).click();
  await page.getByRole('button', { name: 'CAT 2' }).click();
  await page.getByRole('button', { name: 'Continuer →' }).click();
  await page.getByRole('switch', { name: 'Salaire' }).click();
  await page.getByRole('button', { name: 'Continuer →' }).click();
  await page.getByLabel('SMC — votre plafond (€ / an)').fill('24500');
  await page.getByRole('button', { name: 'Continuer →' }).click();
  await page.getByRole('button', { name: 'Terminer ✓' }).click();
}
