// The dossier's alert list (the dashboard's "À surveiller" card and its entry
// card) and the yearly revaluation reminder. Plain functions, no React.
import { estObjet } from '../../model';
import { tRegime, moisNoms } from '../../i18n';
import {
  datationPlafond,
  estIeg,
  formatEuros,
  indexMois,
  natureAccordee,
  type StatutDossier,
} from '../../model';
import { estPartage } from '../partage/droits';
import { anneeEntree, moisEntree } from './tableau';

type Objet = Record<string, unknown>;


export interface Alerte {
  id: string;
  niveau: 'alerte' | 'info';
  onglet: string | null;
  texte: string;
}

/** Text lookup of the alerts: (regime, key, values) → text. */
export type Textes = (regime: string, cle: string, valeurs?: Record<string, string | number>) => string;

const textesParDefaut: Textes = (regime, cle, valeurs) => tRegime(regime, cle, valeurs);

export function alertesDossier(
  statut: Partial<StatutDossier> | null | undefined,
  profil: unknown,
  journal: readonly unknown[] | null | undefined,
  dossier: unknown,
  maintenant: Date = new Date(),
  textes: Textes = textesParDefaut,
): Alerte[] {
  const p: Objet = estObjet(profil) ? profil : {};
  const s: Partial<StatutDossier> = statut ?? {};
  const regime = typeof p.regimeSocial === 'string' ? p.regimeSocial : '';
  const ieg = estIeg(p);
  const entrees = (Array.isArray(journal) ? journal : []).filter(estObjet);
  const an = maintenant.getFullYear();
  const mo = maintenant.getMonth();
  const out: Alerte[] = [];

  // 1. Overrun: already reached (the counted total is above the ceiling), else
  // projected at the pace of the months entered.
  const dep = s.depProjete;
  const seuil = typeof s.seuil === 'number' && Number.isFinite(s.seuil) ? s.seuil : 0;
  const total = typeof s.totalCompte === 'number' && Number.isFinite(s.totalCompte) ? s.totalCompte : 0;
  if (seuil > 0 && total > seuil) {
    const x = formatEuros(total - seuil);
    out.push({ id: 'dep', niveau: 'alerte', onglet: 'synthese', texte: textes(regime, 'alerte.depAtteint', { x, an: s.annee ?? an }) });
  } else if (typeof dep === 'number' && Number.isFinite(dep) && (s.statutProj === 'depassement' || dep > 0)) {
    out.push({ id: 'dep', niveau: 'alerte', onglet: 'synthese', texte: textes(regime, 'alerte.depRisque', { x: formatEuros(dep) }) });
  }

  // 2. Overpayments waiting to be dealt with.
  const tps = Array.isArray(p.tropPercus) ? p.tropPercus : [];
  const aTraiter = tps.filter((x) => estObjet(x) && x.statut === 'a_traiter').length;
  if (aTraiter > 0) {
    out.push({ id: 'tp', niveau: 'alerte', onglet: 'synthese', texte: textes(regime, 'alerte.tropPercu', { n: aTraiter }) });
  }

  // 3. Nothing entered for this month.
  if (!entrees.some((e) => anneeEntree(e, an) === an && moisEntree(e) === mo)) {
    out.push({
      id: 'mois',
      niveau: 'info',
      onglet: 'saisie',
      texte: textes(regime, 'alerte.aucuneSaisie', { mois: moisNoms()[mo] ?? '', an }),
    });
  }

  // 4. No ceiling above 0.
  if (!(typeof s.seuil === 'number' && s.seuil > 0)) {
    const d: Objet = estObjet(dossier) ? dossier : {};
    const partageDe: Objet = estObjet(d.partageDe) ? d.partageDe : {};
    const perimetre = (partageDe.perimetre ?? d.perimetre ?? null) as never;
    if (estPartage(d as never) && !natureAccordee(d.role, 'statut', perimetre)) {
      out.push({ id: 'smc', niveau: 'info', onglet: null, texte: textes(regime, 'alerte.plafondNonTransmis') });
    } else if (datationPlafond(p, typeof s.annee === 'number' ? s.annee : an) === 'nonDatable') {
      out.push({ id: 'smc', niveau: 'alerte', onglet: 'profil', texte: textes(regime, 'alerte.smcNonDatable') });
    } else {
      out.push({ id: 'smc', niveau: 'info', onglet: 'profil', texte: textes(regime, 'alerte.smcNonSaisi') });
    }
  }

  if (!ieg) {
    // 5. A work-accident rent.
    if (entrees.some((e) => e.sourceKey === 'rente_at')) {
      out.push({ id: 'rente-at', niveau: 'info', onglet: 'ressources', texte: textes(regime, 'alerte.renteAt') });
    }
    // 6. Sick pay and pension in the same month, sick pay not yet marked.
    const pensions = new Set<number>();
    const ijs = new Set<number>();
    for (const e of entrees) {
      const m = moisEntree(e);
      const a = anneeEntree(e, an);
      if (m === null || a === null) continue;
      const idx = a * 12 + m;
      if (e.sourceKey === 'pension') pensions.add(idx);
      else if (e.sourceKey === 'ijss' && !e.risqueReclamation && e.reclame !== true) ijs.add(idx);
    }
    if ([...ijs].some((i) => pensions.has(i))) {
      out.push({ id: 'ij-pension', niveau: 'alerte', onglet: 'saisie', texte: textes(regime, 'alerte.ijPension') });
    }
  }
  return out;
}

// ---------------------------------------------------------------- revaluation

export interface EntreeRevalorisation {
  plafondsDate: boolean;
  /** Month indexes (year × 12 + month 0-11) of the ceilings' effective dates. */
  effets: readonly number[];
  annee: number;
  /** Current month, 0 to 11. */
  mois: number;
  /** Due month, 1 to 12 (4 when absent or not a number). */
  moisEcheance?: unknown;
}

export function revalorisationDue(e: EntreeRevalorisation): 'due' | 'pre' | null {
  const effets = (e.effets ?? []).filter((x) => Number.isFinite(x));
  if (!e.plafondsDate || effets.length === 0) return null;
  const m = typeof e.moisEcheance === 'number' && Number.isInteger(e.moisEcheance) && e.moisEcheance >= 1 && e.moisEcheance <= 12 ? e.moisEcheance : 4;
  const now = e.annee * 12 + e.mois;
  const ceteAnnee = e.annee * 12 + (m - 1);
  const derniere = now >= ceteAnnee ? ceteAnnee : ceteAnnee - 12;
  const prochaine = derniere + 12;
  const dernierEffet = Math.max(...effets);
  if (dernierEffet < derniere) return 'due';
  if (dernierEffet < prochaine && now === prochaine - 1) return 'pre';
  return null;
}

/** The month indexes of the ceiling records' `dateEffet` and of `smcEffet` that read as YYYY-MM. */
export function effetsPlafonds(profil: unknown): number[] {
  const p: Objet = estObjet(profil) ? profil : {};
  const textes: unknown[] = (Array.isArray(p.plafonds) ? p.plafonds : []).map((r) => (estObjet(r) ? r.dateEffet : undefined));
  textes.push(p.smcEffet);
  const out: number[] = [];
  for (const t of textes) {
    if (typeof t !== 'string') continue;
    const idx = indexMois(t.slice(0, 7));
    if (idx !== null && Math.floor(idx / 12) > 0) out.push(idx);
  }
  return out;
}

/** The due month of the reminder: the manual month when set to 1-12, else April. */
export function moisEcheanceProfil(profil: unknown): number {
  const p: Objet = estObjet(profil) ? profil : {};
  const m = p.revaloMois;
  return p.revaloMode === 'manuel' && typeof m === 'number' && Number.isInteger(m) && m >= 1 && m <= 12 ? m : 4;
}

/** The manual due date as "dd/mm": the day clamped to 1..31 (1 when empty). */
export function dateManuelle(profil: unknown): string {
  const p: Objet = estObjet(profil) ? profil : {};
  const j0 = Number(p.revaloJour);
  const j = Number.isFinite(j0) && j0 >= 1 ? Math.min(31, Math.floor(j0)) : 1;
  const deux = (n: number) => String(n).padStart(2, '0');
  return `${deux(j)}/${deux(moisEcheanceProfil(p))}`;
}
