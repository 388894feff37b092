// Windows, title tabs, page dots, the event callout, the hint bubble and the long-press ring.
import {
  INK, arcPath, circle, cutPoints, darken, group, lighten, linear, mix, neon, orb, panel, path, polygon, rect, stroke, times, toneOf, tones,
} from '../../kit/index.mjs';

/** Titles stand above the middle of a tab, so its plate does too. */
function tab(tone) {
  const { light, main, dark } = toneOf(tone);
  const plate = [[7, 1.2], [65, 1.2], [70.8, 10.2], [65, 19.2], [7, 19.2], [1.2, 10.2]];
  return [
    group({ y: 1.8 }, polygon(plate, { ...stroke(INK, 2), fill: INK, opacity: 0.55 })),
    polygon(plate, stroke(darken(dark, 0.6), 2.2)),
    polygon(plate, linear([mix(main, dark, 0.15), mix(main, dark, 0.7)])),
    group({ clip: polygon(plate) }, rect(0, 0, 72, 8, linear([[0, '#fff', 0.25], [1, '#fff', 0.04]]))),
    polygon(plate, stroke(linear([lighten(light, 0.3), main]), 0.9)),
  ];
}

function bubble() {
  const outline = 'M6,1.5 H106.5 V15.5 L102,20 H60 L54,30 L48,20 H1.5 V6 Z';
  return [path(outline, { ...stroke(INK, 2.6), fill: linear(['#1f62b8', '#0f2f78']) }), path(outline, stroke(tones.blue.light, 1))];
}

function holdRing(progress) {
  const [x, y, radius] = [22.75, 21.25, 15];
  return [
    circle(x, y, radius, stroke(INK, 8, { strokeOpacity: 0.7 })),
    circle(x, y, radius, stroke('#2c4f8c', 3.5)),
    neon(arcPath(x, y, radius, 0, Math.min(progress * 360, 359.9)), 'cyan', 2.2),
  ];
}

export default function (root) {
  const common = root.in('iphonehd/common');
  common.picture('window_frame.png', 63, 63, panel(63, 63));
  common.picture('label_backing.png', 72, 25, tab('blue'));
  common.picture('label_backing_gold.png', 72, 25, tab('gold'));
  common.picture('text_bubble.png', 108, 34, bubble());
  common.picture('callout_backing.png', 15, 15,
    polygon(cutPoints(0.5, 0.5, 14, 14, 3), { fill: INK, fillOpacity: 0.92, stroke: tones.light.main, strokeWidth: 0.8 }));
  common.picture('dot_bg.png', 18, 18, circle(9, 9, 6, { fill: INK, fillOpacity: 0.8, stroke: tones.panel.light, strokeWidth: 1.2 }));
  common.picture('dot_fill.png', 18, 18, orb(9, 9, 8, 'cyan'));
  times(13, (i) => common.picture(`tap_hold_progress_indicator_${i + 1}.png`, 45.5, 42.5, holdRing((i + 1) / 13)));

  root.in('iphonehd/common/icons').picture('icon_clock.png', 10, 10,
    circle(5, 5, 4.2, stroke(tones.light.main, 1.2)), path('M5,2.8 V5.2 L6.8,6.2', stroke(tones.light.main, 1.1)));
}
