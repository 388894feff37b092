// Scenery: clouds, stars and planets.
import { INK, darken, lighten, mix, toneOf, unitRgb } from './colour.mjs';
import { random, times } from './geometry.mjs';
import { halo, sparkle } from './light.mjs';
import { circle, define, group, linear, path, radial, rect, round, stroke, tag } from './svg.mjs';

/**
 * Fractal clouds of one colour over (0, 0, width, height). `size` is that of a puff in points (a number or [x, y]),
 * `cover` the share of sky they take, `sharpness` how hard their edges are.
 */
export function clouds(width, height, colour, { seed = 1, size = 140, cover = 0.5, sharpness = 2.2, opacity = 1, detail = 4 } = {}) {
  const [red, green, blue] = unitRgb(colour).map(round);
  const threshold = round(0.5 - sharpness * (0.8 - cover * 0.6));
  const noise = define('filter', { x: 0, y: 0, width: 1, height: 1, colorInterpolationFilters: 'sRGB' },
    tag('feTurbulence', {
      type: 'fractalNoise', baseFrequency: [size].flat().map((length) => (1 / length).toFixed(5)).join(' '),
      numOctaves: detail, seed: Math.floor(random(seed)(1, 9999)),
    }),
    tag('feColorMatrix', { values: `0 0 0 0 ${red} 0 0 0 0 ${green} 0 0 0 0 ${blue} ${sharpness} 0 0 0 ${threshold}` }));
  return rect(0, 0, width, height, { filter: noise, opacity });
}

/** Stars alone, on nothing. */
export function stars(width, height, { seed = 1, density = 1 } = {}) {
  const pick = random(seed);
  const count = Math.round(width * height * density / 900);
  return [
    ...times(count, () => circle(pick(0, width), pick(0, height), 0.25 + pick() ** 4 * 0.8, { fill: '#e6f2ff', fillOpacity: pick(0.25, 1) })),
    ...times(Math.round(count / 35), () => sparkle(pick(0, width), pick(0, height), pick(2, 5), '#9fd8ff')),
  ].join('');
}

/** Deep space with a nebula in two tones. */
export function starfield(width, height, { seed = 1, tones = ['#5a48c8', '#1c7fd0'], density = 1 } = {}) {
  const [first, second = first] = tones.map((tone) => toneOf(tone).main);
  return [
    rect(0, 0, width, height, linear([darken(first, 0.93), mix('#0e1440', first, 0.1), darken(second, 0.8)])),
    halo(width * 0.85, height * 0.28, Math.max(width, height) * 0.45, first, 0.25),
    halo(width * 0.1, height * 0.78, Math.max(width, height) * 0.45, second, 0.22),
    clouds(width, height, mix(first, second, 0.25), { seed, size: 170, cover: 0.32, opacity: 0.42, detail: 5 }),
    clouds(width, height, lighten(second, 0.2), { seed: `${seed}b`, size: 120, cover: 0.15, opacity: 0.26 }),
    stars(width, height, { seed, density }),
  ].join('');
}

/** Darkens the edges of (0, 0, width, height). */
export const vignette = (width, height, strength = 0.7) => rect(0, 0, width, height, radial([[0.45, INK, 0], [1, INK, strength]], { r: 0.75 }));

function planetRing(radius, colour, sweep) {
  return group({ rotate: -18 }, [[1.3, 0.1, 0.45], [1.44, 0.13, 0.8], [1.57, 0.04, 0.55]].map(([reach, width, strokeOpacity]) => path(
    `M${-radius * reach},0 A${radius * reach},${radius * reach} 0 0 ${sweep} ${radius * reach},0`,
    stroke(colour, radius * width, { strokeOpacity, strokeLinecap: 'butt', transform: 'scale(1 0.26)' }))));
}

/** A lit globe. Its air reaches 1.25 radii, a `ring` 1.6. `banded` makes it a gas giant; `land` colours the continents. */
export function planet(cx, cy, radius, { tone = 'water', land, seed = 1, ring = false, banded = false } = {}) {
  const { light, main, dark } = toneOf(tone);
  const span = radius * 2;
  const weather = (colour, name, size, options) => clouds(span, span, colour, {
    seed: `${seed}${name}`, size: banded ? [radius * 2.5 * size, radius * 0.25 * size] : radius * size, ...options });
  return group({ x: cx, y: cy },
    circle(0, 0, radius * 1.25, radial([[0.78, main, 0.75], [0.86, main, 0.25], [1, main, 0]])),
    ring && planetRing(radius, light, 1),
    group({ clip: circle(0, 0, radius), rotate: -18 },
      circle(0, 0, radius, main),
      group({ x: -radius, y: -radius },
        weather(land ? toneOf(land).main : mix(dark, main, 0.2), 'land', 0.65, { cover: 0.48, sharpness: banded ? 5 : 16, detail: 5 }),
        weather(lighten(light, 0.4), 'air', 0.4, { cover: 0.25, sharpness: 4, opacity: 0.8 }))),
    circle(0, 0, radius + 0.2, radial([[0, '#fff', 0.3], [0.3, light, 0], [0.62, darken(dark, 0.6), 0.4], [0.95, INK, 0.92]], { cx: 0.33, cy: 0.28, r: 0.85 })),
    circle(0, 0, radius + 0.2, radial([[0.84, main, 0], [0.97, mix(main, light), 0.45], [1, light, 0.95]])),
    ring && planetRing(radius, light, 0));
}
