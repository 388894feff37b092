// The strip below the arena, with its reward tray, par chest and the lights around the active unit's icon.
import {
  INK, art, circle, clip, cutPoints, delayed, fx, group, halo, hexGrid, icon, layer, linear, logo, neon, orb, panel, path, polygon, rect, sprites,
  star, stroke, times, tones, tween, wave,
} from '../../kit/index.mjs';

const [WIDTH, HEIGHT] = [320, 176];
// Short screens end here, so nothing that matters lies below.
const FOLD = 116;
const PULSE = 0.8;

const recess = (x, y, width, height, cut) => polygon(cutPoints(x, y, width, height, cut),
  { ...stroke(tones.panel.light, 0.7, { strokeOpacity: 0.4 }), fill: linear(['#040918', '#0b1836']) });

/** Draws the left half, and again mirrored. */
const mirrored = (...half) => [half, group({ x: WIDTH, scale: [-1, 1] }, half)];

function strip() {
  const line = (d, strokeOpacity) => path(d, stroke(tones.panel.light, 0.8, { strokeOpacity }));
  return [
    rect(0, 0, WIDTH, HEIGHT, linear([[0, '#1d3c72'], [0.12, tones.panel.main], [0.66, '#0e1c40'], [1, '#070e24']])),
    hexGrid(WIDTH, HEIGHT, 9, '#7fd4ff', 0.05),
    neon(`M0,0.5 H${WIDTH}`, tones.panel.light, 1.1),

    // The dark ground of the "HP" caption.
    rect(5, 1.5, 22, 12.5, { ...stroke(tones.green.main, 0.7, { strokeOpacity: 0.7 }), rx: 3, fill: '#02060f' }),

    // The icons' bay, the chest's socket, and the arrows that lead the queue to the front.
    recess(2, 19.5, 254.5, 67, 9),
    recess(261, 39, 55, 47.5, 7),
    icon('chest', 288, 60, 28, { flat: tones.panel.light, opacity: 0.16 }),
    line('M70,102 H112 M208,102 H250', 0.45),
    times(7, (i) => path(`M${127 + i * 12},97 l-5,5 l5,5`, stroke(tones.cyan.main, 1.8, { strokeOpacity: 0.75 - i * 0.1 }))),

    rect(0, FOLD + 3, WIDTH, HEIGHT - FOLD, linear([[0, INK, 0.6], [1, INK, 0.1]])),
    mirrored(
      line(`M0,${FOLD + 3} H160`, 0.55),
      line(`M0,${FOLD + 18} h62 l12,12 h26`, 0.3), circle(102, FOLD + 30, 2, stroke(tones.panel.light, 0.8, { strokeOpacity: 0.6 })),
      times(6, (i) => polygon([[10, 0], [15, 0], [27, 12], [22, 12]].map(([x, y]) => [x + i * 9, y + FOLD + 29]), { fill: tones.panel.light, fillOpacity: 0.32 - i * 0.045 }))),
    group({ opacity: 0.6 }, logo(WIDTH / 2, FOLD + 31, 104)),
  ];
}

/** A glowing line just outside a unit's icon. */
function iconFrame(tone, width) {
  return art(84, 84, neon(`M${cutPoints(11, 11, 62, 62, 9).join(' L')}z`, tone, width));
}

/** The number stands on the chest's middle, so that part is a dark plate. */
const chest = () => [
  halo(23, 23, 23, 'blue', 0.8), icon('chest', 23, 22, 42, { tone: 'blue' }),
  circle(23, 23, 9.5, { ...stroke(tones.gold.main, 1.6), fill: linear([tones.blue.dark, INK]) }), star(23, 23, 6.5, { light: '#5f8fe0', main: '#3560b0', dark: '#1d3c72' }),
];

const pod = () => [
  path('M9,1.5 C13.5,1.5 16,7 16,11 C16,15 13,17.5 9,17.5 C5,17.5 2,15 2,11 C2,7 4.5,1.5 9,1.5z', { ...stroke(INK, 1.2), fill: linear(['#fff', tones.steel.main]) }),
  path('M2.3,10.5 Q9,13.5 15.7,10.5', stroke(tones.steel.dark, 1.8)), circle(9, 12, 2.4, { ...stroke(INK, 0.8), fill: tones.cyan.main }),
];

function indicators(battle) {
  const frame = iconFrame('gold', 3);
  battle.movie('superpower_indicator_start/superpower_indicator_start.lwf', 84, 84, {
    main: clip(0.7, 'main_done', [
      fx.flash('gold', 80, { seconds: 0.5 }), fx.burst('gold', 78, { seconds: 0.6, count: 16 }),
      layer(frame, { add: true, scale: tween(1, 1.6, 0.5, 'out'), opacity: tween(1, 0, 0.5) }),
      layer(frame, { opacity: tween(0, 1, 0.2) }),
    ]),
  });
  const ripple = layer(frame, { add: true, seconds: PULSE / 2, scale: tween(1, 1.3, PULSE / 2), opacity: tween(1, 0, PULSE / 2) });
  battle.movie('superpower_indicator_idle/superpower_indicator_idle.lwf', 84, 84, {
    main: clip(PULSE, 'main_done', [
      layer(sprites.glow('orange', 150), { add: true, opacity: wave(0.7, 1, PULSE) }),
      fx.sunburst('gold', 76, { seconds: PULSE, loop: true }),
      ripple, delayed(PULSE / 2, ripple), layer(frame),
    ]),
  });
}

export default function (root) {
  const battle = root.in('iphonehd/quest_battle');
  battle.picture('battle_tray.png', WIDTH, HEIGHT, strip());
  // Its lower edge runs on behind the strip.
  battle.picture('slidetray.png', 48, 26, panel(48, 44, { glow: 0, cut: 6 }));
  battle.picture('icon_glow.png', iconFrame('cyan', 1.6));
  battle.picture('red_circle.png', 21, 21, circle(10.5, 10.5, 10.5, INK), orb(10.5, 10.5, 9.5, { light: '#ff8a80', main: '#d8203a', dark: '#5e0a1b' }));
  battle.picture('chest_blue.png', 46, 46, chest());
  battle.picture('icon_morphgems.png', 18, 18, icon('crystal-cluster', 9, 9, 16, { tone: 'green' }));
  battle.picture('icon_pod_common.png', 18, 19, pod());
  indicators(battle);

  // It plays inside an enlarged icon, and shows up to 3.6 times this size.
  battle.movie('reward_drop/reward_drop.lwf', 24, 24, {
    main: clip(0.45, 'main_done', [
      fx.ring('gold', 15, { seconds: 0.4 }),
      layer(sprites.glint('gold', 64), { add: true, rotate: tween(-30, 40, 0.45), scale: [[0, 0], [0.15, 0.42, 'out'], [0.45, 0, 'in']] }),
    ]),
  });
}
