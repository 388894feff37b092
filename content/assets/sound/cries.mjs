// The last cries of beaten enemies: one throat for each kind of creature, and numbered variations of it.
import { times } from '../../kit/index.mjs';
import { bell, blip, boom, later, noise, strewn, tone, transposed, whoosh, zap } from '../../kit/sound.mjs';

// The first two resonances of the mouth, each gliding from one vowel to another.
const VOWELS = [
  [[760, 620], [1220, 1000]], [[520, 340], [920, 720]], [[560, 740], [1850, 1200]], [[380, 700], [850, 1150]], [[700, 380], [1300, 2100]]];
const MELODIES = [[1, 1.3, 1.1, 0.7], [1.25, 1.1, 0.85, 0.6], [0.9, 1.45, 0.75], [1.1, 1.2, 1.25, 0.65], [1.35, 0.9, 1, 0.55]];

const contour = (pitch, variation) => MELODIES[variation].map((factor) => transposed(pitch, [0, -2, 2, -1, 3][variation]) * factor);
const lengthOf = (variation) => [0.5, 0.62, 0.42, 0.7, 0.55][variation];

function voice(pitch, mouth, variation, more = {}) {
  const formants = [...VOWELS[variation].map((glide) => glide.map((formant) => formant * mouth)), 2600 * mouth];
  const envelope = { formants, attack: 0.03, decay: 1.6, release: 0.15 };
  return [
    tone('saw', contour(pitch, variation), lengthOf(variation), { ...envelope, vibrato: [7, 0.35], ...more }),
    noise(lengthOf(variation), { ...envelope, gain: 0.2 })];
}

const cyborg = (pitch, mouth) => (variation) => [
  voice(pitch, mouth, variation, { wave: 'square', tremolo: [55, 0.8], vibrato: [14, 1] }),
  later(lengthOf(variation) * 0.6, zap([1500, 120], 0.3, { gain: 0.2 }))];

/** The number of variations, and the voices of one. */
const THROATS = {
  male: [5, (variation) => voice(135, 1, variation, { drive: 1.5 })],
  female: [4, (variation) => voice(310, 1.18, variation)],
  cyborg_male: [4, cyborg(105, 0.95)],
  cyborg_female: [4, cyborg(270, 1.15)],
  animal: [3, (variation) => [voice(88, 0.72, variation, { drive: 4, detune: 55, tremolo: [31, 0.6] }), whoosh([700, 250], 0.6, { gain: 0.8 })]],
  avian: [4, (variation) => times(1 + variation % 3, (call) => tone('saw', contour(1250 - call * 140, variation), 0.42 / (1 + variation % 3) + 0.06, {
    at: call * 0.19, band: 2300, resonance: 1.5, vibrato: [42, 0.9], attack: 0.015, decay: 1.5, release: 0.06 }))],
  mariner: [3, (variation) => [
    voice(170, 0.7, variation, { tremolo: [17, 0.9], vibrato: [17, 2.5] }),
    strewn(9, 0.6, (pick) => tone('sine', [pick(200, 450), pick(700, 1200)], 0.08, { decay: 2, gain: 0.35 }), variation)]],
  celestial: [3, (variation) => [1, 1.5, 2].flatMap((harmonic, index) => [
    tone('triangle', contour(390 * harmonic, variation), 0.9, { detune: 14, attack: 0.1, decay: 2, release: 0.3, gain: 0.3, wet: 0.9 }),
    bell(transposed(1568, -index * 3 - variation * 2), 0.5, { at: index * 0.13, gain: 0.2 })])],
  robot: [3, (variation) => [
    strewn(4 + variation, 0.28, (pick) => blip(pick(400, 1700), 0.05), variation),
    later(0.2, tone('square', contour(330, variation).concat(40), 0.5, { low: 1800, decay: 1.5, gain: 0.3 })),
    later(0.45, boom(0.35, 1500))]],
  other: [1, () => [{ fm: [0.51, 6], pitch: [700, 900, 130], seconds: 0.6, vibrato: [13, 3], decay: 2, release: 0.15 }]],
};

export default function (root) {
  for (const [kind, [count, voicesOf]] of Object.entries(THROATS)) {
    times(count, (variation) => root.in('sounds/sfx').sound(`sfx_death_${kind}_${variation + 1}.mp3`, voicesOf(variation), { loudness: 0.15 }));
  }
}
