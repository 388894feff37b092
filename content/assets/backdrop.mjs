// The space behind every menu.
import { starfield, vignette } from '../kit/index.mjs';

export default function (root) {
  root.in('iphonehd/common').picture('bg.png', 320, 568, starfield(320, 568, { seed: 'menu' }), vignette(320, 568, 0.45));
}
