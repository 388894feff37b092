// The title screen: the five leaders' grander forms, slung up from a planet's dawn. Short screens lose the lowest 88 points.
import {
  INK, group, halo, icon, linear, logo, neon, path, planet, polar, rays, rect, sparkle, starfield, text, toneOf, vignette,
} from '../../kit/index.mjs';
import { worldFile } from '../world/data.mjs';
import { homeworldAtDawn } from './homeworld.mjs';

const [WIDTH, HEIGHT] = [320, 568];
const DAWN = [160, 428];

// Back to front.
const HEROES = [
  { id: 124, x: 46, y: 214, size: 74 },
  { id: 128, x: 274, y: 214, size: 74 },
  { id: 116, x: 60, y: 328, size: 90, flip: true },
  { id: 120, x: 260, y: 328, size: 90 },
  { id: 111, x: 160, y: 254, size: 152 },
];

/** A comet's tail, from the dawn to a hero. */
function trail({ x, y, size }, tone) {
  const { light, main } = toneOf(tone);
  const length = Math.hypot(x - DAWN[0], y - DAWN[1]);
  const angle = Math.atan2(x - DAWN[0], DAWN[1] - y) * 180 / Math.PI;
  const tail = (half, colour, peak) => path(
    `M0,0 Q${-half * 0.2},${-length * 0.5} ${-half},${-length} L${half},${-length} Q${half * 0.2},${-length * 0.5} 0,0`,
    linear([[0, colour, 0], [0.3, colour, peak], [1, light, peak]]));
  return group({ x: DAWN[0], y: DAWN[1], rotate: angle }, tail(size * 0.5, main, 0.35), tail(size * 0.26, main, 0.6), tail(size * 0.07, light, 0.85));
}

function hero({ x, y, size, flip }, { shape, element: tone }) {
  return [
    halo(x, y, size * 0.85, tone, 0.75),
    halo(x, y, size * 0.55, INK, 0.55),
    icon(shape, x, y, size, { tone, flip }),
    sparkle(...polar(x, y, size * 0.55, x > WIDTH / 2 ? 35 : -40), size * 0.09, tone),
  ];
}

function splash() {
  const { units } = worldFile('units');
  const unitOf = ({ id }) => units.find((unit) => unit.id === id);
  return [
    starfield(WIDTH, HEIGHT, { seed: 'title', tones: ['purple', 'blue'], density: 1.8 }),
    planet(284, 36, 20, { tone: 'shadow', seed: 'moon', ring: true, banded: true }),
    planet(26, 142, 8, { tone: 'fire', seed: 'ember' }),
    rays(...DAWN, 400, 'cyan', { count: 26, opacity: 0.38, turn: 7 }),
    HEROES.map((place) => trail(place, unitOf(place).element)),
    homeworldAtDawn(...DAWN, 330, 80),
    vignette(WIDTH, HEIGHT, 0.5),
    HEROES.map((place) => hero(place, unitOf(place))),
    logo(160, 98, 300),
  ];
}

export default function (root) {
  const start = root.in('iphonehd/start');
  start.picture('splash.png', WIDTH, HEIGHT, splash());
  start.picture('tap_to_start.png', 280, 40,
    rect(0, 5, 280, 30, linear([[0, INK, 0], [0.2, INK, 0.95], [0.8, INK, 0.95], [1, INK, 0]], 90)),
    [[20, 1], [260, -1]].map(([x, way]) => neon(`M${x},20 h${30 * way} m${5 * way},-5 l${5 * way},5 l${-5 * way},5`, 'cyan', 1)),
    text('TAP TO START', 141, 20, 18, { spacing: 2.5 }));
}
