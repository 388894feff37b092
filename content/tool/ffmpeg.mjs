// Encoding through the ffmpeg program.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const REPEATABLE = ['-map_metadata', '-1', '-fflags', '+bitexact', '-flags', '+bitexact'];

/**
 * Writes `inputs` (name to bytes) into a scratch folder, runs ffmpeg there and returns the bytes of `output`.
 * A pipe would not do: the encoders go back to finish their headers, which is what lets an MP3 loop without a gap.
 */
export function encode(inputs, parameters, output) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tolvane-content-'));
  try {
    for (const [name, bytes] of Object.entries(inputs)) fs.writeFileSync(path.join(folder, name), bytes);
    execFileSync('ffmpeg', ['-v', 'error', ...parameters, ...REPEATABLE, output], { cwd: folder, stdio: 'pipe' });
    return fs.readFileSync(path.join(folder, output));
  } finally {
    fs.rmSync(folder, { recursive: true });
  }
}
