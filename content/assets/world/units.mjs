// Icon, ball and full picture of every unit. The rarer the unit, the grander the regalia behind it.
import {
  INK, PIXELS_PER_POINT, arcPath, circle, darken, group, halo, icon, lighten, linear, neon, orb, polar, polygon, radial, random,
  rays, regularPoints, sparkle, stroke, tile, times, toneOf,
} from '../../kit/index.mjs';
import { worldFile } from './data.mjs';

const UNKNOWN = { id: 0, shape: 'uncertainty', element: 'steel', rarity: 1 };
const ICON_SIZE = 60;
const OFFER_SIZE = 92;
const BALL_SIZE = 54;
// The game scales every other ball down to this size.
const UNKNOWN_BALL_SIZE = 32;

const isRoyal = ({ rarity }) => rarity >= 6;

function crownOfBlades(radius, tone, count) {
  const { light, main } = toneOf(tone);
  return times(count, (i) => group({ rotate: i * 360 / count }, polygon(
    [[0, -radius * (i % 2 ? 1.07 : 1.16)], [radius * 0.045, -radius * 0.98], [0, -radius * 0.9], [-radius * 0.045, -radius * 0.98]],
    { fill: linear([light, main]), stroke: INK, strokeWidth: 0.6 })));
}

/** Around the origin, within 1.17 radii. */
function regalia(unit, radius) {
  const { element, rarity } = unit;
  const { light, main } = toneOf(element);
  return [
    halo(0, 0, radius * 1.17, element, 0.45 + rarity * 0.07),
    rarity >= 5 && rays(0, 0, radius * 1.17, light, { count: 8 + 2 * rarity, opacity: 0.8 }),
    rarity >= 7 && [0, 30].map((turn) => polygon(regularPoints(0, 0, radius * 0.97, 6, turn), stroke(light, 0.8, { strokeOpacity: 0.6 }))),
    rarity >= 4 && circle(0, 0, radius * 0.88, stroke(main, 2.5, { strokeOpacity: 0.45, strokeDasharray: '1 5', strokeLinecap: 'butt' })),
    rarity >= 5 && times(4, (i) => neon(arcPath(0, 0, radius * 0.97, i * 90 + 10, i * 90 + 80), isRoyal(unit) ? 'gold' : element, 1)),
    isRoyal(unit) && crownOfBlades(radius, 'gold', rarity >= 7 ? 16 : 8),
  ];
}

function glints({ id, element, rarity }, radius) {
  const pick = random(id);
  return times(Math.max(0, rarity - 2), (i) => sparkle(...polar(0, 0, radius * pick(0.85, 1), i * 137 + pick(20, 60)), pick(6, 11), element));
}

/** The creature fills the collision circle that the world gives the game. */
function fullPicture(unit, canvas) {
  const [x, y, radius] = [canvas.center_x, canvas.center_y, canvas.collision_radius].map((pixels) => pixels / PIXELS_PER_POINT);
  const body = radius * (unit.rarity >= 5 ? 1.78 : 1.9);
  return group({ x, y }, regalia(unit, radius), icon(unit.shape, 0, 0, body, { tone: unit.element }), glints(unit, radius));
}

function portrait(unit) {
  const { element: tone, rarity, shape } = unit;
  const middle = ICON_SIZE / 2;
  return tile(ICON_SIZE, { tone },
    rarity >= 5 && rays(middle, middle, ICON_SIZE * 0.8, toneOf(tone).light, { count: 2 * rarity + 4, opacity: 0.8 }),
    icon(shape, middle, middle, ICON_SIZE * 0.8, { tone }),
    isRoyal(unit) && sparkle(ICON_SIZE * 0.82, ICON_SIZE * 0.17, 7, 'gold'));
}

function ball(unit, size) {
  const { light, main, dark } = toneOf(unit.element);
  const radius = size / 2;
  return [
    circle(radius, radius, radius, darken(dark, 0.5)),
    orb(radius, radius, radius * 0.95, { light: lighten(light, 0.3), main, dark },
      circle(radius, radius, radius, radial([[0, dark, 0.35], [0.7, darken(dark, 0.2), 0.85], [1, main, 0.6]])),
      icon(unit.shape, radius, radius, size * 0.66, { tone: unit.element })),
  ];
}

export default function (root) {
  const { canvas, units } = worldFile('units');
  const folder = root.in('iphonehd/units');
  const fullSize = canvas.size / PIXELS_PER_POINT;
  for (const unit of [UNKNOWN, ...units]) {
    const ballSize = unit === UNKNOWN ? UNKNOWN_BALL_SIZE : BALL_SIZE;
    folder.picture(`full/full-${unit.id}.png`, fullSize, fullSize, fullPicture(unit, canvas));
    folder.picture(`icon/icon-${unit.id}.png`, ICON_SIZE, ICON_SIZE, portrait(unit));
    folder.picture(`ball/ball-${unit.id}.png`, ballSize, ballSize, ball(unit, ballSize));
  }
  const offered = new Set(worldFile('shop').offers.map((offer) => offer.unit));
  for (const unit of units.filter(({ id }) => offered.has(id))) {
    folder.picture(`icon/offer-unit-${unit.id}.png`, OFFER_SIZE, OFFER_SIZE, group({ scale: OFFER_SIZE / fullSize }, fullPicture(unit, canvas)));
  }
}
