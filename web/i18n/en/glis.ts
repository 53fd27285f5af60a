// English texts of the twelve-month rolling view and its simulation.
export default {
  glis: {
    plafondMot: 'Ceiling',
    projectionNonEnr: 'PROJECTION · NOT SAVED',
    cumul12: '12-month total',
    ceMois: 'This month:',
    brutMot: 'gross',
    netMot: 'net',
    pasEncoreDonnees: 'no data yet',
    recentrerTip: 'Back to the last 12 months',
    recentrer: '↺ Recentre (12 months)',
    depasseVers: 'With this scenario, the rolling total goes over the ceiling around {x} ({pct}%).',
    picProjete: 'Projected peak: {pct}% around {x} — under the ceiling.',
    simulerRevenu: 'Simulate a future income',
    ceMoisCi: 'this month',
    dansMois: 'in {m} months',
    autreDots: 'Other…',
    activiteMot: 'Activity',
    abattement: 'allowance',
    compteCPAM: 'counted by the CPAM',
    compteCPAM_ieg: 'counted by the CNIEG',
    jeGagne: 'I earn',
    phMontant: 'amount',
    euroBrut: '€ gross',
    ajouter: 'Add',
    toutEffacer: 'Clear all',
    simActive:
      'Simulation on. These future incomes are not received yet: they are not saved. They stay shown while this dossier is open and are cleared as soon as it is closed.',
    testezEffet:
      'Try the effect of a future income (a job, a bonus…) without saving anything: it is a simulation, reset when the dossier is closed.',
    cumulDouze: 'Total of the last 12 months at each point in time. Today:',
    estimationIndicative: 'Indicative status computed by the app — only your fund’s decision is authoritative.',
    glissezGraphique:
      'Drag the chart to move through time — the magnifier of the timeline above follows you (and can be steered too: move it, stretch its handles). The empty space is the future of your dossier.',
    iegIndicatif:
      'For the CNIEG, the total is judged over the year, recomputed at each event, not over a rolling 12 months: this curve helps you anticipate, the yearly figure prevails.',
    descriptionGraphique: 'Curve of the rolling 12-month total, from {de} to {a}. Today: {total}{plafond}. {pic}',
    descriptionPlafond: ' against a ceiling of {plafond}',
    retirerAria: 'Remove the simulation {x}',
    fenetreAria: 'Chart window: left and right arrows move through the months',
  },
};
