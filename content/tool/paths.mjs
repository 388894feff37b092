// Where the tool finds its sources, its fonts and its cache.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const contentDir = path.resolve(fileURLToPath(import.meta.url), '../..');
export const buildDir = path.resolve(contentDir, '../build');
export const cacheDir = process.env.TOLVANE_CONTENT_CACHE || path.join(buildDir, 'content-cache');

const font = (family, file) => path.join(contentDir, 'node_modules/@expo-google-fonts', family, file);

export const fontFiles = {
  regular: font('titillium-web', '400Regular/TitilliumWeb_400Regular.ttf'),
  bold: font('titillium-web', '700Bold/TitilliumWeb_700Bold.ttf'),
  boldItalic: font('titillium-web', '700Bold_Italic/TitilliumWeb_700Bold_Italic.ttf'),
  black: font('titillium-web', '900Black/TitilliumWeb_900Black.ttf'),
  plain: font('roboto', '400Regular/Roboto_400Regular.ttf'),
  mono: font('cousine', '400Regular/Cousine_400Regular.ttf'),
  japanese: font('m-plus-1p', '700Bold/MPLUS1p_700Bold.ttf'),
};

/** Every file below a folder of content/, relative to content/, in a fixed order. */
export function sourcesIn(folder, suffix = '') {
  return fs.readdirSync(path.join(contentDir, folder), { withFileTypes: true })
    .flatMap((entry) => (entry.isDirectory() ? sourcesIn(`${folder}/${entry.name}`) : [`${folder}/${entry.name}`]))
    .filter((file) => file.endsWith(suffix))
    .sort();
}
