// The looks of the buttons. A pressed picture lies over the normal one, so it covers the same shape.
import {
  INK, arcPath, blur, button, circle, cutPoints, darken, glowRing, group, halo, hexGrid, lighten, linear, mix, neon, panel, path, polar,
  polygon, radial, rect, stars, stroke, times, toneOf, tones,
} from '../../kit/index.mjs';

const SLATE = { light: '#cfdcf5', main: '#6680b4', dark: '#222f58' };
const KEYS = { confirm: 'blue', cancel: 'red', secondary: SLATE, special: 'gold' };
const PANELS = {
  '': { tone: 'panel' },
  _blue: { tone: 'blue' },
  _blue_orange: { tone: 'blue', edge: 'orange' },
  _gold: { tone: 'gold' },
  _green: { tone: 'green' },
  _green_yellow: { tone: 'green', edge: 'light' },
  _purple: { tone: 'purple' },
  _purple_green: { tone: 'purple', edge: 'green' },
  _red: { tone: 'red' },
  _red_grey: { tone: 'red', edge: 'steel' },
  _gray: { tone: 'grey', edge: 'steel' },
};

/** A glossy key on a lip. Captions and icons sit above the middle of a button, which is the middle of this face. */
function key(width, height, tone, pressed, { lip = 3.5, cut = 6 } = {}) {
  const { main, dark } = toneOf(tone);
  return [
    polygon(cutPoints(0, 0, width, height, cut), darken(dark, 0.7)),
    polygon(cutPoints(0.8, 0.8, width - 1.6, height - 1.6, cut), mix(dark, main, pressed ? 0 : 0.15)),
    button(width, height - lip, { tone, pressed, cut }),
  ];
}

function panelKey({ tone, edge }, pressed) {
  const face = polygon(cutPoints(2.5, 2.5, 52, 52, 8));
  const tint = toneOf(tone)[tone === 'panel' ? 'light' : 'main'];
  return [
    panel(57, 57, { tone, edge, opacity: 0.96 }),
    group({ clip: face },
      rect(0, 0, 57, 57, linear([[0, tint, pressed ? 0.3 : 0.26], [0.33, tint, pressed ? 0.4 : 0.1], [1, tint, pressed ? 0.55 : 0.04]])),
      rect(0, 49.5, 57, 5, { fill: INK, fillOpacity: pressed ? 0.2 : 0.5 }), rect(0, 49, 57, 0.5, { fill: tint, fillOpacity: 0.35 })),
  ];
}

function glass(tone, pressed) {
  const { light, main, dark } = toneOf(tone);
  const outline = cutPoints(2, 2, 33, 33, 6.5);
  return [
    times(3, (i) => polygon(outline, stroke(main, 2 + i, { strokeOpacity: 0.16 }))),
    polygon(outline, { fill: pressed ? linear([dark, main]) : linear([mix(main, light, 0.15), mix(main, dark, 0.45), dark]), fillOpacity: 0.8 }),
    !pressed && group({ clip: polygon(outline) }, rect(0, 0, 37, 17, linear([[0, '#fff', 0.3], [1, '#fff', 0.06]]))),
    polygon(outline, stroke(linear([lighten(light, 0.5), mix(light, main, 0.4)]), 1.1)),
  ];
}

/** The round window onto space that the lobby's ships hover in. */
function porthole(pressed) {
  const [middle, radius] = [85.75, 68];
  const pane = circle(middle, middle, radius, radial([[0, pressed ? '#3f86d8' : '#1f4c96'], [0.7, '#101f52'], [1, '#0a1233']]));
  return [
    halo(middle, middle, 85, 'blue', 0.5),
    pane,
    group({ clip: pane }, stars(171.5, 171.5, { seed: 'porthole' }), hexGrid(171.5, 171.5, 10, '#7fd4ff', 0.1)),
    glowRing(middle, middle, radius + 4, pressed ? 'white' : 'blue', 0.13),
    times(4, (i) => neon(arcPath(middle, middle, radius + 6, i * 90 + 22, i * 90 + 68), 'cyan', 0.9)),
  ];
}

function pageArrow(pressed) {
  const { light, main, dark } = pressed ? tones.gold : tones.cyan;
  const points = [[18.5, 13], [18.5, 21], [12, 30.5], [18.5, 40], [18.5, 48], [4.5, 30.5]];
  return [
    times(2, (i) => polygon(points, stroke(main, 4.5 + 2 * i, { strokeOpacity: 0.14 }))),
    polygon(points, stroke(darken(dark, 0.6), 2.6)),
    polygon(points, linear(['#fff', light, main])),
  ];
}

/** A frame of the shop button, whose glint crosses it between the first frame and the last. */
function shopFrame(progress) {
  const x = -10 + progress * 62;
  return [
    key(40, 20, 'gold', false, { lip: 2, cut: 4 }),
    group({ clip: polygon(cutPoints(1, 1, 38, 16, 4)) },
      polygon([[x, 0], [x + 8, 0], [x + 1, 18], [x - 7, 18]], { fill: '#fff', fillOpacity: 0.7 })),
  ];
}

/** Both glyphs are drawn 18 points square. */
function backGlyph(colour) {
  const points = [[1.8, 9], [9, 2.2], [9, 6.4], [16, 6.4], [16, 11.6], [9, 11.6], [9, 15.8]];
  return [polygon(points, stroke(darken(tones.blue.dark, 0.5), 2.2)), polygon(points, colour)];
}

function reloadGlyph(colour) {
  const outline = darken(tones.blue.dark, 0.5);
  const arc = arcPath(9, 9.6, 5.4, 80, 365);
  const head = [[8.8, 1.2], [8.8, 7.6], polar(9, 9.6, 7.2, 44)];
  return [path(arc, stroke(outline, 4.6)), polygon(head, stroke(outline, 2.2)), path(arc, stroke(colour, 2.4)), polygon(head, colour)];
}

export default function (root) {
  const buttons = root.in('iphonehd/common/buttons');
  const pair = (folder, name, width, height, draw) => {
    folder.picture(`button_${name}.png`, width, height, draw(false));
    folder.picture(`button_${name}_down.png`, width, height, draw(true));
  };

  for (const [name, tone] of Object.entries(KEYS)) pair(buttons, name, 30, 30, (down) => key(30, 30, tone, down));
  pair(buttons, 'super', 30, 39, (down) => key(30, 39, 'orange', down));
  for (const [name, colours] of Object.entries(PANELS)) pair(buttons, `panel${name}`, 57, 57, (down) => panelKey(colours, down));
  for (const tone of ['blue', 'green', 'purple']) pair(buttons, `transparent_${tone}`, 37, 37, (down) => glass(tone, down));
  pair(buttons, 'info', 27, 27, (down) => key(27, 27, { light: '#ffffff', main: '#a8ecff', dark: '#2a78b8' }, down, { lip: 2 }));
  pair(buttons, 'arrow', 22, 61, pageArrow);
  pair(root.in('iphonehd/quest/multiplayer'), 'room', 171.5, 171.5, porthole);
  buttons.picture('button_special_effect.png', 42, 40, group({ filter: blur(1.8) }, polygon(cutPoints(3.8, 4.2, 34.4, 33, 6), '#ffe27a')));

  const shop = root.in('iphonehd/common/buttons/button_shop_animation');
  times(7, (i) => shop.picture(`button_shop_animation_${i + 1}.png`, 40, 20, shopFrame(i / 6)));
  shop.picture('button_shop_down.png', 40, 20, key(40, 20, 'gold', true, { lip: 2, cut: 4 }));

  // All but the normal reload icon are shown at half size.
  pair(buttons, 'back', 36, 36, (down) => group({ scale: 2 }, backGlyph(down ? tones.blue.light : '#fff')));
  buttons.picture('button_reload.png', 18, 18, reloadGlyph('#fff'));
  buttons.picture('button_reload_down.png', 36, 36, group({ scale: 2 }, reloadGlyph(tones.blue.light)));
}
