// Music as text. A song is a list of sections; a section has one chord a bar, and the parts that play over them.
import { hertz, later, noise, pad, thump, tone, transposed } from './sound.mjs';

const BEATS_IN_BAR = 4;

const DRUMS = {
  k: [thump(160, 0.22, { gain: 0.8, wet: 0 })],
  s: [noise(0.17, { band: 2200, resonance: 0.6, gain: 0.62, wet: 0.35 }), tone('triangle', [240, 170], 0.1, { gain: 0.3 })],
  t: [thump(230, 0.24, { gain: 0.45, pan: -0.3, wet: 0.3 })],
  h: [noise(0.045, { high: 7500, gain: 0.14, pan: 0.3, wet: 0.1 })],
  o: [noise(0.2, { high: 6500, gain: 0.13, pan: 0.3 })],
};
const CRASH = noise(1.6, { high: 4500, gain: 0.17, pan: -0.25, wet: 0.5 });

/** "F#m" as the pitch of its root in the bass, and its notes in semitones above that. */
function chordOf(name) {
  const [, root, minor] = name.match(/^([A-G][#b]?)(m?)$/);
  const third = minor ? 3 : 4;
  const pitch = hertz(`${root}2`);
  return { root: pitch > hertz('G#2') ? pitch / 2 : pitch, steps: [0, third, 7, 12, 12 + third, 19] };
}

/** Tokens share the seconds evenly; "-" holds the one before and "." rests. `play(token, seconds)` gives the voices. */
function sequence(tokens, seconds, play) {
  const step = seconds / tokens.length;
  return tokens.flatMap((token, index) => {
    if ('-.'.includes(token)) return [];
    let held = 1;
    while (tokens[index + held] === '-') held++;
    return later(index * step, play(token, held * step));
  });
}

// Parts: (chord, the bar's seconds, the bar's index in its section) => voices.

/** Chord notes by number (0 is the root, 3 its octave), some octaves above the bass. */
export const figure = (pattern, octaves, instrument) => ({ root, steps }, seconds) => sequence([...pattern], seconds,
  (digit, held) => instrument(transposed(root, steps[digit] + 12 * octaves), held));

export const chords = (more) => ({ root, steps }, seconds) => steps.slice(0, 3)
  .map((step, index) => pad(transposed(root, step + 24), seconds * 1.25, { pan: (index - 1) * 0.6, ...more }));

/** Bars are divided by "|". */
export const melody = (notes, instrument) => (chord, seconds, bar) => {
  const bars = notes.split('|');
  return sequence(bars[bar % bars.length].trim().split(/\s+/), seconds, (note, held) => instrument(hertz(note), held));
};

/** Rows of k (kick), s (snare), t (tom), h and o (hi-hats); `fill` replaces them in every eighth bar. */
export const drums = (rows, fill = rows) => (chord, seconds, bar) => [
  bar === 0 && CRASH,
  (bar % 8 === 7 ? fill : rows).map((row) => sequence([...row], seconds, (drum) => DRUMS[drum]))];

/** An instrument with a softer repeat from the other side. */
export const echoed = (instrument, delay) => (pitch, seconds) => {
  const voice = instrument(pitch, seconds);
  return [voice, { ...voice, at: delay, gain: voice.gain * 0.3, pan: -0.7 }];
};

/** Sections are `[chords, ...parts]`. Returns the voices and their length in seconds. */
export function song(tempo, sections) {
  const barSeconds = BEATS_IN_BAR * 60 / tempo;
  const bars = sections.flatMap(([progression, ...parts]) => progression.split(' ')
    .map((name, bar) => parts.map((part) => part(chordOf(name), barSeconds, bar))));
  return { voices: bars.map((voices, index) => later(index * barSeconds, voices)), seconds: bars.length * barSeconds };
}
