// Compiles an authored emitter into the property list that the engine's particle system reads.
import { unitRgb } from '../kit/colour.mjs';
import { track } from '../kit/motion.mjs';
import { round } from '../kit/svg.mjs';
import { checkFields } from './movie.mjs';

const DEFAULTS = {
  art: null, add: true, free: false, align: false, radial: false,
  duration: -1, rate: 0, burst: 0, life: 1,
  box: [0, 0], radius: 0, angle: [0, 360], speed: 0, gravity: [0, 0], drag: 0, swirl: 0, spin: 0,
  size: 10, grow: [1], fade: [0, 1, 1, 0.6, 0], colours: ['#ffffff'],
};
const COLOUR_STEPS = 12;

const range = (value) => (Array.isArray(value) ? value : [value, value]);

/** Values spread evenly over a life from 0 to 1. */
const overLife = (values) => track(values.map((value, index) => [index / Math.max(1, values.length - 1), value]));

function colourSteps(colours, fade) {
  const channels = [0, 1, 2].map((channel) => colours.map((colour) => unitRgb(colour)[channel]));
  const curves = [...channels, fade].map(overLife);
  return Array.from({ length: COLOUR_STEPS + 1 }, (_, step) => curves.map((curve) => curve(step / COLOUR_STEPS)));
}

function plistValue(value) {
  if (Array.isArray(value)) return `<array>${value.map(plistValue).join('')}</array>`;
  if (typeof value === 'boolean') return `<${value}/>`;
  if (typeof value === 'string') return `<string>${value}</string>`;
  if (!Number.isFinite(value)) throw new Error(`an emitter holds ${value} in place of a number`);
  return `<real>${round(value)}</real>`;
}

export function compileParticles(textureName, authored) {
  checkFields(authored, Object.keys(DEFAULTS), 'an emitter');
  const emitter = { ...DEFAULTS, ...authored };
  if (!emitter.art?.svg) throw new Error('an emitter needs an art(...)');
  if (!emitter.rate && !emitter.burst) throw new Error('an emitter needs a rate or a burst');
  const fields = {
    texture: textureName,
    additive: emitter.add,
    freeFlying: emitter.free,
    aligned: emitter.align,
    radial: emitter.radial,
    duration: emitter.duration,
    rate: emitter.rate,
    burst: emitter.burst,
    box: emitter.box,
    // Sources think y down; the engine's y points up.
    gravity: [emitter.gravity[0], -emitter.gravity[1]],
    drag: emitter.drag,
    ...Object.fromEntries(['life', 'radius', 'angle', 'speed', 'swirl', 'spin', 'size'].map((name) => [name, range(emitter[name])])),
    growth: emitter.grow,
    colors: colourSteps(emitter.colours, emitter.fade),
  };
  const entries = Object.entries(fields).map(([key, value]) => `<key>${key}</key>${plistValue(value)}\n`).join('');
  return `<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict>\n${entries}</dict></plist>\n`;
}
