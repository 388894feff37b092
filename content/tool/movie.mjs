// Compiles authored labels into the ".lwf" keyframe format. Eases are baked here, so the player only draws straight
// lines between keys.
import { track } from '../kit/motion.mjs';
import { PIXELS_PER_POINT, round } from '../kit/svg.mjs';

export const FRAME_RATE = 30;

const LABEL_FIELDS = ['seconds', 'loop', 'events', 'layers'];
const LAYER_FIELDS = ['art', 'name', 'add', 'anchor', 'from', 'seconds', 'x', 'y', 'scale', 'scaleX', 'scaleY', 'rotate', 'opacity'];

const framesIn = (seconds) => Math.round(seconds * FRAME_RATE);

export function checkFields(object, known, what) {
  const stray = Object.keys(object).find((field) => !known.includes(field));
  if (stray) throw new Error(`${what} has no field "${stray}"; there are ${known.join(', ')}`);
}

/** `[frame, value, frame, value, ...]`, without the keys that lie on the line between their neighbours. */
function bake(valueAt, first, last) {
  const values = Array.from({ length: last - first + 1 }, (_, index) => valueAt(index / FRAME_RATE));
  if (!values.every(Number.isFinite)) throw new Error('a layer has a track that is not a number');
  if (values.every((value) => value === values[0])) return [first, round(values[0])];
  const isCorner = (index) => !(Math.abs(values[index - 1] + values[index + 1] - 2 * values[index]) < 1e-9);
  return values.flatMap((value, index) => (isCorner(index) ? [first + index, round(value)] : []));
}

function compileLayer(layer, label, centre, textureIndexOf) {
  checkFields(layer, LAYER_FIELDS, 'a layer');
  const first = label.first + framesIn(layer.from ?? 0);
  const last = Math.min(label.last, first + framesIn(layer.seconds ?? Infinity));
  if (first < label.first || first > last) throw new Error(`a layer starts outside the label "${label.name}"`);
  const [x, y, rotate] = [layer.x, layer.y, layer.rotate].map((keys) => track(keys ?? 0));
  const [scale, scaleX, scaleY, opacity] = [layer.scale, layer.scaleX, layer.scaleY, layer.opacity].map((keys) => track(keys ?? 1));
  return {
    texture: textureIndexOf(layer),
    additive: Boolean(layer.add),
    anchor: layer.anchor ?? [0.5, 0.5],
    first,
    last,
    x: bake((t) => centre.x + x(t) * PIXELS_PER_POINT, first, last),
    y: bake((t) => centre.y + y(t) * PIXELS_PER_POINT, first, last),
    scaleX: bake((t) => scale(t) * scaleX(t), first, last),
    scaleY: bake((t) => scale(t) * scaleY(t), first, last),
    rotation: bake(rotate, first, last),
    opacity: bake((t) => Math.min(1, Math.max(0, opacity(t))), first, last),
  };
}

function compileEvents(events, label) {
  return Object.entries(events).flatMap(([name, moments]) => [moments].flat().map((moment) => {
    const frame = moment === 'end' ? label.last : label.first + framesIn(moment);
    if (!(frame >= label.first && frame <= label.last)) throw new Error(`the event "${name}" lies outside the label "${label.name}"`);
    return { name, frame };
  }));
}

/** Returns the movie's `data`, and its `textures` as `{ name, art }`; unnamed ones are numbered after `baseName`. */
export function compileMovie(baseName, width, height, labels) {
  const textures = [];
  function textureIndexOf({ art, name }) {
    if (!art?.svg) throw new Error('a layer needs an art(...)');
    const index = textures.findIndex((texture) => texture.art.svg === art.svg && (!name || name === texture.name));
    return index >= 0 ? index : textures.push({ art, name: name ?? `${baseName}_part${textures.length + 1}.png` }) - 1;
  }

  const [columns, rows] = [width, height].map((length) => Math.round(length * PIXELS_PER_POINT));
  const data = { width: columns, height: rows, frameRate: FRAME_RATE, labels: [], events: [], layers: [] };
  for (const [name, authored] of Object.entries(labels)) {
    checkFields(authored, LABEL_FIELDS, `the label "${name}"`);
    if (!(framesIn(authored.seconds) >= 1)) throw new Error(`the label "${name}" needs its length in seconds`);
    const first = (data.labels.at(-1)?.last ?? 0) + 1;
    const label = { name, first, last: first + framesIn(authored.seconds), loop: Boolean(authored.loop) };
    data.labels.push(label);
    data.events.push(...compileEvents(authored.events ?? {}, label));
    data.layers.push(...[authored.layers].flat(Infinity).filter(Boolean)
      .map((layer) => compileLayer(layer, label, { x: columns / 2, y: rows / 2 }, textureIndexOf)));
  }
  data.events.sort((a, b) => a.frame - b.frame);
  data.textures = textures.map((texture) => texture.name);
  return { data, textures };
}
