// The interface's line icons: one set in a single style, addressed by French names. Every drawing
// lives in a 24 × 24 box, stroked in the current text colour at the set's line width, with round
// caps and joins, and (all but three) one small accent dot in the theme blue.
import type { CSSProperties, ReactElement } from 'react';

type Forme =
  | { p: string; w?: number }
  | { c: [number, number, number]; w?: number }
  | { r: [number, number, number, number, number]; w?: number }
  | { e: [number, number, number, number]; w?: number };

interface Dessin {
  formes: Forme[];
  /** Accent dot: centre x, centre y, radius. */
  point?: [number, number, number];
  /** Line width of the whole drawing when it differs from the set's. */
  trait?: number;
}

const TRAIT = 1.75;

const MAISON = 'M4 11 12 4.5 20 11M6 9.4V19.5h12V9.4';
const CALENDRIER: Forme[] = [{ r: [4, 5.5, 16, 14.5, 2.5] }, { p: 'M8.5 3.5v4M15.5 3.5v4M4 10.5h16' }];
const BOUCLIER = 'M12 3.5l7 2.8v5.2c0 4.4-2.9 7.7-7 9-4.1-1.3-7-4.6-7-9V6.3z';

/** The icon table, in its fixed order. */
const DESSINS: Record<string, Dessin> = {
  marque: { formes: [{ p: 'M4.5 16.5a8 8 0 0 1 15 0' }, { p: 'M12 16.5 16 11' }], point: [16.6, 10.2, 2.1], trait: 1.9 },
  jauge: {
    formes: [{ p: 'M4 17a8 8 0 1 1 16 0' }, { p: 'M12 17 8.6 12.4' }, { p: 'M6.3 11.3l1 .8M12 8.9v1.3M17.7 11.3l-1 .8', w: 1.3 }],
    point: [12, 17, 1.8],
  },
  saisie: { formes: [{ r: [5, 3, 14, 18, 2.5] }, { p: 'M8.5 8h7M8.5 11.5h7M8.5 15h3.5', w: 1.5 }], point: [15.2, 15, 1.5] },
  profil: { formes: [{ c: [12, 8.5, 3.6] }, { p: 'M5 20c.8-3.8 3.6-6 7-6s6.2 2.2 7 6' }], point: [18.4, 5.4, 1.6] },
  bilan: { formes: [{ p: 'M4 4v16h16' }, { p: 'M7.5 15.5l3.5-4.2 3 2.6 4.7-6.2' }], point: [18.7, 7.7, 1.7] },
  carte: { formes: [{ r: [3, 5.5, 18, 13, 2.5] }, { p: 'M3 10h18' }, { p: 'M6.5 15h4', w: 1.5 }], point: [16.8, 15, 1.5] },
  ressources: {
    formes: [
      { p: 'M12 6.6C10 5.1 7.3 4.5 4 4.7v13c3.3-.2 6 .4 8 1.9 2-1.5 4.7-2.1 8-1.9v-13c-3.3-.2-6 .4-8 1.9z' },
      { p: 'M12 6.6v13' },
    ],
    point: [16.2, 9.6, 1.4],
  },
  lexique: {
    formes: [
      { p: 'M6 5.5A1.5 1.5 0 0 1 7.5 4H19v13H7.5A1.5 1.5 0 0 0 6 18.5zM6 18.5A1.5 1.5 0 0 0 7.5 20H19' },
      { p: 'M10.2 13.5l2.3-6 2.3 6M11 11.5h3', w: 1.3 },
    ],
    point: [16.6, 6.6, 1.3],
  },
  reglages: {
    formes: [{ p: 'M4 7h8.5M17.5 7H20M4 17h2.5M11.5 17H20' }, { c: [9, 17, 2.3] }, { c: [15, 7, 2.3] }],
    point: [15, 7, 1.3],
  },
  poche: {
    formes: [
      { p: 'M4 8.5A2.5 2.5 0 0 1 6.5 6H17v3' },
      { p: 'M4 8.5V17a2 2 0 0 0 2 2h12.5a1.5 1.5 0 0 0 1.5-1.5v-7A1.5 1.5 0 0 0 18.5 9h-12A2.5 2.5 0 0 1 4 6.5' },
    ],
    point: [16.2, 14, 1.5],
  },
  calendrier: { formes: CALENDRIER, point: [15.5, 15.2, 1.6] },
  vers_agenda: {
    formes: [{ r: [3.5, 5.5, 12.5, 14, 2.5] }, { p: 'M7.5 3.5v4M12 3.5v4M3.5 10.5H16' }, { p: 'M13.5 15.5h7M18 13l2.5 2.5L18 18' }],
  },
  profil_net: {
    formes: [{ c: [9, 8.8, 3] }, { p: 'M3.5 19c.6-3.2 2.8-5 5.5-5s4.9 1.8 5.5 5' }, { p: 'M15.5 8h5M15.5 11.5h5M17 15h3.5', w: 1.5 }],
  },
  agenda_pris: { formes: [...CALENDRIER, { p: 'M9 15.2l2.1 2.1 4-4.2' }] },
  pension: { formes: [{ p: BOUCLIER }], point: [12, 11.6, 1.9] },
  salaire: {
    formes: [
      { r: [3.5, 7.5, 17, 11.5, 2.5] },
      { p: 'M9 7.5V6a1.5 1.5 0 0 1 1.5-1.5h3A1.5 1.5 0 0 1 15 6v1.5' },
      { p: 'M3.5 12.5h6.5M14 12.5h6.5', w: 1.3 },
    ],
    point: [12, 12.5, 1.6],
  },
  prevoyance: {
    formes: [
      { p: 'M3.5 12a8.5 8.5 0 0 1 17 0c-1.4-1-2.9-1-4.25 0-1.4-1-2.9-1-4.25 0-1.4-1-2.9-1-4.25 0-1.4-1-2.9-1-4.25 0z' },
      { p: 'M12 12v6.2a2 2 0 0 1-4 0' },
    ],
    point: [12, 3.5, 1.4],
  },
  maison: { formes: [{ p: MAISON }, { p: 'M10.2 19.5v-4.6h3.6v4.6' }], point: [12, 10.8, 1.4] },
  sauvegarde: {
    formes: [{ p: 'M6 4h10.2L20 7.8V19a1 1 0 0 1-1 1H5a1 1 0 0 1-1-1V5a1 1 0 0 1 1-1z' }, { p: 'M8 4v4.5h7V4M7.5 20v-6h9v6' }],
    point: [12, 17, 1.4],
  },
  exporter: {
    formes: [
      { p: 'M8.5 10H6a1.5 1.5 0 0 0-1.5 1.5v7A1.5 1.5 0 0 0 6 20h12a1.5 1.5 0 0 0 1.5-1.5v-7A1.5 1.5 0 0 0 18 10h-2.5' },
      { p: 'M12 13.5V3.8M8.6 7.2 12 3.8l3.4 3.4' },
    ],
    point: [12, 16.8, 1.5],
  },
  attention: { formes: [{ p: 'M12 4.2 21 19.5H3z' }, { p: 'M12 10v4' }], point: [12, 16.7, 1.3] },
  verrou: { formes: [{ r: [5, 10.5, 14, 9.5, 2] }, { p: 'M8 10.5V8a4 4 0 0 1 8 0v2.5' }], point: [12, 15.2, 1.6] },
  telephone: {
    formes: [{ p: 'M6.6 3.8h2.9l1.5 4-2 1.5a11 11 0 0 0 5.7 5.7l1.5-2 4 1.5v2.9a2 2 0 0 1-2.1 2A16 16 0 0 1 4.6 5.9a2 2 0 0 1 2-2.1z' }],
    point: [17.6, 6.4, 1.6],
  },
  courriel: { formes: [{ r: [3.5, 6, 17, 12.5, 2] }, { p: 'M4 7.2l8 6 8-6' }], point: [19.3, 5.6, 1.8] },
  epingle: { formes: [{ p: 'M12 21s-6.5-5.6-6.5-11a6.5 6.5 0 0 1 13 0c0 5.4-6.5 11-6.5 11z' }], point: [12, 10, 2] },
  trombone: {
    formes: [{ p: 'M8.6 12.4 14 7a2.5 2.5 0 0 1 3.5 3.5l-7 7a4 4 0 0 1-5.7-5.7l7-7' }],
    point: [8.6, 12.4, 1.4],
  },
  poignee: {
    formes: [
      { p: 'M2.5 11.5 6 8l2 .8M21.5 11.5 18 8l-3.2.4-4.4 3.5a1.25 1.25 0 0 0 1.6 1.9L14.5 12l3.6 3.4' },
      { p: 'M6 8 4.8 13l4.6 4.5a1.2 1.2 0 0 0 1.8-1.6l-.6-.6 1.4 1.3a1.2 1.2 0 0 0 1.8-1.6l-.7-.7 1 .9a1.2 1.2 0 0 0 1.8-1.6' },
    ],
    point: [12, 6.3, 1.4],
  },
  calculette: {
    formes: [{ r: [5.5, 3.5, 13, 17, 2.5] }, { p: 'M8.5 7h7' }, { p: 'M9 11.5h.01M12 11.5h.01M15 11.5h.01M9 14.5h.01M12 14.5h.01M9 17.5h.01M12 17.5h.01' }],
    point: [15, 16, 1.6],
  },
  cadeau: {
    formes: [
      { r: [4.5, 10, 15, 10, 1.5] },
      { r: [3.5, 7, 17, 3, 1] },
      { p: 'M12 7v13' },
      { p: 'M12 7C10.5 4 7 3.5 7 5.5S10 7 12 7c1.5-3 5-3.5 5-1.5S14 7 12 7', w: 1.5 },
    ],
    point: [12, 7, 1.5],
  },
  info: { formes: [{ c: [12, 12, 8.5] }, { p: 'M12 11v5.5' }], point: [12, 7.9, 1.3] },
  document: {
    formes: [
      { p: 'M7 3.5h6.5L18 8v11a1.5 1.5 0 0 1-1.5 1.5h-9.5A1.5 1.5 0 0 1 5.5 19V5A1.5 1.5 0 0 1 7 3.5z' },
      { p: 'M13.5 3.5V8H18' },
      { p: 'M8.5 12.5h6M8.5 15.5h3.5', w: 1.5 },
    ],
    point: [15, 15.5, 1.3],
  },
  loupe: { formes: [{ c: [10.5, 10.5, 6] }, { p: 'M15 15l5 5' }], point: [8.4, 8.4, 1.5] },
  dossier: {
    formes: [{ p: 'M3.5 7A1.5 1.5 0 0 1 5 5.5h4l2 2h8A1.5 1.5 0 0 1 20.5 9v9a1.5 1.5 0 0 1-1.5 1.5H5A1.5 1.5 0 0 1 3.5 18z' }, { p: 'M3.5 10.5h17' }],
    point: [16.5, 15, 1.5],
  },
  fiole: {
    formes: [{ p: 'M9.5 3.5h5M10.5 3.5v6l-4.7 8.1a2 2 0 0 0 1.7 2.9h9a2 2 0 0 0 1.7-2.9l-4.7-8.1v-6' }, { p: 'M7.7 15h8.6', w: 1.3 }],
    point: [11, 17.6, 1.3],
  },
  cycle: {
    formes: [{ p: 'M19.5 12a7.5 7.5 0 0 1-13.3 4.8M4.5 12a7.5 7.5 0 0 1 13.3-4.8' }, { p: 'M18 3.8v3.6h-3.6M6 20.2v-3.6h3.6' }],
    point: [12, 12, 1.6],
  },
  lien: {
    formes: [{ p: 'M10 14a3.5 3.5 0 0 0 5 0l3.5-3.5a3.5 3.5 0 0 0-5-5l-1 1' }, { p: 'M14 10a3.5 3.5 0 0 0-5 0l-3.5 3.5a3.5 3.5 0 0 0 5 5l1-1' }],
    point: [18.8, 18.8, 1.4],
  },
  imprimante: {
    formes: [
      { p: 'M6.5 16.5H5A1.5 1.5 0 0 1 3.5 15v-5A1.5 1.5 0 0 1 5 8.5h14a1.5 1.5 0 0 1 1.5 1.5v5a1.5 1.5 0 0 1-1.5 1.5h-1.5' },
      { p: 'M7 8.5V4h10v4.5' },
      { r: [7, 13.5, 10, 7, 1] },
    ],
    point: [17.2, 11.4, 1.3],
  },
  famille: {
    formes: [
      { c: [7.5, 8, 2.6] },
      { c: [16.5, 8, 2.6] },
      { p: 'M3 18.5c.4-2.8 2.2-4.5 4.5-4.5 1 0 1.9.3 2.6.9M21 18.5c-.4-2.8-2.2-4.5-4.5-4.5-1 0-1.9.3-2.6.9' },
      { p: 'M9.5 19.8c.3-1.6 1.3-2.6 2.5-2.6s2.2 1 2.5 2.6', w: 1.5 },
    ],
    point: [12, 14.2, 1.9],
  },
  eclair: { formes: [{ p: 'M13 3 5.5 13.5H12L11 21l7.5-10.5H12z' }], point: [18.6, 4.6, 1.5] },
  ondes: {
    formes: [{ p: 'M4.2 10a10.8 10.8 0 0 1 15.6 0M7.2 13a6.6 6.6 0 0 1 9.6 0M9.9 15.9a2.8 2.8 0 0 1 4.2 0' }],
    point: [12, 18.8, 1.6],
  },
  voiture: {
    formes: [
      { p: 'M4 16.5v-3.2l1.8-4.6a2 2 0 0 1 1.9-1.2h8.6a2 2 0 0 1 1.9 1.2l1.8 4.6v3.2a1 1 0 0 1-1 1H5a1 1 0 0 1-1-1z' },
      { p: 'M4.5 13h15' },
      { p: 'M6.5 17.5v2M17.5 17.5v2' },
    ],
    point: [16.8, 15.2, 1.3],
  },
  caddie: {
    formes: [{ p: 'M3 4.5h2.5l2.2 10.2a1.5 1.5 0 0 0 1.5 1.2h8.2a1.5 1.5 0 0 0 1.5-1.1L20.5 8H6.4' }, { c: [9.5, 19.5, 1.3] }, { c: [17, 19.5, 1.3] }],
    point: [13.2, 11.4, 1.5],
  },
  euro: { formes: [{ p: 'M17.2 6.4a6.8 6.8 0 1 0 0 11.2' }, { p: 'M5 10.5h8M5 13.5h8' }], point: [18.6, 12, 1.5] },
  plus: { formes: [{ p: 'M12 5v14M5 12h14' }], point: [18.2, 5.8, 1.5] },
  corbeille: {
    formes: [
      { p: 'M4 6.5h16M9.5 6.5V5A1.5 1.5 0 0 1 11 3.5h2A1.5 1.5 0 0 1 14.5 5v1.5' },
      { p: 'M6 6.5 7 19a1.5 1.5 0 0 0 1.5 1.4h7A1.5 1.5 0 0 0 17 19l1-12.5' },
      { p: 'M10 10.5v6M14 10.5v6', w: 1.3 },
    ],
    point: [12, 13.5, 1.3],
  },
  institution: { formes: [{ p: 'M3.5 9 12 4.2 20.5 9z' }, { p: 'M6 11.5v6M10 11.5v6M14 11.5v6M18 11.5v6M3.5 20h17' }], point: [12, 7.3, 1.3] },
  cloche: {
    formes: [{ p: 'M6 16.5V11a6 6 0 0 1 12 0v5.5l1.5 2h-15z' }, { p: 'M10 20.5a2 2 0 0 0 4 0' }],
    point: [17.8, 5.4, 1.8],
  },
  drapeau: { formes: [{ p: 'M7 3.6V20.4' }, { p: 'M7 4.9h9.6l-2.5 3.3 2.5 3.3H7z' }], point: [7, 20.4, 1.6] },
  oeil: {
    formes: [{ p: 'M2.5 12c2.2-4.1 5.6-6.2 9.5-6.2s7.3 2.1 9.5 6.2c-2.2 4.1-5.6 6.2-9.5 6.2S4.7 16.1 2.5 12z' }, { c: [12, 12, 3] }],
    point: [12, 12, 1.5],
  },
  accessibilite: {
    formes: [{ p: 'M12 7.5v6h4.5l2 5' }, { p: 'M12 10.2h4.2' }, { p: 'M9.2 11.5a4.8 4.8 0 1 0 6.4 6.8' }],
    point: [12, 4.6, 1.8],
  },
  regle: {
    formes: [{ p: 'M3.5 16.5 16.5 3.5l4 4-13 13z' }, { p: 'M7 13l1.6 1.6M10 10l1.6 1.6M13 7l1.6 1.6', w: 1.3 }],
    point: [17.6, 7.6, 1.3],
  },
  crayon: { formes: [{ p: 'M14.5 5.5l4 4L9 19H5v-4z' }, { p: 'M12.5 7.5l4 4' }], point: [6.6, 17.4, 1.3] },
  medical: {
    formes: [{ p: 'M6 3.5v5a4 4 0 0 0 8 0v-5' }, { p: 'M10 12.5V15a4.5 4.5 0 0 0 9 0v-1.3' }, { c: [19, 11.2, 2.3] }],
    point: [19, 11.2, 1.3],
  },
  budget_loyer: {
    formes: [
      { r: [5, 3.5, 14, 17, 1.5] },
      { p: 'M8.5 7.5h1M14.5 7.5h1M8.5 11h1M14.5 11h1M8.5 14.5h1' },
      { p: 'M10.5 20.5v-3.5h3v3.5' },
    ],
    point: [15, 14.5, 1.3],
  },
  budget_energie: {
    formes: [{ p: 'M9 17.5h6M10 20.5h4' }, { p: 'M12 3.5a5.5 5.5 0 0 0-3.3 9.9c.5.4.8 1 .8 1.6v2.5h5V15c0-.6.3-1.2.8-1.6A5.5 5.5 0 0 0 12 3.5z' }],
    point: [12, 9, 1.6],
  },
  budget_telecom: { formes: [{ r: [7, 3, 10, 18, 2.5] }, { p: 'M10.5 6h3', w: 1.3 }], point: [12, 17.6, 1.3] },
  budget_assur: { formes: [{ p: BOUCLIER }, { p: 'M9 12l2.2 2.2 3.9-4.1' }], point: [15.1, 10.1, 1.4] },
  budget_transport: {
    formes: [{ r: [5, 3.5, 14, 14.5, 2.5] }, { p: 'M5 10h14' }, { p: 'M8 18v2.5M16 18v2.5' }, { p: 'M8.2 14.2h.01' }],
    point: [15.8, 14.2, 1.3],
  },
  budget_alim: {
    formes: [
      { p: 'M12 7.6c-1.5-1-5.5-1.5-6.5 2.5s1 9 3.5 10c1.2.5 2 0 3-.3 1 .3 1.8.8 3 .3 2.5-1 4.5-6 3.5-10s-5-3.5-6.5-2.5z' },
      { p: 'M12 7.6c0-2 1-3.5 3-4.1' },
    ],
    point: [8.9, 11.6, 1.4],
  },
  budget_credits: { formes: [{ c: [8.4, 8.4, 2.3] }, { p: 'M17.5 6.5 6.5 17.5' }], point: [15.6, 15.6, 2.1] },
  budget_autres: {
    formes: [{ r: [4, 4, 6.5, 6.5, 1.8] }, { r: [13.5, 4, 6.5, 6.5, 1.8] }, { r: [4, 13.5, 6.5, 6.5, 1.8] }],
    point: [16.75, 16.75, 2.1],
  },
  pieces: {
    formes: [{ p: 'M5 8.5h3.2a2 2 0 1 1 3.6 0H15v3.3a2 2 0 1 1 0 3.6V19H5v-3.3a2 2 0 1 0 0-3.6z' }],
    point: [18.4, 13.6, 1.4],
  },
  piece_or: { formes: [{ c: [12, 12, 8] }, { c: [12, 12, 5.2], w: 1.1 }], point: [12, 12, 1.6] },
  prise: { formes: [{ p: 'M9 3.5v4M15 3.5v4' }, { p: 'M6.5 7.5h11v3a5.5 5.5 0 0 1-11 0z' }, { p: 'M12 16v4.5' }], point: [12, 11, 1.4] },
  feuille: {
    formes: [{ p: 'M19.5 4.5C10 4.5 4.5 9 4.5 16c0 1.3.3 2.4.8 3.3 1 .1 1.9.2 2.7.2 7 0 11.5-5.5 11.5-15z' }, { p: 'M4 20.5l10-10', w: 1.3 }],
    point: [15.6, 8.4, 1.4],
  },
  pylone: {
    formes: [{ p: 'M8.5 21 12 5.5 15.5 21' }, { p: 'M6 8.5h12M7.8 13h8.4M10.6 9.5l2.6 3.3M13.4 9.5l-2.6 3.3', w: 1.3 }],
    point: [12, 3.8, 1.5],
  },
  appareil: { formes: [{ r: [4.5, 5, 15, 10.5, 1.5] }, { p: 'M2.5 18.5h19' }], point: [12, 10.25, 1.5] },
  monde: {
    formes: [{ c: [12, 12, 8] }, { e: [12, 12, 3.3, 8], w: 1.1 }, { p: 'M4 12h16', w: 1.1 }],
    point: [17.5, 6.5, 1.6],
  },
  toolbox: {
    formes: [
      { r: [3.5, 8.5, 17, 11, 2] },
      { p: 'M9 8.5v-2A1.5 1.5 0 0 1 10.5 5h3A1.5 1.5 0 0 1 15 6.5v2' },
      { p: 'M3.5 13h6.3M14.2 13h6.3' },
    ],
    point: [12, 13, 1.6],
  },
  pansement: {
    formes: [
      { p: 'M4.9 14.1 14.1 4.9a3 3 0 0 1 4.2 0l.8.8a3 3 0 0 1 0 4.2l-9.2 9.2a3 3 0 0 1-4.2 0l-.8-.8a3 3 0 0 1 0-4.2z' },
      { p: 'M9.4 11.2l3.4 3.4M11.2 9.4l3.4 3.4', w: 1.3 },
    ],
    point: [16.4, 7.6, 1.3],
  },
  gilet: {
    formes: [
      { p: 'M9 3.5 5.5 5.5 4.5 20h6l1.5-9 1.5 9h6L18.5 5.5 15 3.5c-.5 1.8-1.6 3-3 3s-2.5-1.2-3-3z' },
      { p: 'M4.9 14.5h6.1M13 14.5h6.1', w: 1.3 },
    ],
    point: [12, 9.2, 1.3],
  },
  sablier: {
    formes: [
      { p: 'M7 3.5h10M7 20.5h10' },
      { p: 'M8 3.5v3.2a4 4 0 0 0 1.6 3.2L12 12l2.4-2.1A4 4 0 0 0 16 6.7V3.5M8 20.5v-3.2a4 4 0 0 1 1.6-3.2L12 12l2.4 2.1a4 4 0 0 1 1.6 3.2v3.2' },
    ],
    point: [12, 17.9, 1.6],
  },
  logement_aide: {
    formes: [{ p: 'M13 7.4 16.5 4.5 21 8.4V19h-3.5' }, { p: 'M3 12.2 8.5 7.5l5.5 4.7M4.5 11v8.5h8V11' }],
    point: [8.5, 15.2, 1.4],
  },
  famille_aides: {
    formes: [
      { c: [8, 7.5, 2.6] },
      { p: 'M3.5 18.5c.4-2.8 2.2-4.6 4.5-4.6s4.1 1.8 4.5 4.6' },
      { p: 'M12.8 18.5c.3-1.7 1.1-2.8 2.2-2.8s1.9 1.1 2.2 2.8', w: 1.5 },
      { p: 'M19.5 4v4M17.5 6h4', w: 1.5 },
    ],
    point: [15, 12.4, 1.9],
  },
  eau: { formes: [{ p: 'M12 3.5s-6 6.6-6 11a6 6 0 0 0 12 0c0-4.4-6-11-6-11z' }], point: [9.8, 15, 1.3] },
  mutuelle: {
    formes: [
      { p: 'M12 19.5s-7.5-4.6-7.5-10A4 4 0 0 1 12 7.2a4 4 0 0 1 7.5 2.3c0 5.4-7.5 10-7.5 10z' },
      { p: 'M12 9.9v1.5M12 14.6v1.5M8.9 13h1.5M13.6 13h1.5', w: 1.3 },
    ],
    point: [12, 13, 1.3],
  },
  coche: { formes: [{ p: 'M5 12.4l4.4 4.4L19 7.2' }], point: [19, 7.2, 1.7] },
};

/** Names of the icon table, in its order. */
export const nomsIcones: readonly string[] = Object.freeze(Object.keys(DESSINS));

export function estIcone(nom: string): boolean {
  return Object.prototype.hasOwnProperty.call(DESSINS, nom);
}

function forme(f: Forme, i: number): ReactElement {
  const w = f.w != null ? { strokeWidth: f.w } : {};
  if ('p' in f) return <path key={i} d={f.p} {...w} />;
  if ('c' in f) return <circle key={i} cx={f.c[0]} cy={f.c[1]} r={f.c[2]} {...w} />;
  if ('r' in f) return <rect key={i} x={f.r[0]} y={f.r[1]} width={f.r[2]} height={f.r[3]} rx={f.r[4]} {...w} />;
  return <ellipse key={i} cx={f.e[0]} cy={f.e[1]} rx={f.e[2]} ry={f.e[3]} {...w} />;
}

export interface ProprietesIcone {
  nom: string;
  taille?: number;
  couleur?: string;
  label?: string;
  style?: CSSProperties;
}

/** One icon of the set, `taille` pixels square, in `couleur` or the surrounding text colour. */
export function Icone({ nom, taille = 20, couleur, label, style }: ProprietesIcone): ReactElement {
  const dessin = estIcone(nom) ? DESSINS[nom] : undefined;
  const accessibilite = label ? { role: 'img', 'aria-label': label } : { 'aria-hidden': true as const };
  const base: CSSProperties = { verticalAlign: '-3px', flexShrink: 0, color: couleur, ...style };
  if (!dessin) {
    return (
      <svg
        width={taille}
        height={taille}
        viewBox="0 0 24 24"
        fill="none"
        stroke="currentColor"
        strokeLinecap="round"
        strokeLinejoin="round"
        focusable="false"
        data-icone-inconnue={nom}
        {...accessibilite}
        style={{ ...base, opacity: 0.7 }}
      >
        <path d="M9.1 9.4a2.9 2.9 0 1 1 3.6 2.8c-.7.2-1.1.8-1.1 1.5v.6" strokeWidth={2} />
        <circle cx={11.6} cy={17.4} r={1.3} fill="currentColor" stroke="none" />
      </svg>
    );
  }
  return (
    <svg
      width={taille}
      height={taille}
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      strokeWidth={dessin.trait ?? TRAIT}
      strokeLinecap="round"
      strokeLinejoin="round"
      focusable="false"
      data-icone={nom}
      {...accessibilite}
      style={base}
    >
      {dessin.formes.map(forme)}
      {dessin.point && (
        <circle cx={dessin.point[0]} cy={dessin.point[1]} r={dessin.point[2]} fill="var(--blue, #2E5FC4)" stroke="none" />
      )}
    </svg>
  );
}

export interface ProprietesBadge {
  nom?: string;
  taille?: number;
  tint?: string;
  label?: string;
  tailleIcone?: number;
  texte?: string;
}

/** Frosted-glass badge framing an icon or a short text, for showcase places (32 px and more). */
export function BadgeVerre({ nom = '', taille = 40, tint, label, tailleIcone, texte }: ProprietesBadge): ReactElement {
  const avecTexte = texte != null && texte !== '';
  const accessibilite = avecTexte && label ? { role: 'img', 'aria-label': label } : {};
  return (
    <span
      className="badge-verre"
      {...accessibilite}
      style={{ width: taille, height: taille, borderRadius: Math.round(taille * 0.32) }}
    >
      <span
        aria-hidden="true"
        style={{
          position: 'absolute',
          inset: 0,
          borderRadius: 'inherit',
          background: tint ?? 'var(--blue, #2E5FC4)',
          mixBlendMode: 'overlay',
          opacity: 0.55,
          pointerEvents: 'none',
        }}
      />
      {avecTexte ? (
        <span
          aria-hidden={label ? true : undefined}
          style={{
            position: 'relative',
            fontWeight: 800,
            fontSize: taille * 0.3,
            color: '#3C4650',
            letterSpacing: '-0.02em',
            lineHeight: 1,
          }}
        >
          {texte}
        </span>
      ) : (
        <Icone
          nom={nom}
          taille={tailleIcone ?? Math.round(taille / 2)}
          couleur="#3c4650"
          label={label}
          style={{ position: 'relative', verticalAlign: 'middle' }}
        />
      )}
    </span>
  );
}

const ZWJ = '\u200D';

/** Emoji of the data tables (written without U+FE0F) and the icon each one stands for. */
const EMOJI: Record<string, string> = {};
const TABLE_EMOJI: [string, string[]][] = [
  ['maison', ['🏠']],
  ['eclair', ['⚡']],
  ['ondes', ['📶']],
  ['pension', ['🛡']],
  ['voiture', ['🚗']],
  ['caddie', ['🛒']],
  ['carte', ['💳', '🪪']],
  ['plus', ['➕']],
  ['poignee', ['🤝']],
  ['accessibilite', ['♿', '🦽']],
  ['salaire', ['💼']],
  ['medical', ['🩺', '🏥']],
  ['document', ['🧾', '📋', '📄']],
  ['epingle', ['📌', '📍']],
  ['euro', ['💶', '💰']],
  ['institution', ['🏛']],
  ['telephone', ['📞']],
  ['courriel', ['✉', '📨']],
  ['calendrier', ['📅', '🗓']],
  ['sauvegarde', ['💾']],
  ['verrou', ['🔒', '🔓']],
  ['loupe', ['🔍', '🔎']],
  ['dossier', ['📂', '🗂']],
  ['fiole', ['🧪']],
  ['oeil', ['👁']],
  ['calculette', ['🧮']],
  ['cycle', ['🔀', '🔁', '🔄']],
  ['lien', ['🔗']],
  ['profil', ['👤']],
  ['imprimante', ['🖨']],
  ['famille', ['👥', ['👨', '👩', '👧'].join(ZWJ), '👶']],
  ['regle', ['📐']],
  ['bilan', ['📈', '📉', '📊']],
  ['ressources', ['📖']],
  ['corbeille', ['🗑']],
  ['cadeau', ['🎁']],
  ['attention', ['⚠']],
  ['cloche', ['🔔', '🔕']],
  ['crayon', ['✏', '🎨', '✎']],
  ['trombone', ['📎']],
  ['pieces', ['🧩']],
  ['piece_or', ['🪙']],
  ['prise', ['🔌']],
  ['feuille', ['🌿']],
  ['pylone', ['🗼']],
  ['monde', ['🌐']],
  ['toolbox', ['🧰']],
  ['pansement', ['🩹']],
  ['gilet', ['🦺']],
  ['sablier', ['⏳']],
  ['logement_aide', ['🏘']],
];
for (const [nom, liste] of TABLE_EMOJI) for (const e of liste) EMOJI[e] = nom;

/** The icon name for an emoji (variation selectors ignored), or null. */
export function iconePourEmoji(e: string): string | null {
  const cle = String(e ?? '').replace(/\uFE0F/g, '');
  return Object.prototype.hasOwnProperty.call(EMOJI, cle) ? EMOJI[cle] : null;
}

export interface ProprietesIconeEmoji {
  e: string;
  taille?: number;
  couleur?: string;
  style?: CSSProperties;
}

/** Draws the line icon that stands for an emoji of the data, or the emoji itself. */
export function IconeEmoji({ e, taille = 16, couleur, style }: ProprietesIconeEmoji): ReactElement {
  const nom = iconePourEmoji(e);
  if (nom) return <Icone nom={nom} taille={taille} couleur={couleur} style={style} />;
  return <span style={style}>{e}</span>;
}
