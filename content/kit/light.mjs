// Things made of light. `colour` is a colour or a tone's name.
import { colourOf, lighten } from './colour.mjs';
import { polar, starPoints, times } from './geometry.mjs';
import { circle, define, path, polygon, radial, stroke, tag } from './svg.mjs';

/** A soft round glow that fades to nothing at its radius. */
export function halo(cx, cy, radius, colour, opacity = 1) {
  const main = colourOf(colour);
  const falloff = [[0, 1], [0.25, 0.72], [0.5, 0.32], [0.75, 0.08], [1, 0]];
  return circle(cx, cy, radius, radial(falloff.map(([offset, strength]) => [offset, main, strength * opacity])));
}

/** A glowing line along path data; the glow is five times as wide as `width`. */
export function neon(d, colour, width = 1) {
  const main = colourOf(colour);
  return [[5, 0.08], [3.6, 0.14], [2.4, 0.28], [1.5, 0.8]]
    .map(([spread, strokeOpacity]) => path(d, stroke(main, width * spread, { strokeOpacity }))).join('')
    + path(d, stroke(lighten(main, 0.8), width * 0.7));
}

/** A soft-edged ring whose glow ends at its radius. */
export function glowRing(cx, cy, radius, colour, thickness = 0.25) {
  const main = colourOf(colour);
  const crest = 1 - thickness * 0.35;
  return circle(cx, cy, radius, radial([
    [1 - thickness * 1.6, main, 0], [1 - thickness * 0.6, main, 0.6], [crest, lighten(main, 0.8), 1], [(crest + 1) / 2, main, 0.5], [1, main, 0]]));
}

/** A four-pointed glint. */
export function sparkle(cx, cy, radius, colour = '#ffffff') {
  const main = colourOf(colour);
  const fade = radial([[0.25, '#fff'], [0.6, lighten(main, 0.6), 0.9], [1, main, 0.4]]);
  return halo(cx, cy, radius * 0.7, main, 0.9) + polygon(starPoints(cx, cy, radius, radius * 0.13, 4), fade) + halo(cx, cy, radius * 0.35, '#fff');
}

/** Beams that fan out from a point and fade. */
export function rays(cx, cy, radius, colour, { count = 14, opacity = 0.7, turn = 0 } = {}) {
  const stopColor = colourOf(colour);
  const fade = define('radialGradient', { gradientUnits: 'userSpaceOnUse', cx, cy, r: radius },
    tag('stop', { offset: 0, stopColor, stopOpacity: opacity }), tag('stop', { offset: 1, stopColor, stopOpacity: 0 }));
  return times(count, (i) => {
    const [angle, half] = [turn + i * 360 / count, (i % 2 ? 55 : 100) / count];
    return polygon([[cx, cy], polar(cx, cy, radius, angle - half), polar(cx, cy, radius, angle + half)], fade);
  }).join('');
}
