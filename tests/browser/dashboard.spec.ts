// The dashboard in Chromium, on a dossier seeded with a year of payments of three
// sources (salary, invalidity pension, AAH) at a fixed date: the figures, statuses
// and texts of both periods against values worked out by hand, a ceiling that
// changes in the middle of the year, the same figures after a reload, axe-core.
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { attendreOuverture, dossierEssai, ouvrirApp, semer } from './app-outils';

const navigateur = chromiumDuFichier();

// "Now" for every test: 15 July 2026, Paris time.
const MAINTENANT = new Date('2026-07-15T10:00:00+02:00');

// August 2025 to July 2026 (the rolling window ending in July 2026), each month:
// salary (1,000 € gross / 780 € net in 2025, 1,200 / 940 in 2026, counted on the
// gross), pension 600 € gross / 550 € net (counted on the gross), AAH 300 € (not
// counted; no net, so its gross reaches the pocket).
function journalAnnee() {
  const j: Record<string, unknown>[] = [];
  for (let k = 0; k < 12; k++) {
    const idx = 2025 * 12 + 7 + k;
    const annee = Math.floor(idx / 12);
    const mois = idx % 12;
    const n = `${annee}-${mois}`;
    j.push({ id: `s-${n}`, sourceKey: 'salaire', montantBrut: annee === 2025 ? 1000 : 1200, montantNet: annee === 2025 ? 780 : 940, mois, annee });
    j.push({ id: `p-${n}`, sourceKey: 'pension', montantBrut: 600, montantNet: 550, mois, annee });
    j.push({ id: `a-${n}`, sourceKey: 'aah', montantBrut: 300, mois, annee });
  }
  return j;
}

const ID = 'd_tdb';
const dossier = dossierEssai(ID, 'Louise', 'BERNARD', {
  journal: journalAnnee(),
  profil: { smc: '24000', annee: 2026, pensionMensuelle: '600' },
});

const espaces = (s: string | null) => (s ?? '').replace(/[\s\u00a0\u202f]+/g, ' ').trim();

// Opens the app on the seeded store at the fixed date. A profile change queued by
// `changerProfilAuRechargement` is written into the stored dossier at the start of
// the next load, after the page being left has saved (as an edit made elsewhere
// in the application would be).
async function ouvrirAuJour(dossiers: Record<string, unknown>[], cles: Record<string, string> = {}) {
  const page = await ouvrirApp(navigateur(), { stockage: { ...semer(dossiers), ...cles }, contexte: { timezoneId: 'Europe/Paris' } });
  await page.addInitScript(() => {
    const attente = sessionStorage.getItem('__essai_profil');
    if (!attente) return;
    sessionStorage.removeItem('__essai_profil');
    const { id, profil } = JSON.parse(attente);
    const cle = 'quillane:dossier:' + id;
    const d = JSON.parse(localStorage.getItem(cle) ?? '{}');
    d.profil = { ...d.profil, ...profil };
    d.revision = (Number(d.revision) || 0) + 1;
    localStorage.setItem(cle, JSON.stringify(d));
  });
  await page.clock.setFixedTime(MAINTENANT);
  await page.reload();
  await attendreOuverture(page);
  return page;
}

async function changerProfilAuRechargement(page: Page, id: string, profil: Record<string, unknown>) {
  await page.evaluate((v) => sessionStorage.setItem('__essai_profil', v), JSON.stringify({ id, profil }));
}

async function ouvrirDossier(page: Page, nom: string) {
  await page.getByRole('button', { name: `Ouvrir le dossier de ${nom}` }).click();
  await page.getByRole('heading', { name: nom }).waitFor();
  await page.locator('[data-carte="jauge"]').waitFor();
}

async function recharger(page: Page, nom: string) {
  await page.reload();
  await attendreOuverture(page);
  await ouvrirDossier(page, nom);
}

const periode = (page: Page, nom: 'Année' | '12 mois') =>
  page.getByRole('group', { name: /Période de la jauge/ }).getByRole('button', { name: nom }).click();

async function chiffres(page: Page) {
  const lire = async (k: string) => espaces(await page.locator(`[data-chiffre="${k}"]`).first().textContent());
  const existe = async (sel: string) => (await page.locator(sel).count()) > 0;
  return {
    cadran: espaces(await page.getByRole('img', { name: /^Cadran du plafond/ }).getAttribute('aria-label')),
    sousTitre: espaces(await page.locator('.tdb-sous').textContent()),
    compte: await lire('compte'),
    poche: await lire('poche'),
    marge: await lire('marge'),
    plafond: (await existe('[data-chiffre="plafond"]')) ? await lire('plafond') : null,
    projection: (await existe('[data-carte="projection"]'))
      ? {
          projete: await lire('projete'),
          statut: await lire('statut-projection'),
          texte: espaces(await page.locator('[data-carte="projection"]').textContent()),
        }
      : null,
    variable: await existe('.tdb-variable'),
  };
}

const MARGE_ANNUELLE =
  "À ce rythme (~1 800 €/mois pris en compte), il vous reste ≈ 11 400 € de marge — soit ~6 mois avant d'atteindre le plafond.";

describe('tableau de bord : chiffres des deux périodes', () => {
  it('année et 12 mois glissants calculés à la main, plafond changé en milieu d’année, mêmes chiffres après rechargement', async () => {
    const page = await ouvrirAuJour([dossier]);
    await ouvrirDossier(page, 'Louise BERNARD');

    // Rolling window first (general regime, no independent activity): Aug 2025 → Jul 2026,
    // counted 5 × 1,600 + 7 × 1,800 = 20,600 against 24,000 (85.8 %, above 70 %: vigilance).
    expect(await page.getByRole('button', { name: '12 mois' }).getAttribute('aria-pressed')).toBe('true');
    expect(await page.getByRole('combobox', { name: "Choisir l'année affichée" }).count()).toBe(0);
    const glissant = {
      cadran: 'Cadran du plafond : 86 % utilisé (20 600 € sur 24 000 €). Statut : Vigilance.',
      sousTitre: 'Revenus comptés par la CPAM · fenêtre Août 2025 → Juillet 2026',
      compte: '20 600 €',
      poche: '20 680 €',
      marge: '3 400 €',
      plafond: 'Plafond : 24 000 €',
      projection: null,
      variable: false,
    };
    expect(await chiffres(page)).toEqual(glissant);
    expect(espaces(await page.locator('[data-carte="mois"]').textContent())).toContain('Saisie de Juillet : ✓ faite.');
    expect(await page.locator('[data-carte="depassement"]').count()).toBe(0);
    expect(await violationsGraves(page)).toEqual([]);

    // Calendar year 2026: 7 × 1,800 = 12,600 counted (52.5 %), pocket 7 × 1,790 = 12,530;
    // projected 12,600 × 12 / 7 = 21,600, exactly 90 % of the ceiling: still "Vigilance".
    await periode(page, 'Année');
    const annuel = {
      cadran: 'Cadran du plafond : 53 % utilisé (12 600 € sur 24 000 €). Statut : Conforme.',
      sousTitre: 'Année civile 2026 · lecture indicative — le compte officiel de la CPAM est sur 12 mois glissants',
      compte: '12 600 €',
      poche: '12 530 €',
      marge: '11 400 €',
      plafond: 'Plafond : 24 000 €',
      projection: { projete: '21 600 €', statut: 'Vigilance' },
      variable: false,
    };
    const a = await chiffres(page);
    expect({ ...a, projection: a.projection && { projete: a.projection.projete, statut: a.projection.statut } }).toEqual(annuel);
    expect(a.projection?.texte).toContain('Au rythme de vos 7 premiers mois');
    expect(a.projection?.texte).toContain('soit 90% du plafond');
    expect(a.projection?.texte).toContain(MARGE_ANNUELLE);
    expect(await violationsGraves(page)).toEqual([]);

    // The year selector lists the journal's years, newest first; 2025 holds Aug–Dec only.
    const choix = page.getByRole('combobox', { name: "Choisir l'année affichée" });
    expect(await choix.locator('option').allTextContents()).toEqual(['2026', '2025']);
    await choix.selectOption('2025');
    expect(await chiffres(page)).toEqual({
      cadran: 'Cadran du plafond : 33 % utilisé (8 000 € sur 24 000 €). Statut : Conforme.',
      sousTitre: 'Année civile 2025 · lecture indicative — le compte officiel de la CPAM est sur 12 mois glissants',
      compte: '8 000 €',
      poche: '8 150 €',
      marge: '16 000 €',
      plafond: 'Plafond : 24 000 €',
      projection: null,
      variable: false,
    });

    // Leaving the tab forgets the period and the year: back on the rolling window.
    await page.locator('#onglet-ressources').click();
    await page.locator('#onglet-dashboard').click();
    await page.locator('[data-carte="jauge"]').waitFor();
    expect(await page.getByRole('button', { name: '12 mois' }).getAttribute('aria-pressed')).toBe('true');
    expect(await chiffres(page)).toEqual(glissant);

    // The ceiling goes up to 30,000 from April 2026 (the former one kept in the history).
    await changerProfilAuRechargement(page, ID, {
      smc: '30000',
      smcEffet: '2026-04',
      plafonds: [{ smc: '24000', annee: 2026, dateEffet: '2026-01' }],
    });
    await recharger(page, 'Louise BERNARD');
    // Rolling: Aug–Mar at 24,000 × 8/12 = 16,000 (13,400 counted, 83.75 %), Apr–Jul at
    // 30,000 × 4/12 = 10,000 (7,200, 72 %): the window's ceiling is 26,000.
    const varie = {
      cadran: 'Cadran du plafond : 84 % utilisé. Statut : Vigilance.',
      sousTitre: 'Revenus comptés par la CPAM · fenêtre Août 2025 → Juillet 2026',
      compte: '20 600 €',
      poche: '20 680 €',
      marge: '5 400 €',
      plafond: null,
      projection: null,
      variable: true,
    };
    expect(await chiffres(page)).toEqual(varie);
    expect(await page.getByText('Votre plafond change selon la période. Détail dans la Synthèse.').isVisible()).toBe(true);
    expect(await page.locator('[data-carte="revalo"]').count()).toBe(0);

    // Year 2026: Jan–Mar 24,000 × 3/12 = 6,000 (5,400, exactly 90 %), Apr–Dec 22,500
    // (7,200): ceiling 28,500; projection 21,600 is 75.8 % of it; margin 15,900 at
    // 1,800 a month is 8.8 months.
    await periode(page, 'Année');
    const a2 = await chiffres(page);
    expect({ ...a2, projection: a2.projection && { projete: a2.projection.projete, statut: a2.projection.statut } }).toEqual({
      cadran: 'Cadran du plafond : 90 % utilisé. Statut : Vigilance.',
      sousTitre: 'Année civile 2026 · lecture indicative — le compte officiel de la CPAM est sur 12 mois glissants',
      compte: '12 600 €',
      poche: '12 530 €',
      marge: '15 900 €',
      plafond: null,
      projection: { projete: '21 600 €', statut: 'Vigilance' },
      variable: true,
    });
    expect(a2.projection?.texte).toContain('soit 76% du plafond');
    expect(a2.projection?.texte).toContain(
      "À ce rythme (~1 800 €/mois pris en compte), il vous reste ≈ 15 900 € de marge — soit ~8 mois avant d'atteindre le plafond.",
    );

    // Reload: the screen starts again on the rolling window, with the same figures.
    await recharger(page, 'Louise BERNARD');
    expect(await chiffres(page)).toEqual(varie);
    await periode(page, 'Année');
    expect((await chiffres(page)).cadran).toBe(a2.cadran);
    const stocke = await page.evaluate((id) => JSON.parse(localStorage.getItem('quillane:dossier:' + id) ?? '{}'), ID);
    expect([stocke.profil.smc, stocke.profil.smcEffet, stocke.journal.length]).toEqual(['30000', '2026-04', 36]);
  });
});

describe('tableau de bord : dépassement, dossier vide, partage reçu', () => {
  it('dépassement réalisé et projeté : retenues, suspension de la pension, alerte vers la Synthèse', async () => {
    // Same year of payments, ceiling 12,000, pension 300 € a month.
    const d = dossierEssai('d_dep', 'Marc', 'PETIT', { journal: journalAnnee(), profil: { smc: '12000', annee: 2026, pensionMensuelle: '300' } });
    const page = await ouvrirAuJour([d]);
    await ouvrirDossier(page, 'Marc PETIT');
    // Rolling: 20,600 − 12,000 = 8,600 over; half of it a month is 358.33 €, above the
    // 300 € pension, so the pension would be suspended in full.
    const c = await chiffres(page);
    expect([c.cadran, c.marge]).toEqual([
      'Cadran du plafond : 172 % utilisé (20 600 € sur 12 000 €). Statut : Dépassement. Dépassement de 8 600 €.',
      '0 €',
    ]);
    // No margin left: its "0 €" is in the excess's red, not in the green of a margin.
    expect(await page.locator('[data-chiffre="marge"]').evaluate((e) => getComputedStyle(e).color)).toBe('rgb(185, 28, 28)');
    const exces = page.locator('[data-carte="depassement"]');
    expect(espaces(await exces.textContent())).toBe(
      espaces(
        "Vos revenus comptés dépassent le plafond d'environ 8 600 € sur l'année : la réduction atteindrait la pension, dont le versement peut être suspendu en totalité (300,00 €/mois). Vous ne devez rien au-delà. Ce qui a déjà été versé en trop peut être réclamé (« trop-perçu »). Le mieux est de déclarer ces revenus à votre caisse. Estimation indicative — la décision de votre CPAM fait foi." +
          "Cette retenue n'est pas définitive : elle porte sur les 3 mois civils qui suivent le contrôle de vos droits. Vos revenus des 12 derniers mois sont ensuite réexaminés — donc s'ils baissent, la retenue baisse au contrôle suivant.",
      ),
    );
    expect(await violationsGraves(page)).toEqual([]);

    // Year 2026: 12,600 − 12,000 = 600 over, 25 € a month: a reduction, not a suspension.
    await periode(page, 'Année');
    expect((await chiffres(page)).cadran).toBe(
      'Cadran du plafond : 105 % utilisé (12 600 € sur 12 000 €). Statut : Dépassement. Dépassement de 600 €.',
    );
    expect(espaces(await exces.textContent())).toContain("dépassent le plafond d'environ 600 € sur l'année. La pension est alors réduite d'environ 25,00 € par mois");
    // Projection 21,600: 9,600 over, 400 € a month, again above the pension.
    const proj = page.locator('[data-carte="projection"]');
    expect(await page.locator('[data-chiffre="projete"]').textContent()).toMatch(/^21\s600\s€$/);
    expect(espaces(await page.locator('[data-chiffre="statut-projection"]').textContent())).toBe('Dépassement projeté');
    const texteProj = espaces(await proj.textContent());
    expect(texteProj).toContain('soit 180% du plafond');
    expect(texteProj).toContain('Risque de dépassement du plafond');
    expect(texteProj).toContain('À ce rythme, dépassement projeté ≈ 9 600 €/an : la réduction atteindrait la pension, dont le versement pourrait être suspendu en totalité (300,00 €/mois).');
    expect(texteProj).not.toContain('de marge');
    expect(await violationsGraves(page)).toEqual([]);

    // Already 600 € over in 2026: the alert says so, it is not a risk at a pace.
    const alerte = page.locator('[data-carte="alertes"] button', { hasText: 'Plafond dépassé' });
    expect(espaces(await alerte.textContent())).toBe('Plafond dépassé : en 2026, vos revenus comptés sont déjà ≈ 600 € au-dessus du plafond. ›');
    await alerte.click();
    await page.waitForFunction(() => document.getElementById('onglet-synthese')?.getAttribute('aria-selected') === 'true');
  });

  it('sans paiement ni plafond : cadran vide, marge « — », rien saisi ce mois, alerte plafond vers le Profil', async () => {
    const d = dossierEssai('d_vide', 'Inès', 'ROUX');
    const page = await ouvrirAuJour([d]);
    await ouvrirDossier(page, 'Inès ROUX');
    const c = await chiffres(page);
    expect([c.cadran, c.marge, c.compte, c.projection]).toEqual(['Cadran du plafond : plafond non saisi.', '—', '0 €', null]);
    expect(await page.locator('.tdb-pill').textContent()).toBe('plafond non saisi');
    expect(espaces(await page.locator('[data-carte="mois"]').textContent())).toContain("Saisie de Juillet : rien saisi pour l'instant.");
    await periode(page, 'Année');
    expect(await page.getByRole('combobox', { name: "Choisir l'année affichée" }).count()).toBe(0);
    expect(espaces(await page.locator('.tdb-sous').textContent())).toContain('Année civile 2026');
    expect(await page.locator('[data-carte="projection"]').count()).toBe(0);
    // The month alert feeds the entry card only; the ceiling alert leads to the profile.
    const alertes = page.locator('[data-carte="alertes"] button');
    expect(await alertes.allTextContents()).toEqual([
      'Plafond de cumul (SMC) non saisi : demandez-le à votre CPAM, puis saisissez-le dans le Profil. ›',
    ]);
    expect(await violationsGraves(page)).toEqual([]);
    await alertes.first().click();
    await page.waitForFunction(() => document.getElementById('onglet-profil')?.getAttribute('aria-selected') === 'true');
  });

  it('partage reçu sans la situation : « Plafond non transmis », alerte sans onglet', async () => {
    const d = dossierEssai('d_recu', 'Paul', 'LEGRAND', {
      journal: journalAnnee().filter((e) => e.sourceKey === 'salaire'),
      role: 'rh_paie',
      lectureSeule: true,
      partageDe: { titulaireLibelle: 'Paul LEGRAND', role: 'rh_paie', perimetre: { statut: false, financier: true }, titreDeclare: false, recuLe: '2026-07-01T08:00:00.000Z' },
      profil: { regimeSocial: '', caisse: '', cat: '', smc: '' },
    });
    const page = await ouvrirAuJour([d]);
    await ouvrirDossier(page, 'Paul LEGRAND');
    // Read-only: no regime to choose on someone else's dossier.
    expect(await page.getByRole('heading', { name: 'Régime non renseigné' }).count()).toBe(0);
    const alerte = page.locator('[data-carte="alertes"] button', { hasText: 'Plafond non transmis' });
    await alerte.click();
    expect(await page.locator('#onglet-dashboard').getAttribute('aria-selected')).toBe('true');
    expect(await page.locator('[data-carte="jauge"]').isVisible()).toBe(true);
  });
});

describe('tableau de bord : rappels et cartes sous condition', () => {
  const texteCarte = async (page: Page, carte: string) => espaces(await page.locator(`[data-carte="${carte}"]`).textContent());
  const base = { journal: journalAnnee() };

  it('régime IEG : année d’abord, textes CNIEG, retenue sans paragraphe de durée, note sur les 12 mois', async () => {
    const d = dossierEssai('d_ieg', 'Hugo', 'FAURE', { ...base, profil: { regimeSocial: 'ieg', caisse: 'CNIEG', smc: '12000', annee: 2026, pensionMensuelle: '3000' } });
    const page = await ouvrirAuJour([d]);
    await ouvrirDossier(page, 'Hugo FAURE');
    expect(await page.getByRole('button', { name: 'Année' }).getAttribute('aria-pressed')).toBe('true');
    expect(await page.getByRole('group', { name: 'Période de la jauge : année ou 12 derniers mois' }).count()).toBe(1);
    expect(espaces(await page.locator('#tdb-titre-jauge').textContent())).toBe('Plafond de cumul — 100 % du dernier salaire');
    expect((await chiffres(page)).sousTitre).toBe('Année 2026 · revenus comptés par la CNIEG');
    // 600 over the year, cut in full: 50 € a month; no paragraph on the reduction's duration.
    expect(await texteCarte(page, 'depassement')).toBe(
      espaces(
        "Vos revenus comptés dépassent le plafond d'environ 600 € sur l'année. La CNIEG réduit alors la pension à due concurrence de l'excédent, soit environ 50,00 € par mois. Ce qui a déjà été versé en trop peut être réclamé (« trop-perçu »). Le mieux est de déclarer ces revenus à la CNIEG. Estimation indicative — la décision de la CNIEG fait foi.",
      ),
    );
    expect(await page.locator('.tdb-note-ieg').count()).toBe(0);
    await periode(page, '12 mois');
    expect((await chiffres(page)).sousTitre).toBe('12 derniers mois · lecture indicative — le contrôle CNIEG est annuel');
    expect(await page.locator('.tdb-note-ieg').textContent()).toMatch(/^ℹ️ /);
    expect(await violationsGraves(page)).toEqual([]);
  });

  it.each([
    [
      'revalorisation due, estimation au coefficient de l’année',
      { smc: '24000', smcEffet: '2025-04' },
      'revalo',
      "Depuis le 1ᵉʳ avril 2026, votre caisse a normalement revalorisé vos montants. Demandez les nouvelles valeurs à votre caisse (votre espace retraite et invalidité en ligne), puis mettez votre dossier à jour. Estimation : 24 192 € (ancienne valeur × 1,008) — à confirmer avec le chiffre officiel.Mettre à jour mon plafond",
    ],
    [
      'revalorisation proche, date manuelle au jour borné',
      { smc: '24000', smcEffet: '2025-08', revaloMode: 'manuel', revaloMois: 8, revaloJour: 45 },
      'revalo',
      "Votre caisse revalorise normalement vos montants le 31/08. Rien à faire d'ici là : à cette date, ce tableau vous guidera pour récupérer les nouveaux montants.Voir mon profil",
    ],
    [
      'plafond d’une année passée',
      { smc: '24000', annee: 2025 },
      'perime',
      "Votre plafond date de 2025. Pensez à saisir votre plafond 2026 dans l'onglet Profil — l'ancien sera rangé tout seul dans l'historique.",
    ],
    [
      'plafond estimé',
      { smc: '24000', annee: 2026, smcEstime: true },
      'estime',
      "estiméVotre plafond est une estimation calculée par l'app. Demandez le chiffre exact à votre CPAM et saisissez-le dans le Profil.",
    ],
    [
      'plus de trois organismes sans date',
      {
        smc: '24000',
        annee: 2026,
        organismes: [
          { nom: 'CPAM de Paris', type: 'CPAM' },
          { nom: 'CAF de Paris', type: 'CAF' },
          { nom: 'France Travail', type: 'Autre' },
          { nom: 'Mutuelle Alpha', type: 'Prévoyance' },
        ],
      },
      'organismes',
      'Dates 2026 à compléter : CPAM de Paris · CAF de Paris · France Travail …',
    ],
  ])('%s', async (_nom, profil, carte, attendu) => {
    const d = dossierEssai('d_carte', 'Rose', 'DUMAS', { ...base, profil });
    const page = await ouvrirAuJour([d]);
    await ouvrirDossier(page, 'Rose DUMAS');
    expect((await texteCarte(page, carte)).startsWith(espaces(attendu))).toBe(true);
    for (const autre of ['revalo', 'perime', 'estime'].filter((c) => c !== carte)) {
      expect(await page.locator(`[data-carte="${autre}"]`).count(), autre).toBe(0);
    }
    expect(await violationsGraves(page)).toEqual([]);
    const bouton = page.locator(`[data-carte="${carte}"] button`);
    if ((await bouton.count()) > 0) {
      await bouton.click();
      await page.waitForFunction(() => document.getElementById('onglet-profil')?.getAttribute('aria-selected') === 'true');
    }
  });

  it('reste à vivre négatif en rouge, par personne aussi', async () => {
    // July: net 940 + 550 + 300 = 1,790, rent 2,000: −210 for a household of 3.
    const d = dossierEssai('d_rav', 'Nora', 'BLANC', {
      ...base,
      depenses: { modele: [{ id: 'loyer', libelle: 'Loyer', montantDefaut: '2 000', compte: true }], snapshots: {} },
      profil: { smc: '24000', annee: 2026, tailleFoyer: 3 },
    });
    const page = await ouvrirAuJour([d]);
    await ouvrirDossier(page, 'Nora BLANC');
    const carte = page.locator('[data-carte="rav"]');
    expect(await texteCarte(page, 'rav')).toBe(
      'Reste à vivre (Juillet)net du mois − vos dépenses comptées · ≈ -7 €/joursoit -70 € par personne (foyer de 3) · ≈ -2 €/jour/personne-210 €›',
    );
    const rouge = 'rgb(220, 38, 38)';
    expect(await page.locator('[data-chiffre="rav"]').evaluate((e) => getComputedStyle(e).color)).toBe(rouge);
    expect(await carte.locator('.tdb-separe span').evaluate((e) => getComputedStyle(e).color)).toBe(rouge);
    await carte.click();
    await page.waitForFunction(() => document.getElementById('onglet-net')?.getAttribute('aria-selected') === 'true');
  });
});

describe('tableau de bord : choix du régime', () => {
  const profilStocke = (page: Page, id: string) =>
    page.evaluate((id) => JSON.parse(localStorage.getItem('quillane:dossier:' + id) ?? '{}').profil ?? {}, id);

  it('sans régime, la porte du régime en tête ; le choix est enregistré dans le profil', async () => {
    const d = dossierEssai('d_sans', 'Jules', 'MOREL', { journal: journalAnnee(), profil: { regimeSocial: '', caisse: '', smc: '24000', annee: 2026 } });
    const page = await ouvrirAuJour([d]);
    await ouvrirDossier(page, 'Jules MOREL');
    await page.getByRole('heading', { name: 'Régime non renseigné' }).waitFor();
    expect(await violationsGraves(page)).toEqual([]);
    await page.getByRole('button', { name: /Régime général · CPAM/ }).click();
    await page.waitForFunction(() => !document.getElementById('regime-porte-titre'));
    await page.waitForFunction(
      (id) => JSON.parse(localStorage.getItem('quillane:dossier:' + id) ?? '{}').profil?.regimeSocial === 'regime-general',
      'd_sans',
    );
    expect(await profilStocke(page, 'd_sans')).toMatchObject({ regimeSocial: 'regime-general', caisse: 'CPAM', smc: '24000' });
  });

  it('régime hors liste : l’avis remplace la porte, et la rouvrir remet la liste', async () => {
    const d = dossierEssai('d_hors', 'Anne', 'GIRARD', { journal: journalAnnee(), profil: { regimeSocial: '', caisse: '', regimeHorsListe: true } });
    const page = await ouvrirAuJour([d]);
    await ouvrirDossier(page, 'Anne GIRARD');
    expect(await page.getByRole('heading', { name: 'Régime non renseigné' }).count()).toBe(0);
    await page.getByRole('button', { name: 'Mon régime figure finalement dans la liste' }).click();
    await page.getByRole('heading', { name: 'Régime non renseigné' }).waitFor();
    await page.waitForFunction(
      (id) => JSON.parse(localStorage.getItem('quillane:dossier:' + id) ?? '{}').profil?.regimeHorsListe === false,
      'd_hors',
    );
  });
});

describe('tableau de bord : en anglais', () => {
  it('les textes de l’écran viennent de la traduction anglaise, les montants restent écrits à la française', async () => {
    const page = await ouvrirAuJour([dossier], { ql_langue: 'en' });
    await page.getByRole('button', { name: /Louise BERNARD/ }).first().click();
    await page.locator('[data-carte="jauge"]').waitFor();
    expect(espaces(await page.locator('#tdb-titre-jauge').textContent())).toBe('SMC — your earnings ceiling');
    expect((await chiffres(page)).sousTitre).toBe('Income counted by the CPAM · window August 2025 → July 2026');
    const stats = espaces(await page.locator('[data-carte="stats"]').textContent());
    expect(stats).toBe('Countedwhat the CPAM counts against your ceiling20 600 €Net in pocketeverything that comes in, counted or not20 680 €Available marginyou can still earn3 400 €');
    expect(espaces(await page.locator('[data-carte="mois"]').textContent())).toContain('July entry : ✓ done.');
    expect(await violationsGraves(page)).toEqual([]);
  });
});
