// The volume sliders and the rating prompt.
import { bar, group, halo, line, orb, rays, sparkle, star, stroke, times, trough } from '../../kit/index.mjs';

export default function (root) {
  const common = root.in('iphonehd/common');
  common.picture('sound_slider.png', 150, 28,
    trough(150, 10, { y: 9 }),
    bar(144, 4, { x: 3, y: 12, tone: 'cyan' }),
    times(11, (i) => line(5 + i * 14, 22, 5 + i * 14, i % 5 ? 24 : 26, stroke('#7fd4ff', 0.8, { strokeOpacity: 0.7 }))));
  common.picture('slider_bar_thumb.png', 30, 30, halo(15, 15, 15, 'cyan'), orb(15, 15, 10, 'blue'));
  common.picture('transparent.png', 2, 2);

  // The top 20 points lie under the title, and the bottom 40 under the message.
  root.in('iphonehd/rate_us').picture('icon_rate_us.png', 260, 150,
    group({ x: 130, y: 64, scale: [1, 0.48] }, halo(0, 0, 130, 'gold', 0.5), rays(0, 0, 130, 'gold', { count: 18, opacity: 0.6 })),
    [-2, 2, -1, 1, 0].map((i) => group({ x: 130 + i * 46, y: 60 + i * i * 3.5, rotate: i * 10 }, star(0, 0, 30 - Math.abs(i) * 5))),
    sparkle(148, 40, 9, 'gold'), sparkle(58, 52, 6, 'gold'), sparkle(204, 88, 6, 'gold'));
}
