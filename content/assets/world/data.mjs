// The starter world's files, as the families of this folder read them.
import fs from 'node:fs';

/** A world file, parsed; a fault in it names the file, not only the family that read it. */
export function worldFile(name) {
  const file = `world/${name}.json`;
  try {
    return JSON.parse(fs.readFileSync(new URL(`../../${file}`, import.meta.url), 'utf8'));
  } catch (error) {
    throw new Error(`content/${file}: ${error.message}`);
  }
}

/** The entries of pictures.json of one kind; each has a `tone`, which is its element or else `neutral`. */
export function picturesOfKind(kind, neutral = 'steel') {
  return worldFile('pictures').pictures.filter((entry) => entry.kind === kind).map((entry) => ({ ...entry, tone: entry.element ?? neutral }));
}
