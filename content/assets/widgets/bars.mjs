// The progress bar's parts, and the pips that double as the scroll bar's thumb.
import { INK, bar, darken, linear, mix, rect, stroke, toneOf } from '../../kit/index.mjs';

/** Dark enough for white figures to be read on it. */
const SLATE = { light: '#9dbcec', main: '#5578b8', dark: '#28396a' };
const COLOURS = { red: 'red', green: 'green', blue: 'blue', orange: 'orange', purple: 'purple', yellow: 'light', grey: SLATE };

// A bar reads as full early by a quarter of its frame's width at each end, so the frame is narrow.
const [WIDTH, HEIGHT] = [9, 12];

/** Its rim hides the square ends of the clipped fill. */
const frame = () => [
  rect(1, 1, WIDTH - 2, HEIGHT - 2, stroke(INK, 1.6, { rx: 2.2 })),
  rect(0.45, 0.45, WIDTH - 0.9, HEIGHT - 0.9, stroke(linear(['#3a5c9a', '#6f9fe0']), 0.9, { rx: 2.7 })),
];

function pip(tone, opacity) {
  const { light, main, dark } = toneOf(tone);
  return rect(0.4, 0.4, 6.2, 11.2, { rx: 2, fill: linear([mix(light, main, 0.4), main, mix(main, dark, 0.5)], 90), stroke: INK, strokeWidth: 0.8, opacity });
}

export default function (root) {
  const bars = root.in('iphonehd/common/bars');
  bars.picture('bar_frame.png', WIDTH, HEIGHT, frame());
  for (const [name, tone] of Object.entries(COLOURS)) {
    const { dark } = toneOf(tone);
    bars.picture(`bar_${name}_fill.png`, WIDTH, HEIGHT, bar(WIDTH, HEIGHT - 3.4, { y: 1.7, tone, radius: 1.5 }));
    bars.picture(`bar_${name}_back.png`, WIDTH, HEIGHT, rect(0, 1, WIDTH, HEIGHT - 2, { rx: 1, fill: linear([darken(dark, 0.92), darken(dark, 0.6)]) }));
  }
  bars.picture('meter_bosshp_active.png', 7, 12, pip('red', 1));
  bars.picture('meter_bosshp_inactive.png', 7, 12, pip({ light: '#b8cdf0', main: '#5f7db4', dark: '#26334f' }, 0.9));
}
