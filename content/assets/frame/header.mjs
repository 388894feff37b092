// The header, the sub-header's band, the balance icons and the badges.
import {
  INK, circle, ellipse, group, halo, hexGrid, linear, neon, orb, path, polygon, rect, sparkle, stroke, text, tones,
} from '../../kit/index.mjs';

const EDGE = tones.panel.light;

/** The dark recess that a number stands in. */
const well = (x, y, width, height) => rect(x, y, width, height,
  { rx: 3, fill: linear(['#03071a', '#0a1634']), fillOpacity: 0.85, stroke: '#2c4f8c', strokeWidth: 0.6 });

function header() {
  const outline = [[-1, -1], [321, -1], [321, 54], [315.5, 59], [4.5, 59], [-1, 54]];
  return [
    polygon(outline, linear(['#1d3c72', tones.panel.main, tones.panel.dark])),
    group({ clip: polygon(outline) }, hexGrid(320, 60, 7, '#7fd4ff', 0.07), rect(0, 0, 320, 12, linear([[0, '#fff', 0.12], [1, '#fff', 0]]))),
    rect(0, 30.5, 320, 0.6, linear([[0, EDGE, 0], [0.2, EDGE, 0.5], [0.8, EDGE, 0.5], [1, EDGE, 0]], 90)),
    well(5, 7.5, 118, 19), well(277, 7.5, 37, 19), well(56, 36, 50, 18), well(122, 36, 90, 18),
    neon('M-1,54 L4.5,59 H315.5 L321,54', EDGE, 0.7),
  ];
}

function subHeaderBand() {
  const fading = (colour, opacity) => linear([[0, colour, 0], [0.22, colour, opacity], [0.78, colour, opacity], [1, colour, 0]], 90);
  return [
    rect(0, 0, 320, 63, linear([[0, INK, 0.55], [0.75, INK, 0.45], [1, INK, 0]])),
    rect(0, 13, 320, 32, fading('#12306a', 0.85)),
    group({ x: 160, y: 45, scale: [1, 0.12] }, halo(0, 0, 130, 'cyan', 0.45)),
    rect(0, 13, 320, 0.6, fading(EDGE, 0.6)), rect(0, 44.5, 320, 1, fading('#8fe6ff', 1)),
  ];
}

function prism() {
  const { light, main, dark } = tones.purple;
  const [top, left, right, bottom, nearLeft, nearRight] = [[11, 1.2], [3.2, 9], [18.8, 9], [11, 20.8], [8, 10.2], [14, 10.2]];
  return [
    polygon([top, right, bottom, left], { ...stroke(INK, 2), fill: dark }),
    polygon([top, nearLeft, left], light), polygon([top, nearRight, nearLeft], '#fbf0ff'), polygon([top, right, nearRight], '#c08cff'),
    polygon([left, nearLeft, bottom], main), polygon([nearLeft, nearRight, bottom], '#c99aff'), polygon([nearRight, right, bottom], '#6a2fc8'),
    sparkle(15, 5.5, 3.6, 'pink'),
  ];
}

function credits() {
  const { light, main, dark } = tones.gold;
  const flatCoin = (y) => path(`M9,${y} v2.4 a6,2.6 0 0 0 12,0 v-2.4 z`, { ...stroke(dark, 0.8), fill: linear([main, '#c9821a'], 90) })
    + ellipse(15, y, 6, 2.6, { ...stroke(dark, 0.8), fill: linear([light, main]) });
  return [
    [14.5, 11.5, 8.5, 5.5].map(flatCoin),
    circle(8.5, 12.5, 7.8, INK), circle(8.5, 12.5, 7, linear([light, main, '#d98a1c'], 25)), circle(8.5, 12.5, 5.1, stroke(dark, 0.7, { strokeOpacity: 0.6 })),
    text('C', 8.4, 12.5, 9, { fill: dark, outline: 0, weight: 900 }),
  ];
}

function bolt() {
  const points = [[10.5, 1.5], [2, 12.5], [7, 12.5], [5, 20.5], [14, 8.8], [8.8, 8.8]];
  return [polygon(points, { ...stroke(INK, 2.2), fill: INK }), polygon(points, linear(['#fffbe0', '#ffd83a', '#ff9426']))];
}

export default function (root) {
  const common = root.in('iphonehd/common');
  common.picture('header.png', 320, 60, header());
  common.picture('sub_header_backing.png', 320, 63, subHeaderBand());
  // Only the middle point of the badge stretches, so its shading runs straight across.
  common.picture('badge_backing.png', 16.5, 16.5,
    rect(0, 0, 16.5, 16.5, { rx: 7.75, fill: INK, fillOpacity: 0.7 }),
    rect(1, 1, 14.5, 14.5, { rx: 6.75, fill: linear(['#ff8a80', tones.red.main, '#b3152f']), stroke: '#ffe9e6', strokeWidth: 1 }));

  const icons = root.in('iphonehd/common/icons');
  icons.picture('icon_currency.png', 22, 22, prism());
  icons.picture('icon_credits.png', 22, 22, credits());
  icons.picture('icon_stamina.png', 16, 22, bolt());
  icons.picture('icon_callout.png', 18, 18, circle(9, 9, 8.6, INK), orb(9, 9, 8, 'gold'), text('!', 9, 9, 13, { weight: 900, outlineColour: tones.gold.dark }));
}
