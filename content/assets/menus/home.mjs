// The home hub: the view from a carrier's bridge, the ships outside it, and the daily reward's cards.
import {
  circle, ellipse, group, halo, hexGrid, icon, line, linear, neon, panel, path, planet, polygon, radial, rays, rect,
  starfield, stroke, times, toneOf, vignette,
} from '../../kit/index.mjs';
import { homeworldAtDawn } from './homeworld.mjs';

const [WIDTH, HEIGHT] = [320, 470];
const HULL = { light: '#f2f8ff', main: '#9db4d6', dark: '#2c3d63' };

const mirrored = (...half) => [group({}, half), group({ scale: [-1, 1] }, half)];
const plate = (points, colours) => polygon(points, { ...stroke('#0a1228', 0.9), fill: linear(colours) });

function deck() {
  const rim = 'M0,216 L12,204 H150 L155,199 H165 L170,204 H308 L320,216';
  const outline = path(`${rim} V${HEIGHT} H0 Z`, '#000');
  return [
    group({ clip: outline },
      rect(0, 186, WIDTH, HEIGHT - 186, linear([[0, '#1b3768', 0.96], [0.35, '#0c1a3c'], [1, '#060c20']])),
      hexGrid(WIDTH, HEIGHT, 11, '#7fd4ff', 0.07),
      group({ x: 160, y: 400, scale: [1, 0.5] }, halo(0, 0, 230, 'blue', 0.5)),
      times(15, (i) => line(160 + (i - 7) * 24, 332, 160 + (i - 7) * 74, HEIGHT, stroke('#5cc8ff', 0.6, { strokeOpacity: 0.3 }))),
      [339, 350, 366, 389, 421].map((y) => line(0, y, WIDTH, y, stroke('#5cc8ff', 0.6, { strokeOpacity: 0.26 })))),
    neon(rim, 'cyan', 1),
    neon('M0,322 H26 L34,330 H286 L294,322 H320', 'blue', 0.8),
    group({ x: 160 }, mirrored(
      times(6, (i) => polygon([[133, 226 + i * 8], [150, 222 + i * 8], [150, 226 + i * 8], [133, 230 + i * 8]],
        { fill: i < 2 ? '#ffc94a' : '#3ad0ff', fillOpacity: 0.85 - i * 0.11 })))),
  ];
}

function titleTab() {
  const rim = 'M0,4 H104 L124,33 H200 L220,4 H320';
  return [path(`${rim} V0 H0 Z`, linear([[0, '#0a1430'], [1, '#17305c', 0.95]])), neon(rim, 'cyan', 0.8)];
}

function bridgeView() {
  const sun = [166, 118];
  return [
    starfield(WIDTH, HEIGHT, { seed: 'bridge', tones: ['purple', 'blue'], density: 1.8 }),
    planet(44, 52, 17, { tone: 'fire', seed: 'cindral', ring: true, banded: true }),
    planet(196, 58, 6, { tone: 'earth', seed: 'verdane' }),
    rays(...sun, 210, 'cyan', { count: 22, opacity: 0.35 }),
    homeworldAtDawn(...sun, 290, 62),
    vignette(WIDTH, HEIGHT, 0.4),
    deck(),
    titleTab(),
  ];
}

function thruster(x, y, radius) {
  return [
    circle(x, y, radius * 1.3, { ...stroke('#0a1228', 0.9), fill: linear([HULL.main, HULL.dark]) }),
    halo(x, y, radius * 2.7, 'cyan', 0.9),
    circle(x, y, radius, radial([[0.35, '#fff'], [0.7, '#9ff3ff'], [1, '#1e8bff']])),
  ];
}

/** Seen from behind and above, around the origin: 120 by 84. */
export function shipFromBehind(tone) {
  const { light, main, dark } = toneOf(tone);
  return [
    mirrored(
      plate([[50, -14], [53, -22], [56, -14], [56, 20], [50, 17]], [light, main, dark]),
      plate([[8, -12], [30, -2], [52, 8], [52, 17], [30, 14], [8, 18]], [HULL.light, HULL.main, HULL.dark]),
      plate([[36, 1], [44, 4.5], [44, 15.8], [36, 14.8]], [light, main]),
      line(10, 9, 34, 9, stroke(HULL.dark, 0.6)),
      plate([[5, -26], [17, -17], [17, -13], [6, -15]], [light, main]),
      plate([[14, -4], [18, -9], [25, -5], [28, 18], [13, 18]], [HULL.light, HULL.main, HULL.dark]),
      halo(53, 19, 6, 'red')),
    plate([[0, -39], [5, -30], [11, -2], [12, 18], [-12, 18], [-11, -2], [-5, -30]], [HULL.light, HULL.light, HULL.main]),
    polygon([[0, -39], [5, -30], [11, -2], [12, 18], [0, 18]], { fill: HULL.dark, fillOpacity: 0.22 }),
    ellipse(0, -15, 4.5, 10, { ...stroke('#0a1228', 0.9), fill: linear(['#d6fbff', '#27a4f0', '#0b2a78']) }),
    mirrored(plate([[6, 0], [13, -13], [15, -11], [11, 14], [6, 14]], [light, main, dark])),
    mirrored(thruster(21, 19, 5.5)),
    thruster(0, 20, 7.5),
  ];
}

/** Seen from ahead and above, around the origin: 64 by 52. */
export function shipFromAhead(tone) {
  const { light, main, dark } = toneOf(tone);
  return [
    mirrored(
      halo(9, -13, 12, 'cyan', 0.95),
      plate([[27, -10], [30, -8], [30, 8], [28.5, 15], [27, 8]], [light, main, dark]),
      plate([[4, -11], [16, -9], [28, -7], [28, -1], [16, 3], [4, 8]], [HULL.light, HULL.main, HULL.dark]),
      plate([[19, -8.5], [24, -7.7], [24, 0.3], [19, 2]], [light, main]),
      plate([[3, -8], [7, -23], [9, -22], [7, -6]], [light, main, dark]),
      plate([[7, -12], [13, -12], [14, 1], [11, 5], [7, 3]], [HULL.light, HULL.main]),
      ellipse(10.6, 1.5, 2.2, 2, '#0a1228')),
    plate([[-6, -13], [6, -13], [7, 2], [3, 17], [0, 24], [-3, 17], [-7, 2]], [HULL.main, HULL.light, HULL.light]),
    polygon([[0, -13], [6, -13], [7, 2], [3, 17], [0, 24]], { fill: HULL.dark, fillOpacity: 0.22 }),
    plate([[-3, 17], [3, 17], [0, 24]], [light, main]),
    ellipse(0, 2, 3.6, 7.5, { ...stroke('#0a1228', 0.8), fill: linear(['#d6fbff', '#27a4f0', '#0b2a78']) }),
  ];
}

export default function (root) {
  const home = root.in('iphonehd/home');
  home.picture('bg_home.png', WIDTH, HEIGHT, bridgeView());
  home.picture('space_ship_back.png', 120, 84, group({ x: 60, y: 42 }, shipFromBehind('orange')));
  home.picture('space_ship_front.png', 64, 52, group({ x: 32, y: 26 }, shipFromAhead('green')));
  home.picture('daily_bonus_backing.png', 80, 50,
    // Narrower than the card, so that neighbours on the ring stay apart.
    panel(68, 50, { x: 6, tone: 'blue', edge: 'gold', cut: 7, glow: 1.5 }));
  home.picture('cumulative_login_reward_backing.png', 280, 80,
    panel(280, 80, { tone: 'purple' }),
    group({ clip: rect(4, 4, 272, 72, '#000') }, rays(140, 44, 140, 'pink', { count: 20, opacity: 0.45 })));

  const icons = root.in('iphonehd/common/icons');
  for (const [name, shape, tone] of [['news', 'newspaper', 'white'], ['gift_box', 'present', 'pink'], ['achievement', 'trophy-cup', 'gold']]) {
    icons.picture(`icon_${name}.png`, 26, 26, icon(shape, 13, 14.5, 21, { tone }));
  }
}
