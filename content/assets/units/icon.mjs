// What a unit's icon is made of: slot, rims, element orbs, rarity and badges; also the filter's element switches.
import {
  INK, circle, cutPoints, elements, group, halo, hexGrid, icon, linear, orb, path, polar, polygon, radial, rect, star, stroke, text,
  tileRim, times, toneOf,
} from '../../kit/index.mjs';

const SIZE = 60;
const ELEMENT_SHAPES = { fire: 'flame', water: 'drop', earth: 'curled-leaf', light: 'sun', shadow: 'moon' };
const RARITY_TONES = ['bronze', 'bronze', 'steel', 'gold', 'gold', 'pink', 'cyan'];

const outline = cutPoints(1.8, 1.8, SIZE - 3.6, SIZE - 3.6, 7.3);

function slot() {
  return [
    polygon(outline, radial(['#17305c', '#060c1e'], { r: 0.75 })),
    group({ clip: polygon(outline) }, hexGrid(SIZE, SIZE, SIZE / 7, '#7fd4ff', 0.14)),
    polygon(outline, stroke('#3a6cb0', 1.6)),
  ];
}

function elementOrb(size, element) {
  const middle = size / 2;
  const { light, main, dark } = toneOf(element);
  return [
    circle(middle, middle, middle, INK),
    circle(middle, middle, middle * 0.88, { fill: radial([main, dark], { cy: 0.35, r: 0.7 }), stroke: light, strokeWidth: size * 0.05 }),
    icon(ELEMENT_SHAPES[element], middle, middle, size * 0.64, { tone: { light: '#ffffff', main: light, dark } }),
  ];
}

function allElements(size) {
  const middle = size / 2;
  return [
    circle(middle, middle, middle, INK),
    circle(middle, middle, middle * 0.88, { fill: radial(['#2a4a86', '#0a1430']), stroke: '#dff4ff', strokeWidth: size * 0.05 }),
    elements.map((element, i) => orb(...polar(middle, middle, size * 0.24, i * 72), size * 0.125, element)),
  ];
}

function filterSwitch(face, tone, active) {
  return [
    active && halo(19, 19, 19, tone, 1),
    group({ x: 3, y: 3 }, face),
    active ? circle(19, 19, 16.6, stroke('#ffffff', 1.2)) : circle(19, 19, 16, { fill: '#050a18', fillOpacity: 0.68 }),
  ];
}

// It stands above the level, which takes the icon's bottom edge.
function rarity(count) {
  const tone = RARITY_TONES[count - 1];
  return [
    path('M6,1 H22 V13 H1 V6 Z', { fill: INK, fillOpacity: 0.85, stroke: toneOf(tone).main, strokeWidth: 0.7 }),
    text(String(count), 7.5, 7.2, 11, { tone, weight: 900, outline: 0 }),
    star(16.2, 7.2, 5.2, tone),
  ];
}

function tag(words, tone, width) {
  const { light, main, dark } = toneOf(tone);
  return [
    rect(0.5, 0.5, width - 1, 13, { rx: 4, fill: linear([main, dark]), stroke: INK, strokeWidth: 1 }),
    rect(1.4, 1.4, width - 2.8, 11.2, { rx: 3.2, ...stroke(light, 0.7) }),
    text(words, width / 2, 7, 9, { weight: 900 }),
  ];
}

const roundBadge = (tone, ...content) => [circle(11, 11, 11, INK), orb(11, 11, 10, tone), content];

export default function (root) {
  const unit = root.in('iphonehd/common/unit');
  unit.picture('frame_bg.png', SIZE, SIZE, slot());
  unit.picture('frame_highlight.png', SIZE, SIZE, times(3, (i) => polygon(outline, stroke('#ffffff', 1.5 + i, { strokeOpacity: 0.5 }))));
  unit.picture('overlay_black.png', SIZE, SIZE, polygon(cutPoints(0, 0, SIZE, SIZE, 8.3), { fill: '#000', fillOpacity: 0.62 }));
  unit.picture('plus_sign.png', 28, 28, halo(14, 14, 14, 'cyan', 0.6), path('M14,5 V23 M5,14 H23', stroke(INK, 6.5)),
    path('M14,5 V23 M5,14 H23', stroke('#b8f4ff', 4)));

  const switches = { all: [allElements(32), 'cyan'] };
  for (const element of elements) {
    unit.picture(`frame_${element}.png`, SIZE, SIZE, tileRim(SIZE, { tone: element }));
    unit.picture(`element_${element}.png`, 23, 23, elementOrb(23, element));
    switches[element] = [elementOrb(32, element), element];
  }
  unit.picture('element_fire_s.png', 16, 16, elementOrb(16, 'fire'));
  for (const [name, [face, tone]] of Object.entries(switches)) {
    unit.picture(`filter_${name}_active.png`, 38, 38, filterSwitch(face, tone, true));
    unit.picture(`filter_${name}_inactive.png`, 38, 38, filterSwitch(face, tone, false));
  }
  RARITY_TONES.forEach((_, i) => unit.picture(`rarity/rarity_${i + 1}.png`, 24, 23, rarity(i + 1)));

  unit.picture('badge_inuse.png', 38, 14, tag('IN USE', 'blue', 38));
  unit.picture('badge_new.png', 30, 14, tag('NEW', 'red', 30));
  unit.picture('badge_counters.png', 22, 22, roundBadge('orange'));
  unit.picture('badge_selected.png', 22, 22,
    roundBadge('green', path('M6,11.5 L9.7,15 L16,7.5', stroke(INK, 4.6)), path('M6,11.5 L9.7,15 L16,7.5', stroke('#ffffff', 2.6))));
  unit.picture('badge_favorite.png', 22, 22, star(11, 11.5, 10.5, 'pink'));
}
