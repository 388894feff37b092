// The pictures of the battle's tutorial pages: small scenes on a patch of arena.
import {
  INK, button, chevron, circle, group, halo, hexGrid, icon, linear, neon, orb, panel, path, polygon, rays, rect, starPoints, stroke, text, tile,
  title, tones,
} from '../../kit/index.mjs';
import { hand } from '../frame/movies.mjs';
import { launchArrow, reticle } from './aiming.mjs';
import { coin } from './loot.mjs';
import { plainBadge } from './powerups.mjs';

const [WIDTH, HEIGHT] = [240, 124];

const ball = (x, y, tone, shape) => [halo(x, y, 26, tone, 0.7), orb(x, y, 15, { ...tones[tone], main: tones[tone].dark }, icon(shape, x, y, 21, { tone }))];
const hero = (x, y) => ball(x, y, 'fire', 'salamander');
const foe = (x, y, size = 42, shape = 'evil-bat') => icon(shape, x, y, size, { tone: 'shadow', halo: 0.6 });
const hit = (x, y, radius = 14) => [halo(x, y, radius * 1.7, 'gold'), polygon(starPoints(x, y, radius, radius * 0.42, 8), linear(['#fff', tones.gold.main]))];
const course = (d, tone = 'cyan') => path(d, stroke(tones[tone].light, 2.5, { strokeDasharray: '0.1 6.5' }));
const aim = (kind, x, y, rotate, length) => group({ x, y, rotate, scale: [0.7, length / 100] }, group({ x: -20, y: -100 }, launchArrow(kind)));
const finger = (x, y) => group({ x: x - 12, y: y - 1.5, scale: 0.38 }, hand().body);
const pickUp = (x, y, kind) => [halo(x, y, 30, 'cyan', 0.5), group({ x: x - 19.5, y: y - 19.5, scale: 0.75 }, plainBadge(kind).body)];

const SCENES = {
  attack: () => [foe(196, 38), aim('bouncer', 88, 66, 75, 82), course('M88,66 L42,78'), hero(88, 66), circle(42, 78, 7, stroke('#fff', 1.5)), finger(42, 78)],
  weakspot: () => [
    foe(168, 58, 88, 'daemon-skull'), course('M42,96 L124,78'), hero(42, 96), halo(130, 77, 20, 'red'), group({ x: 113, y: 60 }, reticle(34, 'gold')),
    title('x3', 92, 40, 26),
  ],
  lootexplosion: () => [
    rays(120, 62, 80, 'gold', { opacity: 0.7 }), icon('open-treasure-chest', 120, 66, 52, { tone: 'gold' }),
    neon('M34,86 Q48,30 108,22 T204,58', 'cyan', 1.2),
    [[40, 70], [70, 36], [116, 21], [166, 28], [74, 98], [168, 100]].map(([x, y]) => coin(x, y, 9)), finger(204, 58),
  ],
  bumpcombo: () => [
    neon('M116,72 L206,28 M116,72 L212,92', 'water', 2.5), foe(204, 30, 36), foe(210, 92, 36), course('M36,92 L98,76'), hero(36, 92),
    ball(116, 72, 'water', 'sea-dragon'), hit(99, 77), title('COMBO!', 84, 28, 19, { tone: 'cyan' }),
  ],
  pickups: () => [
    course('M30,96 L204,38'), hero(30, 96), pickUp(94, 74, 'medpack'), pickUp(150, 56, 'attackup'), pickUp(204, 38, 'time'),
  ],
  lancer: () => [foe(104, 72), foe(158, 54), aim('lancer', 34, 96, 71, 200), hit(104, 72, 10), hit(158, 54, 10), ball(34, 96, 'water', 'sea-dragon')],
  lootchance: () => [
    rays(172, 62, 76, 'gold', { opacity: 0.7 }), tile(52, { x: 20, y: 24, tone: 'fire' }, icon('salamander', 26, 26, 42, { tone: 'fire' })),
    icon('chest', 32, 94, 18, { tone: 'gold' }), text('25', 56, 94, 15, { tone: 'green' }), chevron(92, 62, 16, { rotate: 90 }),
    [130, 168, 206].map((x) => [panel(36, 48, { x: x - 18, y: 38, edge: 'gold', cut: 5 }), coin(x, 62, 11)]), title('LUCKY!', 168, 22, 19),
  ],
  superpower: () => [
    rays(68, 62, 70, 'gold', { opacity: 0.9 }), tile(60, { x: 38, y: 32, tone: 'fire' }, icon('salamander', 30, 30, 48, { tone: 'fire' })),
    orb(44, 86, 11, 'red'), text('!', 44, 86, 16), halo(172, 52, 56, 'gold', 0.5), button(80, 30, { x: 132, y: 37, tone: 'gold' }),
    text('SUPER', 172, 52, 15), finger(186, 62),
  ],
};

export default function (root) {
  const folder = root.in('iphonehd/quest_battle/tutorial');
  const floor = rect(4, 4, WIDTH - 8, HEIGHT - 8, { rx: 6 });
  for (const [name, scene] of Object.entries(SCENES)) {
    folder.picture(`tutorial_${name}.png`, WIDTH, HEIGHT, panel(WIDTH, HEIGHT),
      group({ clip: floor }, rect(0, 0, WIDTH, HEIGHT, { fill: INK, fillOpacity: 0.45 }), hexGrid(WIDTH, HEIGHT, 14), scene()));
  }
}
