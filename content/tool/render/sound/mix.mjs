// Voices to a finished stereo signal: placing, reverberation, looping and levelling.
import { SAMPLE_RATE, synthesise } from './voice.mjs';

const ECHO_SECONDS = [0.0313, 0.0379, 0.0437, 0.0509, 0.0593, 0.0677];
const DIFFUSION_SECONDS = [0.0051, 0.0127];
// Leaves room for the overshoot of MP3 coding.
const PEAK = 0.78;
const LOUDNESS_WINDOW_SECONDS = 0.15;

const samplesIn = (seconds) => Math.round(seconds * SAMPLE_RATE);

/** Damped echoes that die away in `seconds`, smeared by all-pass delays. `spread` sets the two ears apart. */
function reverberate(dry, seconds, spread) {
  const wet = new Float32Array(dry.length);
  for (const delay of ECHO_SECONDS.map((echo) => echo * spread)) {
    const [line, feedback] = [new Float32Array(samplesIn(delay)), 0.001 ** (delay / seconds)];
    for (let i = 0, at = 0, damped = 0; i < dry.length; i++, at = (at + 1) % line.length) {
      wet[i] += line[at] / ECHO_SECONDS.length;
      damped += (line[at] - damped) * 0.55;
      line[at] = dry[i] + damped * feedback;
    }
  }
  for (const delay of DIFFUSION_SECONDS) {
    const line = new Float32Array(samplesIn(delay * spread));
    for (let i = 0, at = 0; i < wet.length; i++, at = (at + 1) % line.length) {
      const delayed = line[at];
      line[at] = wet[i] + delayed * 0.6;
      wet[i] = delayed - line[at] * 0.6;
    }
  }
  return wet;
}

function place(voices, length) {
  const [left, right, send] = [0, 1, 2].map(() => new Float32Array(length));
  const rendered = new Map();
  for (const { at = 0, gain = 1, pan = 0, wet = 0.25, ...voice } of voices) {
    const key = JSON.stringify(voice);
    if (!rendered.has(key)) rendered.set(key, synthesise(voice));
    const [samples, start] = [rendered.get(key), samplesIn(at)];
    const [toLeft, toRight] = [Math.sqrt(1 - pan) * gain, Math.sqrt(1 + pan) * gain];
    for (let i = 0; i < samples.length; i++) {
      left[start + i] += samples[i] * toLeft;
      right[start + i] += samples[i] * toRight;
      send[start + i] += samples[i] * gain * wet;
    }
  }
  return { channels: [left, right], send };
}

/** What rings on past the end of a loop is heard over its beginning. */
function wrap(samples, length) {
  const loop = new Float32Array(length);
  samples.forEach((sample, i) => { loop[i % length] += sample; });
  return loop;
}

/** The gain that brings the loudest moment to `loudness` (root mean square), unless the peaks allow less. */
function gainFor(channels, loudness) {
  const window = samplesIn(LOUDNESS_WINDOW_SECONDS);
  let [peak, loudest] = [0, 0];
  for (const samples of channels) {
    for (let i = 0, energy = 0; i < samples.length; i++) {
      energy += samples[i] ** 2 - (i >= window ? samples[i - window] ** 2 : 0);
      loudest = Math.max(loudest, energy);
      peak = Math.max(peak, Math.abs(samples[i]));
    }
  }
  if (!(peak > 0)) throw new Error('the sound is silent');
  return Math.min(loudness / Math.sqrt(loudest / window), PEAK / peak);
}

/** Returns interleaved stereo samples. */
export function mix({ voices, room = 0.5, loop = 0, loudness = 0.17 }) {
  const end = voices.reduce((latest, { at = 0, seconds }) => Math.max(latest, at + seconds), 0);
  const { channels: dry, send } = place(voices, samplesIn(end + room * 0.7) + 1);
  const channels = dry.map((samples, side) => {
    const wet = reverberate(send, room, 1 + side * 0.07);
    const whole = samples.map((sample, i) => sample + wet[i]);
    return loop ? wrap(whole, samplesIn(loop)) : whole;
  });
  const gain = gainFor(channels, loudness);
  return new Float32Array(channels[0].length * 2).map((_, i) => channels[i % 2][i >> 1] * gain);
}
