// The choice of a leader and the name screen. Both backgrounds lie over the menus' sky.
import {
  INK, circle, ellipse, glowRing, group, halo, hexGrid, icon, line, linear, neon, panel, polygon, radial, rays, rect, sparkle, stroke, toneOf,
} from '../../kit/index.mjs';
import { worldFile } from '../world/data.mjs';

const [WIDTH, HEIGHT] = [320, 480];

// Clockwise from the top, where the game places them.
const STARTERS = [
  { id: 110, shine: 'red', x: 160, y: 139 },
  { id: 118, shine: 'green', x: 246, y: 206 },
  { id: 122, shine: 'yellow', x: 208, y: 293 },
  { id: 126, shine: 'blue_dark', x: 112, y: 293 },
  { id: 114, shine: 'blue', x: 70, y: 206 },
];

function socket({ x, y, element }) {
  const { main, dark } = toneOf(element);
  return [
    halo(x, y, 62, element, 0.5),
    circle(x, y, 41, radial([[0, dark, 0.95], [0.8, INK, 0.95], [1, main, 0.9]])),
    glowRing(x, y, 45, element, 0.16),
  ];
}

function constellation(starters) {
  const hub = [160, 228];
  const ring = `M${starters.map(({ x, y }) => `${x},${y}`).join(' L')} Z`;
  return [
    halo(...hub, 160, 'blue', 0.45),
    circle(...hub, 148, stroke('#7fd4ff', 0.7, { strokeOpacity: 0.35 })),
    circle(...hub, 142, stroke('#7fd4ff', 3, { strokeOpacity: 0.25, strokeDasharray: '1 7', strokeLinecap: 'butt' })),
    neon(ring, 'cyan', 0.8),
    starters.map(({ x, y, element }) => line(...hub, x, y, stroke(toneOf(element).main, 1.2, { strokeOpacity: 0.7 }))),
    sparkle(...hub, 22, 'cyan'),
    starters.map(socket),
    rect(0, 377, WIDTH, 26, linear([[0, INK, 0], [0.15, INK, 0.8], [0.85, INK, 0.8], [1, INK, 0]], 90)),
  ];
}

function namePanel() {
  return [
    panel(288, 372, { x: 16, y: 66, cut: 14, glow: 3 }),
    group({ x: 22, y: 176 }, hexGrid(276, 146, 10, '#7fd4ff', 0.08)),
    polygon([[104, 312], [216, 312], [244, 180], [76, 180]], linear([[0, '#5cd8ff', 0], [1, '#5cd8ff', 0.3]])),
    ellipse(160, 312, 58, 9, { ...stroke('#9feaff', 1.2), fill: radial(['#bff4ff', '#1c6fc0']) }),
    // The frame of the name box.
    panel(240, 50, { x: 39, y: 121, tone: 'blue', edge: 'cyan', cut: 10 }),
  ];
}

export default function (root) {
  const { units } = worldFile('units');
  const starters = STARTERS.map((starter) => ({ ...units.find(({ id }) => id === starter.id), ...starter }));
  const select = root.in('iphonehd/leader_select');
  const portraits = root.in('iphonehd/leader_select/leader_evolution');
  select.picture('bg_leader_select.png', WIDTH, HEIGHT, constellation(starters));
  portraits.picture('bg_leader_evolve.png', WIDTH, HEIGHT, namePanel());

  for (const { shape, element: tone, shine } of starters) {
    // Only the middle two fifths take taps, so the margin is wide.
    select.picture(`leader_${tone}.png`, 200, 200, icon(shape, 100, 100, 68, { tone, halo: 0.4 }));
    root.in('iphonehd/common/shine').picture(`shine_${shine}.png`, 180, 180,
      halo(90, 90, 70, tone, 0.8), rays(90, 90, 90, toneOf(tone).light, { count: 16, opacity: 1 }));
    // The game anchors it at 45% of its width.
    portraits.picture(`leader_evolve_${tone}.png`, 200, 170, icon(shape, 90, 76, 108, { tone, halo: 0.8 }));
  }
}
