// The loader of the small loading screen, and the tutorial's tap pointer.
import {
  INK, art, clip, delayed, ellipse, fx, layer, linear, moved, orb, path, radial, rect, stroke, times, tones,
} from '../../kit/index.mjs';

const BOUNCE_SECONDS = 0.8;
const TAP_SECONDS = 0.8;
const TAPS = 3;

/** An orb that hops on the spot and squashes as it lands. */
function bouncingOrb(tone, x, phase) {
  const height = (seconds) => {
    const turn = (seconds / BOUNCE_SECONDS + phase) % 1;
    return 4 * turn * (1 - turn);
  };
  const squash = (seconds) => Math.max(0, 1 - height(seconds) / 0.4);
  const light = art(32, 10, ellipse(16, 5, 16, 5, radial([[0, tones[tone].main, 0.9], [1, tones[tone].main, 0]])));
  return [
    layer(light, { x, y: 26, add: true, opacity: (seconds) => 1 - 0.7 * height(seconds) }),
    layer(art(22, 22, orb(11, 11, 10.5, tone)), {
      x, anchor: [0.5, 1],
      y: (seconds) => 26 - 36 * height(seconds),
      scaleX: (seconds) => 1 + 0.3 * squash(seconds),
      scaleY: (seconds) => 1 - 0.35 * squash(seconds),
    }),
  ];
}

/** A gloved hand whose fingertip is at (32, 4). */
export function hand() {
  const glove = 'M23,13 a9,9 0 0 1 18,0 v25 a7.5,7.5 0 0 1 14,3 a7,7 0 0 1 13,4 a6.5,6.5 0 0 1 12,5 v17 q0,12 -8,22 h-40'
    + ' q-4,-8 -12,-16 l-14,-17 a7.5,7.5 0 0 1 11,-9 l6,7 z';
  return art(86, 106,
    path(glove, { ...stroke(INK, 7), fill: INK }),
    path(glove, linear(['#ffffff', '#f2f8ff', '#a9c8ee'], 30)),
    path('M41,38 v14 M55,41 v12 M68,45 v10 M23,54 v8', stroke('#5a78a8', 2)),
    rect(28, 86, 48, 16, { rx: 4, fill: linear([tones.cyan.light, tones.blue.main, tones.blue.dark]), stroke: INK, strokeWidth: 3.5 }));
}

/** Points up at a spot a little above the movie's centre. It is shown at half this size. */
function tapPointer() {
  const spot = -26;
  const press = (from, to) => times(TAPS, (i) => [
    [i * TAP_SECONDS, from], [i * TAP_SECONDS + 0.28, to, 'in'], [i * TAP_SECONDS + 0.4, to], [(i + 1) * TAP_SECONDS - 0.05, from, 'out']]).flat();
  return [
    times(TAPS, (i) => delayed(i * TAP_SECONDS + 0.28, moved(0, spot, fx.ring('cyan', 52, { seconds: 0.5 }), fx.flash('cyan', 30, { seconds: 0.3 })))),
    layer(hand(), { anchor: [32 / 86, 4 / 106], y: press(spot + 20, spot - 4), scale: press(1, 0.9) }),
  ];
}

export default function (root) {
  root.in('iphonehd/common').movie('squishy_loader/squishy_loader.lwf', 100, 70, {
    main: clip(BOUNCE_SECONDS, 'main_done', [bouncingOrb('fire', -30, 0.36), bouncingOrb('water', 0, 0.18), bouncingOrb('earth', 30, 0)]),
  });
  root.in('iphonehd/lwf').movie('tap_tutorial_stationary.lwf', 200, 200, { start: clip(TAPS * TAP_SECONDS, 'end_done', tapPointer()) });
}
