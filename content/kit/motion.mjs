// Values that change over time, and the layers of a movie. A track is a number, a function of the seconds since
// its layer appeared, or keys [[seconds, value, ease], ...], where the ease leads up to its key.

const EASES = {
  linear: (t) => t,
  in: (t) => t ** 2.5,
  out: (t) => 1 - (1 - t) ** 3,
  inOut: (t) => (1 - Math.cos(Math.PI * t)) / 2,
  back: (t) => 1 + 2.9 * (t - 1) ** 3 + 1.9 * (t - 1) ** 2,
  elastic: (t) => 1 - (1 - t) ** 3 * Math.cos(t * Math.PI * 4.5),
  step: (t) => Math.floor(t),
};

/** Any track as a function of seconds. Keys hold their first value before them and their last after. */
export function track(keys) {
  if (typeof keys === 'function') return keys;
  if (typeof keys === 'number') return () => keys;
  for (const key of keys) {
    if (!Array.isArray(key)) throw new Error('keys are written [[seconds, value, ease], ...]');
    if (key[2] && !EASES[key[2]]) throw new Error(`no ease "${key[2]}"; there are ${Object.keys(EASES).join(', ')}`);
  }
  return (time) => {
    const next = keys.findIndex(([at]) => at > time);
    if (next <= 0) return keys.at(next)[1];
    const [[start, from], [end, to, ease = 'linear']] = [keys[next - 1], keys[next]];
    return from + (to - from) * EASES[ease]((time - start) / (end - start));
  };
}

export const tween = (from, to, seconds, ease = 'linear') => [[0, from], [seconds, to, ease]];

/** Opacity that rises, holds and is gone at `seconds`. */
export const fadeInOut = (seconds, rise = 0.15, fall = 0.25, peak = 1) => [[0, 0], [rise, peak], [seconds - fall, peak], [seconds, 0]];

/** Swings from `low` to `high` and back once a period; `phase` is a share of the period. */
export const wave = (low, high, period, phase = 0) => (time) => low + (high - low) * (1 - Math.cos(2 * Math.PI * (time / period + phase))) / 2;

/** A drawing in a movie. */
export const layer = (art, tracks = {}) => ({ art, ...tracks });

const each = (layers, change) => layers.flat(Infinity).filter(Boolean).map((one) => ({ ...one, ...change(one) }));

/** The layers, starting that much later. */
export const delayed = (seconds, ...layers) => each(layers, ({ from = 0 }) => ({ from: from + seconds }));

/** The layers, moved by two tracks that run on the label's time. */
export const moved = (dx, dy, ...layers) => each(layers, ({ x = 0, y = 0, from = 0 }) => {
  const [own, shift] = [[x, y].map(track), [dx, dy].map(track)];
  return { x: (t) => own[0](t) + shift[0](t + from), y: (t) => own[1](t) + shift[1](t + from) };
});

/** The layers, dimmed by a track that runs on the label's time. */
export const faded = (by, ...layers) => each(layers, ({ opacity = 1, from = 0 }) => {
  const [own, dim] = [opacity, by].map(track);
  return { opacity: (t) => own(t) * dim(t + from) };
});

/** A label that ends in an event: `clip(0.5, 'main_done', layers)`. */
export const clip = (seconds, endEvent, layers, events = {}) => ({ seconds, layers, events: { ...events, [endEvent]: 'end' } });
