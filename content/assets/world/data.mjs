// The starter world's files, as the families of this folder read them.
import fs from 'node:fs';

export const worldFile = (name) => JSON.parse(fs.readFileSync(new URL(`../../world/${name}.json`, import.meta.url), 'utf8'));

/** The entries of pictures.json of one kind; each has a `tone`, which is its element or else `neutral`. */
export function picturesOfKind(kind, neutral = 'steel') {
  return worldFile('pictures').pictures.filter((entry) => entry.kind === kind).map((entry) => ({ ...entry, tone: entry.element ?? neutral }));
}
