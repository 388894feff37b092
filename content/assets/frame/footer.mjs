// The footer's tabs. The tiles lean towards the middle like a floor seen from above, and each picture is as wide as
// it must be for its icon to stand over the tab's label.
import { group, halo, icon, linear, neon, polygon, rect, stroke, tones } from '../../kit/index.mjs';

const TILE_HEIGHT = 28.5;
/** An active icon is drawn this far left of and below the plain one. */
const GLOW = { x: 5, y: 8 };

// `tile` is the picture's left edge and width on the screen; `top` and `bottom` are the screen x of the tile's corners.
const TABS = [
  { name: 'home', shape: 'defense-satellite', iconWidth: 36, size: 29, tile: [-10, 72], top: [-10, 54], bottom: [-10, 46.5] },
  { name: 'unit', shape: 'battle-mech', iconWidth: 34, size: 29, tile: [48, 64.5], top: [56, 111], bottom: [48.5, 105] },
  { name: 'gacha', shape: 'teleport', iconWidth: 78, size: 36, tile: [104, 116], top: [113, 213], bottom: [107, 219], tone: 'purple' },
  { name: 'friend', shape: 'three-friends', iconWidth: 56, size: 29, tile: [214, 64.5], top: [215, 270], bottom: [221, 277.5] },
  { name: 'menu', shape: 'cog', iconWidth: 48, size: 28, tile: [265, 72], top: [272, 336], bottom: [279.5, 336], glowX: 1 },
];

function tile({ tile: [left], top, bottom, tone }) {
  const corners = [[top[0], 1.5], [top[1], 1.5], [bottom[1], TILE_HEIGHT - 0.4], [bottom[0], TILE_HEIGHT - 0.4]];
  const [edge, face] = tone ? ['#c08cff', ['#5a32b0', '#2c1668', '#130a38']] : [tones.panel.light, ['#27549c', tones.panel.main, tones.panel.dark]];
  return group({ x: -left },
    polygon(corners, linear(face)),
    group({ clip: polygon(corners) }, rect(left, 0, 130, 9, linear([[0, '#fff', 0.2], [1, '#fff', 0]]))),
    polygon(corners, stroke(edge, 0.7, { strokeOpacity: 0.75 })),
    neon(`M${top[0] + 1},1.5 H${top[1] - 1}`, edge, 0.6));
}

export default function (root) {
  const footer = root.in('iphonehd/common/footer');
  for (const tab of TABS) {
    const { name, shape, iconWidth, size, tone, glowX = GLOW.x } = tab;
    const height = size + 4;
    footer.picture(`footer_tile_${name}.png`, tab.tile[1], TILE_HEIGHT, tile(tab));
    footer.picture(`footer_icon_${name}.png`, iconWidth, height,
      icon(shape, iconWidth / 2, height / 2, size, { tone: tone ?? 'steel', outline: 1.2 }));

    const [cx, cy] = [iconWidth / 2 + glowX, height / 2 + GLOW.y];
    const glow = tone ? 'pink' : 'cyan';
    const reach = Math.min(cx, cy);
    footer.picture(`footer_icon_${name}_active.png`, cx * 2, cy * 2, halo(cx, cy, reach, glow), halo(cx, cy, reach, glow),
      icon(shape, cx, cy, size, { tone: { light: '#ffffff', main: '#ffffff', dark: tones[glow].main }, outline: 2.6 }));
  }
}
