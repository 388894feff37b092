// Things to own: morph materials, pods, Prism packages and offers; also the emblems of skills and events.
import {
  INK, circle, darken, ellipse, group, halo, icon, linear, neon, orb, path, polygon, radial, rays, rect, regularPoints, sparkle, stroke, title, toneOf,
} from '../../kit/index.mjs';
import { picturesOfKind, worldFile } from './data.mjs';

const MATERIAL_TONES = { 'morph2.png': 'bronze', 'morph3.png': 'cyan', 'morph6.png': 'pink' };
const POD_LOOKS = {
  'pod_white.png': { shell: 'steel', lamp: 'cyan' },
  'pod_gold.png': { shell: 'gold', lamp: 'pink' },
  'pod_black.png': { shell: { light: '#8a90b0', main: '#33364e', dark: '#0b0c18' }, lamp: 'earth' },
};

function treasure(size, shape, tone, { shining = false } = {}) {
  const middle = size / 2;
  return [
    halo(middle, middle, middle, tone, 0.8),
    shining && rays(middle, middle, middle, toneOf(tone).light, { opacity: 1 }),
    icon(shape, middle, middle, size * 0.82, { tone }),
    sparkle(size * 0.76, size * 0.22, size * 0.15, tone),
  ];
}

function emblem(size, shape, tone) {
  const { light, main, dark } = toneOf(tone);
  const middle = size / 2;
  const plate = regularPoints(middle, middle, size * 0.46, 6);
  return [
    polygon(plate, { ...stroke(INK, size * 0.075), fill: radial([darken(main, 0.4), darken(dark, 0.5)]) }),
    polygon(plate, stroke(linear([light, main]), size * 0.035)),
    icon(shape, middle, middle, size * 0.58, { tone }),
  ];
}

/** An emblem whose light spreads leftwards over the event's panel, and stays within the panel's face. */
function eventCrest(shape, tone) {
  const { light } = toneOf(tone);
  return [
    group({ clip: rect(0, 6, 170, 60, '#000') }, halo(135, 36, 100, tone, 0.45), rays(135, 36, 135, light, { count: 22, opacity: 0.5 })),
    group({ x: 104, y: 5 }, emblem(62, shape, tone)),
    sparkle(92, 52, 6, tone), sparkle(72, 22, 3.5, tone),
  ];
}

/** An armoured capsule with a glowing seam, in a 60-point square. */
function pod({ shell, lamp }) {
  const { light, main, dark } = toneOf(shell);
  const hull = 'M30,2.5 C44,2.5 52,21 52,35 C52,49 42,57.5 30,57.5 C18,57.5 8,49 8,35 C8,21 16,2.5 30,2.5Z';
  const seam = 'M7,33 Q30,43 53,33';
  return [
    path(hull, radial([[0, light], [0.5, main], [1, dark]], { cx: 0.36, cy: 0.27, r: 0.85 })),
    group({ clip: path(hull) },
      path('M24,2 Q14,28 20,58 M36,2 Q46,28 40,58 M12,15 Q30,21 48,15 M10,48 Q30,55 50,48', stroke(dark, 0.7, { strokeOpacity: 0.6 })),
      path(seam, stroke(darken(dark, 0.5), 7)), neon(seam, lamp, 1.4),
      ellipse(22, 14, 4, 8, { fill: '#fff', fillOpacity: 0.5, transform: 'rotate(24 22 14)' })),
    path(hull, stroke(darken(dark, 0.6), 1.5)),
    circle(30, 37.5, 8.2, { fill: linear([light, main]), stroke: darken(dark, 0.6), strokeWidth: 1.2 }),
    orb(30, 37.5, 5.5, lamp), halo(30, 37.5, 12, lamp, 0.5),
  ];
}

export default function (root) {
  const [items, shop] = [root.in('iphonehd/item'), root.in('iphonehd/shop/icon')];
  for (const { picture, shape, tone } of picturesOfKind('material')) {
    const size = worldFile('items').materials.find((material) => material.picture === picture).tier > 2 ? 44 : 30;
    items.picture(picture, size, size, treasure(size, shape, MATERIAL_TONES[picture] ?? tone));
  }
  for (const [picture, look] of Object.entries(POD_LOOKS)) items.picture(picture, 60, 60, pod(look));
  picturesOfKind('package', 'purple').forEach(({ picture, shape, tone }, rank) => {
    shop.picture(picture, 44, 44, treasure(44, shape, tone, { shining: rank >= 2 }));
  });
  for (const { picture, shape, tone } of picturesOfKind('offer')) shop.picture(picture, 60, 60, treasure(60, shape, tone, { shining: true }));
  for (const { picture, shape, tone, title: words } of picturesOfKind('limited-offer')) {
    shop.picture(picture, 150, 150, group({ x: 15 }, treasure(120, shape, tone, { shining: true })), title(words, 75, 128, 22, { tone: 'gold' }));
  }
  for (const { picture, shape, tone } of picturesOfKind('skill', 'cyan')) root.in('iphonehd/common/icons').picture(picture, 24, 24, emblem(24, shape, tone));
  for (const { picture, shape, tone } of picturesOfKind('event')) root.in('iphonehd/quest/event').picture(picture, 170, 70, eventCrest(shape, tone));
}
