// The hand that shows how to slide the key or the Prism into the summon machine.
import { clip, delayed, fx, layer, moved, sprites } from '../../kit/index.mjs';
import { hand } from '../frame/movies.mjs';

const SECONDS = 2;
// From the movie's centre, which the game puts to the right of the slide and a quarter of its height above the item.
const [SLIDE_X, ITEM_Y, SOCKET_Y] = [-26, 100, -36];

export default function (root) {
  const y = [[0, ITEM_Y + 14], [0.35, ITEM_Y, 'in'], [0.6, ITEM_Y], [1.5, SOCKET_Y, 'inOut']];
  root.in('iphonehd/lwf').movie('tap_tutorial_gachca.lwf', 100, 200, {
    start: clip(SECONDS, 'end_done', moved(SLIDE_X, 0,
      delayed(0.35, moved(0, ITEM_Y, fx.ring('cyan', 36))),
      layer(sprites.glow('white', 40), { add: true, y, opacity: [[0.3, 0], [0.4, 0.9], [1.5, 0.9], [1.8, 0]] }),
      layer(hand(), { anchor: [32 / 86, 4 / 106], y, rotate: -25, scale: [[0, 0.62], [0.35, 0.52, 'in'], [1.6, 0.52], [1.8, 0.62, 'out']] }))),
  });
}
