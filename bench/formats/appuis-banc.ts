// What the codec needs from the rest of the interface, for the page bench only.
export const nomCourt = 'Oravelis';
export type Dossier = Record<string, unknown>;
