// The tags on Prism packages, and the shop's own icon.
import { darken, icon, linear, orb, polygon, stroke, text, toneOf } from '../../kit/index.mjs';

const TAG = { width: 56, height: 10 };
const TAGS = { popular: ['POPULAR', 'green'], best: ['BEST VALUE', 'orange'], one_time: ['ONE TIME', 'pink'] };

function ribbon(words, tone) {
  const { light, main, dark } = toneOf(tone);
  const { width, height } = TAG;
  const outline = [[4, 0.5], [width - 0.5, 0.5], [width - 4, height - 0.5], [0.5, height - 0.5]];
  return [
    polygon(outline, { ...stroke(light, 0.7), fill: linear([main, darken(dark, 0.1)]) }),
    text(words, width / 2, height / 2, 7.5, { italic: true }),
  ];
}

export default function (root) {
  const shop = root.in('iphonehd/shop');
  for (const [name, [words, tone]] of Object.entries(TAGS)) shop.picture(`shop_tag_${name}.png`, TAG.width, TAG.height, ribbon(words, tone));
  shop.picture('icon_inventory.png', 38, 38,
    icon('backpack', 18, 18, 32, { tone: 'cyan' }), orb(30, 30, 7, 'green'), text('+', 30, 29.5, 14));
}
