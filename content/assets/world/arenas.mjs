// Battlefields: each planet's floor, its walls, and the shields that stand on it.
import {
  INK, arcPath, art, circle, clouds, darken, group, halo, hexGrid, icon, lighten, linear, mix, neon, path, polar, polygon, radial,
  random, rays, rect, regularPoints, stars, stroke, times, toneOf, vignette,
} from '../../kit/index.mjs';
import { picturesOfKind } from './data.mjs';

const [WIDTH, HEIGHT] = [320, 568];
// The middle of the playing field, which stands on the tray.
const [CENTRE_X, CENTRE_Y] = [160, 212];
const WALL = { beamLength: 107, beamThickness: 8, postThickness: 6, shortPost: 70, longPost: 141 };
const SHIELD_SIZE = 40;

/** Path data of a line that staggers away from a point. */
function crack(pick, start, heading, steps, stride) {
  let point = start;
  return `M${start}${times(steps, () => {
    point = polar(...point, stride * pick(0.6, 1.3), heading + pick(-50, 50));
    return ` L${point}`;
  }).join('')}`;
}

const anywhere = (pick) => [pick(10, WIDTH - 10), pick(20, HEIGHT - 20)];

/** What sets each floor apart. Kept dim: units and numbers must stand out from it. */
const TERRAIN = {
  fire: (pick) => group({ opacity: 0.4 }, times(16, () => neon(crack(pick, anywhere(pick), pick(0, 360), 7, 15), 'fire', pick(0.5, 1.2)))),
  water: (pick) => times(16, () => {
    const [x, y] = anywhere(pick);
    return times(3, (i) => circle(x, y, (i + 1) * pick(9, 12), stroke('#8fe6ff', 0.9, { strokeOpacity: 0.2 - i * 0.06 })));
  }),
  earth: (pick) => times(26, (i) => icon(['fern', 'monstera-leaf', 'vine-leaf'][i % 3], i % 2 ? pick(0, 30) : WIDTH - pick(0, 30), 10 + i * 21, pick(45, 80),
    { flat: i % 3 ? '#1d6b34' : '#06240f', rotate: pick(0, 360), opacity: 0.5 })),
  light: () => [rays(CENTRE_X, CENTRE_Y, 330, 'light', { count: 24, opacity: 0.2 }), rect(0, 0, WIDTH, HEIGHT, { fill: INK, fillOpacity: 0.42 })],
  shadow: (pick) => [stars(WIDTH, HEIGHT, { seed: 'umbra', density: 0.6 }), times(14, () => path(crack(pick, anywhere(pick), pick(0, 360), 6, 18), stroke(INK, 2, { strokeOpacity: 0.5 })))],
  pink: (pick) => [stars(WIDTH, HEIGHT, { seed: 'rift' }), group({ opacity: 0.22 }, times(20, (i) => {
    const from = pick(0, 360);
    return neon(arcPath(CENTRE_X, CENTRE_Y, 110 + i * 9, from, from + pick(40, 130)), i % 2 ? 'pink' : 'cyan', 0.9);
  }))],
};

function floor({ picture, shape, tone }) {
  const { light, main, dark } = toneOf(tone);
  const faint = (width, more) => stroke(light, width, { strokeOpacity: 0.14, strokeLinecap: 'butt', ...more });
  return [
    rect(0, 0, WIDTH, HEIGHT, darken(dark, 0.62)),
    clouds(WIDTH, HEIGHT, mix(dark, main, 0.25), { seed: picture, size: 90, cover: 0.4, sharpness: 3, opacity: 0.5 }),
    halo(CENTRE_X, CENTRE_Y - 30, 230, main, 0.26),
    TERRAIN[tone](random(picture)),
    hexGrid(WIDTH, HEIGHT, 20, light, 0.13),
    circle(CENTRE_X, CENTRE_Y, 96, faint(1.2)), circle(CENTRE_X, CENTRE_Y, 88, faint(5, { strokeDasharray: '1.5 7.7' })),
    icon(shape, CENTRE_X, CENTRE_Y, 116, { flat: light, opacity: 0.08 }),
    vignette(WIDTH, HEIGHT, 0.55),
    // Floors scroll past one another between rounds, so both ends fade to the same dark.
    rect(0, 0, WIDTH, HEIGHT, linear([[0, INK, 1], [0.07, INK, 0], [0.93, INK, 0], [1, INK, 1]])),
  ];
}

/** A steel rail with a lit channel, lying along x. */
function rail(length, thickness, tone) {
  const { light, main } = toneOf(tone);
  return [
    rect(0, 0, length, thickness, linear([[0, '#e4efff'], [0.3, '#7f96bd'], [1, '#26334f']])),
    rect(9, thickness * 0.28, length - 18, thickness * 0.46, { rx: 1, fill: linear([lighten(light, 0.4), main]), stroke: INK, strokeWidth: 0.7 }),
    [4.5, length - 4.5].map((x) => circle(x, thickness / 2, 1.1, INK)),
    rect(0, thickness - 0.6, length, 0.6, main),
  ];
}

const post = (length, tone) => art(WALL.postThickness, length, group({ y: length, rotate: -90 }, rail(length, WALL.postThickness, tone)));

/** `state` runs from 2, whole, to 0, nearly broken. */
function shield({ picture, shape, tone }, state) {
  const { light, main, dark } = toneOf(tone);
  const [middle, damage, pick] = [SHIELD_SIZE / 2, 2 - state, random(picture)];
  const plate = regularPoints(middle, middle, middle - 1.5, 8, 22.5);
  const cracks = times(damage * 3, (i) => crack(pick, polar(middle, middle, middle, i * 130 + 25), i * 130 + 205, 4, 4.5));
  return [
    polygon(plate, { ...stroke(INK, 3), fill: radial([darken(main, 0.25 + damage * 0.2), darken(dark, 0.2 + damage * 0.2)]) }),
    polygon(plate, stroke(linear(['#fff', light, main]), 1.8, { strokeDasharray: ['none', '22 3', '8 5'][damage], strokeLinecap: 'butt' })),
    icon(shape, middle, middle, 25, { tone, opacity: 1 - damage * 0.22 }),
    group({ clip: polygon(plate) }, cracks.map((d) => path(d, stroke(INK, 1.8)) + path(d, stroke(light, 0.5)))),
  ];
}

export default function (root) {
  const battle = root.in('iphonehd/quest_battle');
  for (const entry of picturesOfKind('arena', 'pink')) battle.picture(`bg/${entry.picture}`, WIDTH, HEIGHT, floor(entry));
  for (const { picture, tone } of picturesOfKind('wall', 'pink')) {
    battle.picture(`walls/h_${picture}`, WALL.beamLength, WALL.beamThickness, rail(WALL.beamLength, WALL.beamThickness, tone));
    battle.picture(`walls/vs_${picture}`, post(WALL.shortPost, tone));
    battle.picture(`walls/vl_${picture}`, post(WALL.longPost, tone));
  }
  for (const entry of picturesOfKind('shield')) {
    for (const state of [0, 1, 2]) battle.picture(`obstacles/shields/${entry.picture}_${state}.png`, SHIELD_SIZE, SHIELD_SIZE, shield(entry, state));
  }
}
