// The four loops.
import { chords, drums, echoed, figure, melody, song } from '../../kit/score.mjs';
import { bell, blip, brass, pluck, tone } from '../../kit/sound.mjs';

const softBass = (pitch, seconds) => tone('triangle', pitch, seconds, { attack: 0.012, decay: 1, release: 0.08, gain: 0.5, wet: 0 });
const drivingBass = (pitch, seconds) => tone('saw', pitch, seconds, { low: [1100, 260], resonance: 1.6, decay: 1.2, gain: 0.46, wet: 0 });
const growlingBass = (pitch, seconds) => ({ ...drivingBass(pitch, seconds), drive: 3, detune: 12, gain: 0.3 });
const harp = (pitch) => pluck(pitch, 0.42, { gain: 0.17, pan: 0.4, wet: 0.6 });
const sparks = (pitch, seconds) => blip(pitch, seconds, { low: 2600, gain: 0.09, pan: -0.4, wet: 0.4 });
const stab = (pitch, seconds) => brass(pitch, seconds, { gain: 0.15, pan: 0.35 });
const chimes = (pitch, seconds) => bell(pitch, seconds + 0.6, { fm: [2, 1.4], decay: 4, gain: 0.32 });
const flute = (pitch, seconds) => tone('triangle', pitch, seconds + 0.08, { attack: 0.05, decay: 0.7, release: 0.14, vibrato: [5, 0.12], gain: 0.33, wet: 0.6 });
const lead = (pitch, seconds) => tone('square', pitch, seconds, { detune: 7, low: 3000, attack: 0.008, decay: 0.9, release: 0.05, vibrato: [6, 0.1], gain: 0.17, wet: 0.4 });
const horn = (pitch, seconds) => brass(pitch, seconds, { gain: 0.28 });

/** Drifting and hopeful. */
function menu() {
  const [verse, bridge] = ['Am F C G Am F G G', 'F G Em Am Dm G C E'];
  const theme = `E5 - - A5 B5 - C6 - | A5 - - - - - G5 F5 | E5 - - G5 C6 - B5 G5 | D5 - - - - - . . |
    E5 - - A5 B5 - C6 - | D6 - C6 - A5 - F5 A5 | B5 - - A5 G5 - D5 - | G5 - - - - - . .`;
  const answer = `A4 - C5 - F5 - E5 F5 | G5 - - - D5 - - - | G5 - E5 - B4 - D5 E5 | C5 - - - A4 - - - |
    D5 - F5 - A5 - G5 F5 | D5 - G5 - B5 - - A5 | G5 - E5 - C5 - D5 E5 | B4 - - - G#4 - B4 -`;
  const bed = [chords({ gain: 0.11 }), figure('0--0--2-', 0, softBass), figure('02342354', 2, harp)];
  const pulse = drums(['k.....k.', '.h.h.h.h']);
  const groove = drums(['k..k..k.', '..s...s.', 'hhhhhhho'], ['k..k....', '..s.tt.t', 'hhhh....']);
  return song(96, [
    [verse, ...bed, melody(theme, echoed(chimes, 0.47))],
    [verse, ...bed, pulse, melody(theme, flute)],
    [bridge, ...bed, groove, melody(answer, echoed(flute, 0.47))],
    [verse, ...bed, groove, melody(theme, chimes), figure('3---2-1-', 2, flute)],
  ]);
}

/** Forward and bold. */
function mission() {
  const [verse, chorus] = ['Em Em C D Em Em C B', 'C D G Em C D B B'];
  const theme = `E5 - B4 E5 G5 - F#5 E5 | B5 - - - A5 G5 F#5 G5 | E5 - - - C5 E5 G5 E5 | F#5 - D5 - A4 - - . |
    E5 - B4 E5 G5 - A5 B5 | D6 - B5 - G5 A5 B5 G5 | A5 - G5 - E5 - G5 A5 | F#5 - - - D#5 - - .`;
  const refrain = `G5 - - E5 G5 - C6 - | A5 - - F#5 A5 - D6 - | B5 - - A5 G5 - D5 - | E5 - G5 - B5 - - - |
    C6 - - B5 A5 - G5 - | A5 - - G5 F#5 - D5 - | D#5 - F#5 - B5 - A5 - | F#5 - - - - - . .`;
  const beat = drums(['k...k...k...k.k.', '....s.......s...', 'h.o.h.o.h.o.h.oh'], ['k...k...k.......', '....s...s.sstttt']);
  const bed = [chords({ gain: 0.08 }), figure('00300302', 0, drivingBass), figure('0234023402340245', 2, sparks)];
  return song(136, [
    [verse, ...bed, drums(['k.k.k.k.', '.h.h.h.h'], ['k.k.k.k.', '........s.s.ssss']), figure('3..3..2.', 1, stab)],
    [verse, ...bed, beat, melody(theme, echoed(lead, 0.33))],
    [chorus, ...bed, beat, melody(refrain, horn), melody(refrain, chimes)],
    [verse, ...bed, beat, melody(theme, lead), figure('3..3..4.', 1, stab)],
    [chorus, ...bed, beat, melody(refrain, echoed(lead, 0.33)), figure('2---1---', 2, stab)],
  ]);
}

/** Heavy and urgent. */
function boss() {
  const [threat, chase] = ['Dm Dm Eb Dm Dm Bb Eb A', 'Gm Dm Bb A Gm Dm Eb A'];
  const theme = `D4 - - D4 F4 - A4 - | Ab4 - A4 - F4 - D4 - | Eb4 - - G4 Bb4 - A4 G4 | A4 - - - - - . . |
    D5 - - D5 C5 - A4 - | Bb4 - - F4 D4 - F4 - | G4 - Bb4 - Eb5 - D5 - | C#5 - - - A4 - E4 -`;
  const flight = `G5 - Bb5 G5 D6 - Bb5 G5 | A5 - F5 D5 A5 - - . | Bb5 - F5 D5 Bb5 A5 G5 F5 | E5 - C#5 E5 A5 - - . |
    G5 A5 Bb5 G5 D6 - C6 Bb5 | A5 - D6 - F5 G5 A5 F5 | G5 - Eb5 G5 Bb5 - G5 Eb5 | E5 F5 E5 D5 C#5 - - .`;
  const beat = drums(['k.kk..k.k.kk..k.', '....s.......s..t', 'hhhhhhho'], ['k.k.k.k.', 's.sst.tts.sstttt']);
  const bed = [chords({ gain: 0.09, low: 900 }), figure('0.000.030.000.23', 0, growlingBass)];
  const stabs = figure('0..0..2.', 2, stab);
  return song(156, [
    [threat, ...bed, drums(['k..k..k.', '..t..t.t'], ['k..k..k.', 't.t.t.t.ssssssss']), stabs],
    [threat, ...bed, beat, melody(theme, horn), figure('3202320232023212', 2, sparks)],
    [chase, ...bed, beat, melody(flight, echoed(lead, 0.29)), stabs],
    [threat, ...bed, beat, melody(theme, horn), melody(theme, (pitch, seconds) => lead(pitch * 2, seconds))],
    [chase, ...bed, beat, melody(flight, lead), figure('0123012301230123', 2, sparks), figure('0---2---', 2, horn)],
  ]);
}

/** Light-footed and greedy. */
function bonus() {
  const [verse, turn] = ['C Am F G C Am G C', 'F G Em Am F G Dm G'];
  const theme = `C5 E5 G5 . C6 . G5 . | A5 . E5 A5 C6 - A5 . | F5 A5 C6 . D6 C6 A5 F5 | G5 - B5 - D6 - . . |
    E6 . C6 G5 E6 . C6 . | A5 B5 C6 A5 E5 - . E5 | D5 G5 B5 D6 B5 G5 A5 B5 | C6 - G5 - C5 - . .`;
  const answer = `A5 - - G5 F5 . A5 . | B5 - - A5 G5 . B5 . | G5 . B5 . E6 - D6 B5 | C6 - A5 - E5 - . . |
    F5 G5 A5 C6 . A5 C6 . | G5 A5 B5 D6 . B5 D6 . | F6 - D6 - A5 - F5 A5 | G5 . G5 A5 B5 - . .`;
  const beat = drums(['k.k.k.k.', '..s...s.', '.o.h.o.h'], ['k.k.k...', '....s...s.s.ssss']);
  const bed = [figure('0.3.2.3.', 0, drivingBass), figure('.1.1.1.1', 2, stab), figure('.2.2.2.2', 2, stab), beat];
  return song(144, [
    [verse, ...bed, melody(theme, chimes)],
    [turn, ...bed, chords({ gain: 0.08 }), melody(answer, lead)],
    [verse, ...bed, melody(theme, echoed(lead, 0.31)), figure('0123432101234321', 2, sparks)],
    [turn, ...bed, chords({ gain: 0.08 }), melody(answer, chimes), figure('02340234', 2, harp)],
  ]);
}

export default function (root) {
  const songs = { menu: menu(), mission_normal: mission(), mission_boss: boss(), mission_bonus: bonus() };
  for (const [name, { voices, seconds }] of Object.entries(songs)) {
    root.in('sounds/bgm').sound(`bgm_${name}.mp3`, voices, { loop: seconds, room: 1.8, loudness: 0.2 });
  }
}
