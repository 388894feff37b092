// The compilers of string tables and movies.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { clip, delayed, layer, sprites, tween } from '../kit/index.mjs';
import { compileMovie } from '../tool/movie.mjs';
import { stringTables } from '../tool/strings.mjs';

const merge = (...texts) => stringTables(texts.map((text, index) => ({ name: `area${index}`, text })));

test('areas merge into two tables, and may repeat a row', () => {
  assert.deepEqual(merge('# note\nb | B = %n% | ビー%n%', 'A | a | エー\nb | B = %n% | ビー%n%'), {
    english: '"A" = "a";\n"b" = "B = %n%";\n', japanese: '"A" = "エー";\n"b" = "ビー%n%";\n', faults: [],
  });
});

test('a faulty row is reported with its place', () => {
  for (const [row, fault] of [
    ['OK | Fine | はい', /area1:2: .*area0:1/],
    ['KEY | English only', /area1:2: expected/],
    ['A=B | a | あ', /"="/],
    ['KEY | Say "hi" | あ', /trims/],
    ['KEY | Hi %name% | やあ', /placeholders/],
    ['KEY | <y>Hi</y> | やあ', /colour tags/],
  ]) assert.match(merge('OK | OK | OK', `\n${row}`).faults.join(), fault);
});

test('labels follow one another, and layers are baked to pixels from the top left', () => {
  const glow = sprites.glow();
  const { data } = compileMovie('spark', 50, 20, {
    first: clip(1, 'done', layer(glow), { half: 0.5 }),
    second: clip(1, 'done', delayed(0.5, layer(glow, { x: tween(0, 10, 0.5), y: -5 }))),
  });
  assert.deepEqual(data.labels.map(({ first, last }) => [first, last]), [[1, 31], [32, 62]]);
  assert.deepEqual(data.events.map(({ name, frame }) => `${name}@${frame}`), ['half@16', 'done@31', 'done@62']);
  assert.deepEqual([data.layers[1].x, data.layers[1].y], [[47, 50, 62, 70], [47, 10]]);
  assert.deepEqual(data.textures, ['spark_part1.png']);
});

test('a movie that would misbehave is refused', () => {
  const glow = sprites.glow();
  for (const [main, fault] of [
    [clip(1, 'done', [], { late: 1.5 }), /"late" lies outside/],
    [clip(1, 'done', delayed(2, layer(glow))), /starts outside/],
    [clip(1, 'done', layer(glow, { rotation: 5 })), /no field "rotation"/],
    [clip(1, 'done', layer(glow, { x: () => NaN })), /not a number/],
    [{ layers: [] }, /length in seconds/],
  ]) assert.throws(() => compileMovie('bad', 10, 10, { main }), fault);
});
