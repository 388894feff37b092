// One voice of the synthesiser: oscillators, a filter and an envelope. kit/sound.mjs lists the fields.

export const SAMPLE_RATE = 44100;

const TURN = 2 * Math.PI;
// Pitch, cut-off and loudness are worked out once for this many samples.
const BLOCK = 16;

/** Rounds off the jump of a saw or a square, which would otherwise alias. */
function smoothStep(phase, step) {
  if (phase < step) return 2 * (phase / step) - (phase / step) ** 2 - 1;
  if (phase > 1 - step) return ((phase - 1) / step) ** 2 + 2 * (phase - 1) / step + 1;
  return 0;
}

function noiseSource() {
  let state = 0x2545f491;
  return () => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return state / 2 ** 31;
  };
}

function oscillatorOf({ wave, fm }) {
  if (fm) return (phase, step, cycles, brightness) => Math.sin(TURN * phase + fm[1] * brightness * Math.sin(TURN * cycles * fm[0]));
  const oscillator = {
    sine: (phase) => Math.sin(TURN * phase),
    triangle: (phase) => 4 * Math.abs(phase - 0.5) - 1,
    saw: (phase, step) => 2 * phase - 1 - smoothStep(phase, step),
    square: (phase, step) => (phase < 0.5 ? 1 : -1) + smoothStep(phase, step) - smoothStep((phase + 0.5) % 1, step),
    noise: noiseSource(),
  }[wave];
  if (!oscillator) throw new Error(`no wave "${wave}"`);
  return oscillator;
}

/** A frequency, or a list of them glided through at an even musical pace. */
function glide(points, progress) {
  if (!Array.isArray(points)) return points;
  const place = progress * (points.length - 1);
  const index = Math.min(Math.floor(place), points.length - 2);
  return points[index] * (points[index + 1] / points[index]) ** (place - index);
}

/** A state-variable filter, in place. */
function filtered(samples, type, cutoff, resonance) {
  const damping = 1 / resonance;
  let [gain, scale, bandState, lowState] = [0, 0, 0, 0];
  for (let i = 0; i < samples.length; i++) {
    if (i % BLOCK === 0) {
      gain = Math.tan(Math.PI * Math.min(0.45, glide(cutoff, i / samples.length) / SAMPLE_RATE));
      scale = 1 / (1 + gain * (gain + damping));
    }
    const band = scale * (bandState + gain * (samples[i] - lowState));
    const low = lowState + gain * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    if (type === 'low') samples[i] = low;
    else samples[i] = type === 'band' ? band * damping : samples[i] - damping * band - low;
  }
  return samples;
}

function oscillate(voice, length) {
  const { pitch = 440, detune = 0, vibrato: [wobbleRate, wobbleDepth] = [0, 0] } = voice;
  const samples = new Float32Array(length);
  const oscillator = oscillatorOf(voice);
  const strands = detune ? [-detune, 0, detune] : [0];
  strands.forEach((cents, strand) => {
    let [cycles, step, brightness] = [strand * 0.31, 0, 1];
    for (let i = 0; i < length; i++) {
      if (i % BLOCK === 0) {
        const semitones = cents / 100 + wobbleDepth * Math.sin(TURN * wobbleRate * i / SAMPLE_RATE);
        step = glide(pitch, i / length) * 2 ** (semitones / 12) / SAMPLE_RATE;
        brightness = (1 - i / length) ** 2;
      }
      samples[i] += oscillator(cycles - Math.floor(cycles), step, cycles, brightness) / Math.sqrt(strands.length);
      cycles += step;
    }
  });
  return samples;
}

/** Starts and ends at silence, so that no voice clicks. */
function shape(samples, { seconds, attack = 0.003, decay = 4, release = 0.02, tremolo: [rate, depth] = [0, 0] }) {
  const levelAt = (time) => Math.max(0, Math.min(1, time / attack, (seconds - time) / release))
    * Math.exp(-decay * Math.max(0, time - attack) / seconds) * (1 - depth * (1 - Math.cos(TURN * rate * time)) / 2);
  for (let start = 0; start < samples.length; start += BLOCK) {
    const [from, to] = [levelAt(start / SAMPLE_RATE), levelAt((start + BLOCK) / SAMPLE_RATE)];
    for (let i = 0; i < BLOCK && start + i < samples.length; i++) samples[start + i] *= from + (to - from) * i / BLOCK;
  }
  return samples;
}

export function synthesise(voice) {
  let samples = oscillate(voice, Math.round(voice.seconds * SAMPLE_RATE));
  if (voice.drive) samples = samples.map((sample) => Math.tanh(sample * voice.drive));
  if (voice.formants) {
    const bands = voice.formants.map((formant) => filtered(samples.slice(), 'band', formant, 5));
    samples = samples.map((_, i) => bands.reduce((sum, band) => sum + 2 * band[i], 0));
  }
  for (const type of ['low', 'band', 'high']) {
    if (voice[type]) filtered(samples, type, voice[type], voice.resonance ?? 0.8);
  }
  return shape(samples, voice);
}
