// Whatever the code or the starter world names must be among the assets, where the game looks for it. Names that
// the code puts together at run time are left to the journeys.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { collect } from '../tool/catalogue.mjs';
import { contentDir, sourcesIn } from '../tool/paths.mjs';

const ASSET_NAME = /(?<!\+\s*)"([A-Za-z][\w/-]*\.(?:png|lwf|plist|mp3|mp4|ttf|vsh|fsh))"/g;
const TEXT_KEY = /\bLS\(\s*"([^"]+)"\s*\)/g;

const { assets, faults } = await collect();

const read = (file) => fs.readFileSync(path.join(contentDir, file), 'utf8');
const withoutComments = (file) => read(file).replace(/^\s*\/\/.*$/gm, '');

// The game tries its search folders in turn, then the top of the assets; a file anywhere else is never found.
const searchFolders = [...read('../src/frame/UtilAssetFolders.cpp').matchAll(/^\s+"([\w/]+)",$/gm)].map(([, folder]) => `${folder}/`);
const packaged = new Set(assets.map((asset) => asset.path));
const isPackaged = (name) => [...searchFolders, ''].some((folder) => packaged.has(folder + name));

/** "file: name" for each match of the pattern that `exists` refuses. */
function missingIn(files, pattern, exists) {
  return [...new Set(files.flatMap((file) => [...withoutComments(file).matchAll(pattern)]
    .filter(([, name]) => !exists(name)).map(([, name]) => `${file}: ${name}`)))];
}

/** The files that the game asks for when the world names a picture: walls, planets and shields it names in part. */
function filesNamedBy(key, name, entry, list) {
  const isPicture = key === 'picture';
  if (isPicture && (list === 'shields' || entry.kind === 'shield')) {
    return [0, 1, 2].map((state) => `obstacles/shields/${name}_${state}.png`);
  }
  if (!new RegExp(`^${ASSET_NAME.source}$`).test(`"${name}"`)) return [];
  if (key === 'border' || (isPicture && entry.kind === 'wall')) return ['h_', 'vs_', 'vl_'].map((piece) => piece + name);
  return key === 'planet' ? [`planet/${name}`] : [name];
}

/** Every picture that a parsed world file names, with the files that the game asks for. */
function picturesIn(value, list = '') {
  if (Array.isArray(value)) return value.flatMap((item) => picturesIn(item, list));
  if (!value || typeof value !== 'object') return [];
  return Object.entries(value).flatMap(([key, inner]) => (typeof inner === 'string'
    ? [{ name: inner, files: filesNamedBy(key, inner, value, list) }] : picturesIn(inner, key)));
}

const code = sourcesIn('../src').filter((file) => /\.(cpp|h)$/.test(file));

test('the game searches its folders', () => assert.ok(searchFolders.includes('iphonehd/'), 'no search folders found in the code'));

test('the sources have no faults', () => assert.deepEqual(faults, []));

test('every file named in the code exists', () => assert.deepEqual(missingIn(code, ASSET_NAME, isPackaged), []));

test('every text key in the code has a row', () => {
  const table = assets.find((asset) => asset.path === 'en.lproj/Localized.strings').data;
  const keys = new Set(table.split('\n').map((row) => row.split('"')[1]));
  assert.deepEqual(missingIn(code, TEXT_KEY, (key) => keys.has(key)), []);
});

test('every picture named by the starter world exists', () => {
  const missing = sourcesIn('world', '.json').flatMap((file) => picturesIn(JSON.parse(read(file)))
    .flatMap(({ name, files }) => files.filter((wanted) => !isPackaged(wanted)).map((wanted) => `${file}: ${name}: ${wanted}`)));
  assert.deepEqual(missing, []);
});
