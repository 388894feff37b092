// Voices for the synthesiser, and the gestures that most effects are made of.
//
// A voice: `wave` (sine, triangle, saw, square, noise) or `fm: [ratio, index]`; `pitch` in hertz, or a list to glide
// through; `seconds`; `at`; `gain`; `pan` (-1 to 1); `wet` (its share of reverberation); `attack` and `release` in
// seconds; `decay` (0 holds, 4 dies away); `low`, `band` or `high` cut-offs like `pitch`, with `resonance`;
// `formants` (a list of such); `detune` in cents; `vibrato: [hertz, semitones]`; `tremolo: [hertz, depth]`; `drive`.
import { random, times } from './geometry.mjs';

const SEMITONES_FROM_A = { C: -9, D: -7, E: -5, F: -4, G: -2, A: 0, B: 2 };

export const transposed = (pitch, semitones) => pitch * 2 ** (semitones / 12);

/** The frequency of a note such as "A4", "F#3" or "Bb5". */
export function hertz(note) {
  const [, letter, accidental, octave] = note.match(/^([A-G])([#b]?)(\d)$/) ?? [];
  if (!letter) throw new Error(`"${note}" is not a note`);
  return transposed(440, SEMITONES_FROM_A[letter] + { '#': 1, b: -1, '': 0 }[accidental] + 12 * (octave - 4));
}

export const tone = (wave, pitch, seconds, more = {}) => ({ wave, pitch, seconds, ...more });
export const noise = (seconds, more = {}) => ({ wave: 'noise', seconds, ...more });

/** The voices, starting that much later. */
export const later = (seconds, ...voices) => voices.flat(Infinity).filter(Boolean).map((voice) => ({ ...voice, at: (voice.at ?? 0) + seconds }));

// Instruments: (pitch, seconds, more) => voice.
export const bell = (pitch, seconds = 0.5, more = {}) => ({ fm: [3.5, 1.1], pitch, seconds, decay: 5, gain: 0.5, wet: 0.5, ...more });
export const blip = (pitch, seconds = 0.09, more = {}) => tone('square', pitch, seconds, { low: 3800, decay: 3, gain: 0.35, ...more });
export const pluck = (pitch, seconds = 0.25, more = {}) => tone('saw', pitch, seconds, { low: [pitch * 7, pitch * 1.3], resonance: 1.4, gain: 0.5, ...more });
export const brass = (pitch, seconds = 0.3, more = {}) => tone('saw', pitch, seconds, {
  detune: 9, low: [pitch * 3, pitch * 6, pitch * 4, pitch * 2.5], attack: 0.02, decay: 1, release: seconds * 0.3, gain: 0.35, wet: 0.4, ...more });
export const pad = (pitch, seconds = 1, more = {}) => tone('saw', pitch, seconds, {
  detune: 13, low: 1300, attack: seconds * 0.2, decay: 0.3, release: seconds * 0.3, gain: 0.2, wet: 0.7, ...more });

/** Notes one after another, `step` seconds apart; with a step of 0 they are a chord. */
export const run = (instrument, notes, step, seconds, more = {}) => notes.split(' ')
  .flatMap((note, index) => later(index * step, instrument(hertz(note), seconds, more)));

export const thump = (pitch = 150, seconds = 0.18, more = {}) => tone('sine', [pitch, pitch * 0.45, pitch * 0.3], seconds, { drive: 1.6, wet: 0.08, ...more });
export const click = (pitch = 2500, more = {}) => noise(0.035, { band: pitch, resonance: 2, attack: 0.001, decay: 5, release: 0.01, gain: 1.4, ...more });
export const clang = (pitch, seconds = 0.35, more = {}) => ({ fm: [1.41, 3.5], pitch, seconds, decay: 6, gain: 0.5, ...more });
export const whoosh = (band, seconds, more = {}) => noise(seconds, { band, resonance: 2.2, attack: seconds * 0.45, decay: 2, release: seconds * 0.4, gain: 1.8, ...more });
export const zap = (pitch, seconds, more = {}) => tone('saw', pitch, seconds, { low: [6500, 1500], resonance: 2, decay: 3, gain: 0.45, ...more });

export const boom = (seconds = 0.8, brightness = 3000) => [
  thump(120, seconds * 0.7), noise(seconds, { low: [brightness, brightness / 4, 120], drive: 2, decay: 4, gain: 1.1, wet: 0.4 })];

/** Tension that climbs until it breaks off. */
export const riser = (seconds, pitch = 110) => [
  tone('saw', [pitch, pitch * 2, pitch * 6], seconds, { detune: 18, low: [400, 4500], attack: seconds * 0.9, decay: 0, release: 0.05, gain: 0.3, tremolo: [16, 0.45] }),
  noise(seconds, { band: [400, 5000], resonance: 1.5, attack: seconds * 0.95, decay: 0, release: 0.04, gain: 0.7 })];

/** `count` small sounds strewn over some seconds and across the stereo field; `make` gets a random generator. */
export function strewn(count, seconds, make, seed = 1) {
  const pick = random(seed);
  return times(count, (i) => ({ pan: pick(-0.6, 0.6), ...make(pick), at: (i + pick(0, 0.8)) * seconds / count }));
}

export const glitter = (count, seconds) => strewn(count, seconds,
  (pick) => bell(transposed(hertz('C6'), [0, 4, 7, 9, 12, 14, 16][Math.floor(pick(0, 7))]), 0.3, { gain: 0.17 }));
