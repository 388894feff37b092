// The flash in which a pod opens.
import { halo, rays, sparkle } from '../../kit/index.mjs';

export default function (root) {
  root.in('iphonehd/common').picture('shine.png', 64, 64,
    halo(32, 32, 32, 'gold', 0.9), rays(32, 32, 32, '#ffffff', { opacity: 1 }), halo(32, 32, 22, '#ffffff'), sparkle(32, 32, 30, 'gold'));
}
