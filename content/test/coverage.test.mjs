// Whatever the code or the starter world names must be among the assets. Names that the code puts together at run
// time are left to the journeys.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { collect } from '../tool/catalogue.mjs';
import { contentDir, sourcesIn } from '../tool/paths.mjs';

const ASSET_NAME = /(?<!\+\s*)"([A-Za-z][\w/-]*\.(?:png|lwf|plist|mp3|mp4|ttf|vsh|fsh))"/g;
const TEXT_KEY = /\bLS\(\s*"([^"]+)"\s*\)/g;

const { assets, faults } = await collect();
const paths = assets.map((asset) => `/${asset.path}`);
const isPackaged = (name) => paths.some((packaged) => packaged.endsWith(`/${name}`));

const withoutComments = (file) => fs.readFileSync(path.join(contentDir, file), 'utf8').replace(/^\s*\/\/.*$/gm, '');

/** "file: name" for each match of the pattern that `exists` refuses. */
function missingIn(files, pattern, exists) {
  return [...new Set(files.flatMap((file) => [...withoutComments(file).matchAll(pattern)]
    .filter(([, name]) => !exists(name)).map(([, name]) => `${file}: ${name}`)))];
}

const code = sourcesIn('../src').filter((file) => /\.(cpp|h)$/.test(file));

test('the sources have no faults', () => assert.deepEqual(faults, []));

test('every file named in the code exists', () => assert.deepEqual(missingIn(code, ASSET_NAME, isPackaged), []));

test('every text key in the code has a row', () => {
  const table = assets.find((asset) => asset.path === 'en.lproj/Localized.strings').data;
  const keys = new Set(table.split('\n').map((row) => row.split('"')[1]));
  assert.deepEqual(missingIn(code, TEXT_KEY, (key) => keys.has(key)), []);
});

test('every picture named by the starter world exists', () => {
  const isPackagedOrWall = (name) => isPackaged(name) || ['h_', 'vs_', 'vl_'].every((piece) => isPackaged(piece + name));
  assert.deepEqual(missingIn(sourcesIn('world', '.json'), ASSET_NAME, isPackagedOrWall), []);
});
