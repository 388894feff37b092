// Point lists for `polygon`, and repeatable chance.

/** `[make(0), ..., make(count - 1)]` */
export const times = (count, make) => Array.from({ length: count }, (_, index) => make(index));

/** The point at a distance and an angle (degrees, clockwise from straight up). */
export function polar(cx, cy, radius, angle) {
  const radians = angle * Math.PI / 180;
  return [cx + radius * Math.sin(radians), cy - radius * Math.cos(radians)];
}

export const regularPoints = (cx, cy, radius, sides, turn = 0) => times(sides, (i) => polar(cx, cy, radius, turn + i * 360 / sides));

export const starPoints = (cx, cy, outer, inner, tips = 5) => times(tips * 2, (i) => polar(cx, cy, i % 2 ? inner : outer, i * 180 / tips));

/** The game's signature outline: a rectangle with its top left and bottom right corners cut. */
export const cutPoints = (x, y, width, height, cut) => [
  [x + cut, y], [x + width, y], [x + width, y + height - cut], [x + width - cut, y + height], [x, y + height], [x, y + cut]];

/** Path data of a clockwise arc between two angles. */
export function arcPath(cx, cy, radius, from, to) {
  const sweep = Math.min(to - from, 359.99);
  return `M${polar(cx, cy, radius, from)} A${radius},${radius} 0 ${sweep > 180 ? 1 : 0} 1 ${polar(cx, cy, radius, from + sweep)}`;
}

/** A generator `(low = 0, high = 1) => number` that gives the same numbers for the same seed, a number or a text. */
export function random(seed) {
  let state = [...String(seed)].reduce((sum, letter) => Math.imul(sum ^ letter.codePointAt(0), 16777619), 2166136261);
  return (low = 0, high = 1) => {
    state = (Math.imul(state, 1664525) + 1013904223) | 0;
    const scrambled = Math.imul(state ^ (state >>> 15), 0x2c1b3c6d) >>> 0;
    return low + (high - low) * scrambled / 2 ** 32;
  };
}
