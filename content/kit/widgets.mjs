// The pieces of the interface. Boxes fill (0, 0, width, height) unless given `x` and `y`, and keep their
// ornaments in the corners so that they survive nine-slice stretching.
import { INK, darken, lighten, mix, toneOf, tones } from './colour.mjs';
import { cutPoints, polar, regularPoints, starPoints, times } from './geometry.mjs';
import { circle, define, ellipse, group, linear, path, polygon, radial, rect, stroke } from './svg.mjs';

const cutBox = (width, height, cut, inset) => cutPoints(inset, inset, width - 2 * inset, height - 2 * inset, cut - inset * 0.3);

/** A dark window with a glowing edge. `tone` colours it; `edge` overrides the edge's colour; `glow` is the margin the glow takes. */
export function panel(width, height, { x, y, tone = 'panel', edge, cut = Math.min(8, width / 5, height / 5), glow = 2, opacity = 0.94 } = {}) {
  const colours = toneOf(tone);
  const isNavy = colours === tones.panel;
  const [top, bottom] = isNavy ? [colours.main, colours.dark] : [mix(colours.dark, colours.main, 0.22), darken(colours.dark, 0.62)];
  const rim = edge ? toneOf(edge).main : colours[isNavy ? 'light' : 'main'];
  const inset = glow + 0.5;
  const outline = cutPoints(inset, inset, width - 2 * inset, height - 2 * inset, cut);
  const [right, low, tick] = [width - inset, height - inset, cut * 0.6];
  return group({ x, y },
    glow > 0 && times(4, (i) => polygon(outline, stroke(rim, 1 + glow * (i + 1) / 2, { strokeOpacity: 0.1 }))),
    polygon(outline, { fill: linear([top, bottom]), fillOpacity: opacity }),
    group({ clip: polygon(outline) }, [7, 4].map((reach) => polygon(outline, stroke(rim, reach, { strokeOpacity: 0.09 })))),
    polygon(outline, stroke(rim, 1)),
    path(`M${inset},${inset + cut + tick} v${-tick} l${cut},${-cut} h${tick} M${right},${low - cut - tick} v${tick} l${-cut},${cut} h${-tick}`,
      stroke(lighten(rim, 0.65), glow > 0 ? 1.5 : 1)));
}

/** A glossy button. */
export function button(width, height, { x, y, tone = 'blue', pressed = false, cut = Math.min(6, width / 5, height / 5) } = {}) {
  const { light, main, dark } = toneOf(tone);
  const face = cutBox(width, height, cut, 1.25);
  const body = pressed
    ? [mix(main, dark, 0.8), mix(main, dark, 0.5), mix(main, dark, 0.2)]
    : [[0, mix(light, main, 0.35)], [0.5, main], [0.88, mix(main, dark, 0.6)], [1, mix(main, dark, 0.3)]];
  return group({ x, y },
    polygon(cutBox(width, height, cut, 0), darken(dark, 0.6)),
    polygon(face, linear(body)),
    group({ clip: polygon(face) }, rect(0, 0, width, height * 0.46, linear([[0, '#fff', pressed ? 0 : 0.34], [1, '#fff', 0.08]]))),
    polygon(face, stroke(linear([lighten(light, pressed ? 0 : 0.6), mix(light, main, 0.45)]), 1)));
}

/** The glossy filling of a meter. */
export function bar(width, height, { x, y, tone = 'green', radius = height / 2 } = {}) {
  const { light, main, dark } = toneOf(tone);
  return group({ x, y },
    rect(0, 0, width, height, { rx: radius, fill: linear([[0, light], [0.45, main], [1, mix(main, dark, 0.55)]]) }),
    rect(radius * 0.5, height * 0.12, width - radius, height * 0.26, { rx: Math.min(radius, height * 0.13), fill: '#fff', fillOpacity: 0.35 }));
}

/** The dark groove that a meter lies in. */
export function trough(width, height, { x = 0, y = 0, edge = '#3a5c9a', radius = height / 2 } = {}) {
  return rect(x + 0.5, y + 0.5, width - 1, height - 1, { rx: radius, fill: linear(['#02040c', '#0b142c']), stroke: toneOf(edge).main });
}

/** The square behind a portrait, with `content` clipped inside its rim. */
export function tile(size, { x, y, tone = 'water', rim = true } = {}, ...content) {
  const { light, main, dark } = toneOf(tone);
  const outline = cutBox(size, size, size * 0.13, size * 0.03);
  return group({ x, y },
    polygon(outline, radial([mix(main, light, 0.1), mix(main, dark, 0.55), darken(dark, 0.25)], { cy: 0.42, r: 0.75 })),
    group({ clip: polygon(outline) }, hexGrid(size, size, size / 7, light, 0.13), content),
    rim && tileRim(size, { tone }));
}

/** The rim of a `tile` alone. */
export function tileRim(size, { x, y, tone = 'water' } = {}) {
  const { light, main, dark } = toneOf(tone);
  const outline = cutBox(size, size, size * 0.13, size * 0.03);
  return group({ x, y },
    polygon(outline, stroke(darken(dark, 0.5), size * 0.06)),
    polygon(outline, stroke(linear([lighten(light, 0.5), light, main], 30), size * 0.035)));
}

/** A glass ball, with `content` (in the picture's coordinates) sealed under its shine. */
export function orb(cx, cy, radius, tone = 'blue', ...content) {
  const { light, main, dark } = toneOf(tone);
  return [
    circle(cx, cy, radius, radial([[0, mix(light, main, 0.4)], [0.45, main], [1, dark]], { cx: 0.4, cy: 0.32, r: 0.72 })),
    content.length > 0 && group({ clip: circle(cx, cy, radius) }, content),
    ellipse(cx, cy - radius * 0.52, radius * 0.66, radius * 0.42, linear([[0, '#fff', 0.55], [1, '#fff', 0]])),
    circle(cx, cy, radius * 0.96, stroke(linear([lighten(light, 0.5), main]), radius * 0.08)),
  ].filter(Boolean).join('');
}

/** A faceted five-pointed star. */
export function star(cx, cy, radius, tone = 'gold') {
  const { light, main, dark } = toneOf(tone);
  const points = starPoints(cx, cy, radius * 0.9, radius * 0.45);
  return polygon(points, { ...stroke(darken(dark, 0.5), radius * 0.2), fill: dark })
    + polygon(points, linear([light, main]))
    + times(5, (i) => polygon([[cx, cy], points[i * 2], points[i * 2 + 1]], { fill: dark, fillOpacity: 0.22 })).join('');
}

/** A solid arrow in a box of `width` by `length`, centred on a point; it points up unless turned. */
export function arrow(cx, cy, width, length, { tone = 'cyan', rotate = 0 } = {}) {
  const { light, main, dark } = toneOf(tone);
  const [half, tip, neck] = [width / 2, -length / 2, Math.min(width * 0.75, length * 0.55) - length / 2];
  const points = [[0, tip], [half, neck], [half * 0.42, neck], [half * 0.42, -tip], [-half * 0.42, -tip], [-half * 0.42, neck], [-half, neck]];
  return group({ x: cx, y: cy, rotate },
    polygon(points, { ...stroke(darken(dark, 0.5), 1.6), fill: dark }), polygon(points, linear(['#fff', light, main])));
}

/** An outlined ">" that points up unless turned. */
export function chevron(cx, cy, size, { colour = '#fff', rotate = 0 } = {}) {
  const d = `M${polar(0, size * 0.1, size * 0.42, -105)} L0,${-size * 0.2} L${polar(0, size * 0.1, size * 0.42, 105)}`;
  return group({ x: cx, y: cy, rotate }, path(d, stroke(INK, size * 0.2 + 1.5)), path(d, stroke(toneOf(colour).main, size * 0.2)));
}

/** A honeycomb of hairlines over (0, 0, width, height). */
export function hexGrid(width, height, radius, colour = '#7fd4ff', opacity = 0.15) {
  const [across, down] = [radius * Math.sqrt(3), radius * 3];
  const centres = [[0, 0], [across, 0], [across / 2, down / 2], [0, down], [across, down]];
  const cells = centres.map(([cx, cy]) => polygon(regularPoints(cx, cy, radius, 6), stroke(toneOf(colour).main, 0.6)));
  return rect(0, 0, width, height, {
    fill: define('pattern', { patternUnits: 'userSpaceOnUse', width: across, height: down }, cells), fillOpacity: opacity,
  });
}
