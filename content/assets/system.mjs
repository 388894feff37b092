// Fonts, and the files of content/static, which are packaged as they are.
import fs from 'node:fs';
import path from 'node:path';
import { contentDir, fontFiles, sourcesIn } from '../tool/paths.mjs';

const FONTS = {
  'Roboto-Regular.ttf': fontFiles.plain,
  'luximr.ttf': fontFiles.mono,
  'TitilliumWeb-Regular.ttf': fontFiles.regular,
  'TitilliumWeb-Bold.ttf': fontFiles.bold,
  'TitilliumWeb-BoldItalic.ttf': fontFiles.boldItalic,
  'fallback.ttf': fontFiles.japanese,
};

export default function (root) {
  for (const [name, file] of Object.entries(FONTS)) root.file(`fonts/${name}`, fs.readFileSync(file));
  for (const file of sourcesIn('static')) root.file(path.relative('static', file), fs.readFileSync(path.join(contentDir, file)));
}
