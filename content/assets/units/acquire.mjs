// The presentation of a new unit: the platform that it stands on, the opening of its pod, and the rarity banners.
import {
  INK, clip, delayed, ellipse, fx, group, halo, layer, line, linear, moved, neon, path, polygon, radial, rect, sparkle, sprites, star,
  starfield, stroke, times, title, toneOf, tween, vignette,
} from '../../kit/index.mjs';

const [WIDTH, HEIGHT] = [320, 568];
const [FLOOR, HORIZON] = [378, 340];

const RARITIES = [
  ['common', 'COMMON', 'steel'], ['uncommon', 'UNCOMMON', 'green'], ['rare', 'RARE', 'blue'], ['high_rare', 'HIGH RARE', 'purple'],
  ['super_rare', 'SUPER RARE', 'gold'], ['epic_rare', 'EPIC RARE', 'orange'], ['legendary', 'LEGENDARY', 'pink'],
];

const oval = (radius, y) => `M${160 - radius},${y} a${radius},${radius * 0.24} 0 1 0 ${2 * radius},0 a${radius},${radius * 0.24} 0 1 0 ${-2 * radius},0`;

function floor() {
  const grid = stroke('#5cc8ff', 0.6, { strokeOpacity: 0.25 });
  return [
    rect(0, HORIZON, WIDTH, HEIGHT - HORIZON, linear(['#16305e', '#0a1430', '#04081a'])),
    times(21, (i) => line(160 + (i - 10) * 17, HORIZON, 160 + (i - 10) * 90, HEIGHT, grid)),
    [6, 15, 29, 50, 81, 126, 190].map((depth) => line(0, HORIZON + depth, WIDTH, HORIZON + depth, grid)),
    group({ x: 160, y: HORIZON, scale: [1, 0.16] }, halo(0, 0, 260, 'blue', 0.9)),
    neon(`M0,${HORIZON} H${WIDTH}`, 'blue', 0.6),
  ];
}

function disc(radius, y, depth) {
  const squashed = radius * 0.24;
  return [
    path(`M${160 - radius},${y} v${depth} a${radius},${squashed} 0 0 0 ${2 * radius},0 v${-depth} Z`, linear(['#0a1430', '#3f5f98', '#0a1430'], 90)),
    ellipse(160, y, radius, squashed, linear(['#14284f', '#35568f'])),
    neon(oval(radius, y), 'cyan', 0.9),
  ];
}

function platform() {
  return [
    starfield(WIDTH, HEIGHT, { seed: 'platform', density: 1.4 }),
    floor(),
    group({ x: 160, y: FLOOR + 22, scale: [1, 0.36] }, halo(0, 0, 190, 'cyan', 0.6)),
    disc(132, FLOOR + 10, 12),
    disc(102, FLOOR - 2, 9),
    ellipse(160, FLOOR - 2, 78, 18.5, radial([[0, '#eaffff'], [0.5, '#5cd8ff', 0.9], [1, '#1c6fc0', 0.6]])),
    path(oval(90, FLOOR - 2), stroke('#bff4ff', 2, { strokeOpacity: 0.6, strokeDasharray: '5 7', strokeLinecap: 'butt' })),
    [[78, 128, 0.2], [48, 70, 0.16]].map(([foot, top, strength]) => polygon(
      [[160 - foot, FLOOR - 2], [160 + foot, FLOOR - 2], [160 + top, 90], [160 - top, 90]], linear([[0, '#5cd8ff', 0], [1, '#9feaff', strength]]))),
    vignette(WIDTH, HEIGHT, 0.6),
  ];
}

function banner([, words, tone], stars) {
  const across = (colour, peak) => linear([[0, colour, 0], [0.25, colour, peak], [0.75, colour, peak], [1, colour, 0]], 90);
  return [
    rect(0, 6, 300, 46, across(INK, 0.8)),
    [6, 51].map((y) => rect(0, y, 300, 1.2, across(toneOf(tone).light, 1))),
    title(words, 150, 27, 32, { tone }),
    times(stars, (i) => star(150 + (i - (stars - 1) / 2) * 21, 61, 11)),
    stars >= 4 && [sparkle(58, 9, 8, tone), sparkle(244, 50, 8, tone)],
  ];
}

/** Shown at twice this size. The pod lies 23 points below the middle. */
function opening() {
  const [burst, seconds] = [1, 2.6];
  return clip(seconds, 'end_done', [
    moved(0, 23,
      layer(sprites.glow('cyan', 96), { add: true, seconds: burst + 0.1, scale: tween(0.1, 0.9, burst, 'in') }),
      [0, 0.25, 0.5].map((start) => delayed(start,
        fx.ring('cyan', 72, { seconds: 0.5, inward: true }), fx.burst('cyan', 80, { inward: true, count: 9, seed: start }))),
      delayed(burst - 0.15, fx.beam('cyan', 70, 300, { seconds: 0.7 }))),
    delayed(burst, moved(0, 47, fx.ring('cyan', 90, { seconds: 0.8, squash: 0.24 }))),
    delayed(burst - 0.05, moved(0, -6,
      fx.sunburst('gold', 110, { seconds: seconds - burst }),
      fx.flash('white', 150, { seconds: 0.5 }),
      fx.ring('gold', 100, { seconds: 0.7 }),
      fx.burst('gold', 100, { seconds: 0.9, count: 18 }))),
  ], { fadeout_start: burst });
}

export default function (root) {
  root.in('iphonehd/common').picture('bg_platform.png', WIDTH, HEIGHT, platform());
  const acquire = root.in('iphonehd/common/animation/unit_acquire');
  acquire.movie('lwf/first_time_acquisition.lwf', 160, 284, { start: opening() });
  RARITIES.forEach((rarity, index) => acquire.picture(`acquire_${rarity[0]}.png`, 300, 74, banner(rarity, index + 1)));
}
