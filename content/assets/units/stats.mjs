// The plates, bars and small emblems of the panels that describe a unit.
import {
  INK, bar, circle, cutPoints, icon, linear, path, polygon, rect, star, starPoints, stroke, toneOf, trough,
} from '../../kit/index.mjs';

const BAR_TONES = { green: 'green', red: 'red', blue: 'blue', white: { light: '#ffffff', main: '#ffffff', dark: '#b9c6dc' } };

function emblem(tone, ...content) {
  const { light, main, dark } = toneOf(tone);
  return [rect(0.5, 0.5, 15, 15, { rx: 3.5, fill: linear([main, dark]), stroke: light, strokeWidth: 0.9 }), content];
}

const trail = (d) => [path(d, stroke(INK, 3.2)), path(d, stroke('#ffffff', 1.6))];

export default function (root) {
  const unit = root.in('iphonehd/common/unit');
  unit.picture('stats_bg.png', 160, 20, rect(0.5, 0.5, 159, 19, { rx: 3, fill: '#040a1c', fillOpacity: 0.66, stroke: '#2c5590', strokeWidth: 0.6 }));
  unit.picture('stat_backing.png', 60, 15,
    polygon(cutPoints(0.3, 0.3, 59.4, 14.4, 3), { fill: linear(['#1d3f78', '#0d1f45']), stroke: '#3577bd', strokeWidth: 0.6 }));
  unit.picture('stat_label_backing.png', 39, 12.5,
    path('M3,0.5 H38.4 L34,12 H0.5 V3 Z', { fill: linear(['#2f66b0', '#132c5c']), stroke: '#5bb8f0', strokeWidth: 0.6 }));
  unit.picture('stat_bar_black.png', 17.5, 10.5, trough(17.5, 10.5));
  for (const [name, tone] of Object.entries(BAR_TONES)) unit.picture(`stat_bar_${name}.png`, 20.5, 14, bar(19, 8.5, { x: 0.5, y: 2.75, tone }));

  unit.picture('icon_bouncer.png', 16, 16, emblem('blue', path('M3,13.2 H13', stroke('#b8f4ff', 1.2)), trail('M3.5,4 L7.5,11 L12,4 M8.8,4.4 L12,4 L12.6,7.2')));
  unit.picture('icon_lancer.png', 16, 16, emblem('orange', circle(7.5, 8.5, 3.8, stroke('#ffe9b0', 1.2)), trail('M3,13 L12.5,3.5 M9,3.3 H12.7 V7')));

  const icons = root.in('iphonehd/common/icons');
  icons.picture('icon_loot.png', 18, 18, icon('chest', 9, 7.5, 16, { tone: 'gold' }));
  icons.picture('icon_lock_enabled.png', 22, 22, icon('padlock', 11, 11, 20, { tone: 'gold' }));
  icons.picture('icon_lock_disabled.png', 22, 22, icon('padlock-open', 11, 11, 20, { tone: 'steel' }));
  // Taller than wide: hung from the top of a line of text, the star comes level with its letters.
  icons.picture('icon_star.png', 12, 17, star(6, 9, 6));
  icons.picture('icon_star_empty.png', 12, 17, polygon(starPoints(6, 9, 5.2, 2.6), { ...stroke('#8fa6cc', 0.9), fill: '#0a1430' }));
  icons.picture('icon_friend.png', 16, 16, icon('three-friends', 8, 8, 15, { tone: 'green' }));
  icons.picture('icon_pod_key.png', 22, 22, icon('star-key', 11, 11, 20, { tone: 'cyan' }));
}
