// The co-op lobby's view and ships, and the marks on the rows of a room.
import {
  INK, button, circle, clouds, ellipse, group, halo, icon, neon, path, planet, radial, rays, sparkle, stars, stroke,
  tag, times, linear, rect,
} from '../../kit/index.mjs';
import { shipFromAhead, shipFromBehind } from '../menus/home.mjs';

const [WIDTH, HEIGHT] = [320, 380];

/** A rendezvous above a ringed planet. It lies over the common backdrop, into which it fades at the bottom. */
function rendezvous() {
  const fade = tag('mask', { id: 'rendezvous' }, rect(0, 0, WIDTH, HEIGHT, linear([[0.62, '#fff'], [1, '#000']])));
  const lane = (i) => ellipse(160, 162, 120 + i * 46, 46 + i * 22, stroke('#7fd4ff', 0.7, { strokeOpacity: 0.5 - i * 0.12 }));
  return [fade, tag('g', { mask: 'url(#rendezvous)' },
    rect(0, 0, WIDTH, HEIGHT, radial([[0, '#23408e'], [1, '#090d2a']])),
    clouds(WIDTH, HEIGHT, 'purple', { seed: 'rendezvous', opacity: 0.55 }),
    stars(WIDTH, HEIGHT, { seed: 'rendezvous' }),
    rays(160, 162, 240, 'cyan', { count: 24, opacity: 0.3 }),
    planet(160, 470, 215, { tone: 'shadow', seed: 'meeting', banded: true }),
    planet(160, 84, 11, { tone: 'light', seed: 'beacon', ring: true }),
    group({ x: 160, y: 162, rotate: -12 }, group({ x: -160, y: -162 }, times(3, lane))),
    halo(160, 162, 46, 'cyan', 0.7),
    neon('M140,162 H180', 'cyan', 1.2),
    sparkle(160, 162, 15, 'cyan'))];
}

const mark = (outline) => [
  path(outline, stroke(INK, 5, { strokeLinecap: 'round', strokeLinejoin: 'round' })),
  path(outline, stroke('#fff', 2.8, { strokeLinecap: 'round', strokeLinejoin: 'round' })),
];

export default function (root) {
  root.in('iphonehd/common').picture('white.png', 12, 12, rect(0, 0, 12, 12, '#fff'));

  const coop = root.in('iphonehd/quest/multiplayer');
  coop.picture('bg_multiplayer.png', WIDTH, HEIGHT, rendezvous());
  coop.picture('space_ship_large.png', 128, 104, group({ x: 64, y: 40, scale: 1.5 }, shipFromAhead('gold')));
  coop.picture('space_ship_small.png', 54, 38, group({ x: 27, y: 19, scale: 0.45 }, shipFromBehind('cyan')));

  // The word HOST is written over the top of this picture.
  coop.picture('icon_host.png', 36, 42, halo(18, 26, 16, 'gold', 0.5), icon('crown', 18, 26, 24, { tone: 'gold' }));
  coop.picture('icon_check.png', 18, 18, circle(9, 9, 8.5, { fill: '#1fae5b', stroke: INK }), mark('M5,9.4 L8,12.4 L13,6'));
  coop.picture('icon_x.png', 18, 18, circle(9, 9, 8.5, { fill: '#d63a4e', stroke: INK }), mark('M6,6 L12,12 M12,6 L6,12'));
  coop.picture('backing_green.png', 38, 24, button(38, 24, { tone: 'green', cut: 5 }));
  coop.picture('backing_red.png', 38, 24, button(38, 24, { tone: 'red', cut: 5 }));
}
