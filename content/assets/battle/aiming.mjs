// Aiming: the launch arrows, the marks on what is worth hitting, and the hands that show how to play.
import {
  INK, arcPath, art, blur, circle, clip, darken, delayed, fx, glowRing, group, halo, icon, layer, linear, moved, neon, path, polygon,
  sprites, stroke, times, toneOf, tween, wave,
} from '../../kit/index.mjs';
import { hand } from '../frame/movies.mjs';

const [WIDTH, LENGTH, GLOW] = [40, 100, 10];

/** Each arrow as the points of its right half, from the tip down. */
const ARROWS = {
  bouncer: { tone: 'cyan', half: [[0, 1], [18.5, 30], [7, 26], [3, 99]] },
  lancer: { tone: 'pink', half: [[0, 1], [11, 34], [4.5, 29], [15, 52], [4, 44], [2, 99]] },
};

const outline = ({ half }) => [...half, ...half.slice(1).reverse().map(([x, y]) => [-x, y])].map(([x, y]) => [WIDTH / 2 + x, y]);

/** It fades towards its foot, where the unit must stay visible. */
export function launchArrow(kind) {
  const { light, main, dark } = toneOf(ARROWS[kind].tone);
  const points = outline(ARROWS[kind]);
  return [
    polygon(points, stroke(linear([[0, darken(dark, 0.5)], [0.7, dark, 0.8], [1, dark, 0]]), 2)),
    polygon(points, linear([[0, '#fff'], [0.3, light], [0.7, main, 0.9], [1, main, 0]])),
  ];
}

export function reticle(size, tone) {
  const middle = size / 2;
  const arcs = times(4, (i) => arcPath(middle, middle, size * 0.33, i * 90 + 16, i * 90 + 74)).join(' ');
  const ticks = times(4, (i) => group({ x: middle, y: middle, rotate: i * 90 },
    polygon([[0, -size * 0.2], [size * 0.08, -size * 0.46], [-size * 0.08, -size * 0.46]], { fill: toneOf(tone).light, stroke: INK, strokeWidth: 1 })));
  return [path(arcs, stroke(INK, size * 0.07 + 2)), path(arcs, stroke(toneOf(tone).main, size * 0.07)), ticks];
}

const finger = (tracks) => layer(hand(), { anchor: [32 / 86, 4 / 106], scale: 0.42, ...tracks });

/** A finger presses on the unit, pulls back and lets go. */
function launchHint(seconds) {
  const [press, taut, loose] = [0.3, 1.1, 1.5];
  return [
    layer(art(WIDTH, LENGTH, launchArrow('bouncer')), {
      anchor: [0.5, 1], rotate: 20, scaleY: [[press, 0], [taut, 0.95, 'inOut'], [loose, 0.95], [loose + 0.15, 1.4]], opacity: [[loose, 0.9], [loose + 0.2, 0]],
    }),
    delayed(press - 0.1, fx.ring('cyan', 30)),
    finger({ x: [[press, 0], [taut, -16, 'inOut']], y: [[0, 12], [press - 0.1, 0], [press, 0], [taut, 44, 'inOut']], opacity: [[0, 0], [0.15, 1], [loose, 1], [seconds - 0.2, 0]] }),
  ];
}

/** A finger sweeps to and fro. */
function swipeHint(seconds) {
  const [x, y] = [wave(-10, 90, seconds), wave(0, -18, seconds / 2)];
  const trail = times(12, (i) => delayed(i * (seconds - 0.3) / 12, moved(x(i * (seconds - 0.3) / 12), y(i * (seconds - 0.3) / 12), fx.flash('gold', 16))));
  return [trail, finger({ x, y, opacity: 0.9 })];
}

export default function (root) {
  const battle = root.in('iphonehd/quest_battle');
  for (const [kind, arrow] of Object.entries(ARROWS)) {
    battle.picture(`launch_arrow_${kind}.png`, WIDTH, LENGTH, launchArrow(kind));
    battle.picture(`launch_arrow_${kind}_glow.png`, WIDTH + 2 * GLOW, LENGTH + 2 * GLOW,
      group({ x: GLOW, y: GLOW, filter: blur(3) }, polygon(outline(arrow), stroke(linear([[0, '#fff3b0'], [0.6, '#ffb02a'], [1, '#ff6a2b', 0]]), 8))));
  }
  battle.picture('cancel_icon.png', 40, 40, circle(20, 20, 18, { fill: INK, fillOpacity: 0.6 }), glowRing(20, 20, 20, 'red'), neon('M13,13 L27,27 M27,13 L13,27', 'red', 2));

  battle.movie('target/target.lwf', 48, 48, {
    main: clip(1, 'main_done', [
      layer(art(48, 48, halo(24, 24, 24, 'red', 0.9)), { opacity: wave(0.6, 1, 1) }),
      fx.ring('gold', 40, { seconds: 0.7, inward: true }),
      layer(art(44, 44, reticle(44, 'gold')), { rotate: tween(0, 90, 1), scale: wave(1, 1.12, 0.5) }),
      layer(sprites.glow('gold', 16), { add: true }),
    ]),
  });
  battle.movie('weakness_indicator/weakness_indicator.lwf', 44, 44, {
    main: clip(1, 'main_done', [
      layer(art(44, 44, reticle(44, 'red')), { scale: wave(1, 1.15, 1) }),
      layer(art(20, 20, icon('broken-shield', 10, 10, 17, { tone: 'red' })), { opacity: wave(0.6, 1, 1) }),
    ]),
  });

  battle.movie('tap_tutorial_launch_arrow/tap_tutorial_launch_arrow.lwf', 100, 200, { main: clip(2, 'main_done', launchHint(2)) });
  battle.movie('tap_tutorial_loot/tap_tutorial_loot.lwf', 160, 80, { start: clip(1.4, 'end_done', swipeHint(1.4)) });
  battle.movie('loot_tap_tutorial/loot_tap_tutorial.lwf', 80, 80, {
    main: clip(0.8, 'main_done', [delayed(0.3, fx.ring('gold', 26)), finger({ y: wave(12, 0, 0.8) })]),
  });
  battle.movie('tap/tap.lwf', 48, 48, { main: clip(0.45, 'main_done', [fx.ring('cyan', 24), fx.flash('cyan', 14)]) });
}
