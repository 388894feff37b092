// Decodes every sound as the game would hear it.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import { cachePath } from '../tool/cache.mjs';
import { prepare } from '../tool/preview.mjs';
import { SAMPLE_RATE } from '../tool/render/sound/voice.mjs';

function decode(asset) {
  const bytes = execFileSync('ffmpeg', ['-v', 'error', '-i', cachePath(asset.hash), '-vn', '-f', 'f32le', '-ac', '2', '-'], { maxBuffer: 2 ** 28 });
  return new Float32Array(new Uint8Array(bytes).buffer);
}

const peakOf = (samples) => samples.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);
const meanLevelOf = (samples) => Math.sqrt(samples.reduce((sum, sample) => sum + sample * sample, 0) / samples.length);

const isAudible = (asset) => ['sound', 'video'].includes(asset.renderer);
const sounds = (await prepare((assets) => assets.filter(isAudible)))
  .map((asset) => ({ path: asset.path, loop: JSON.parse(asset.input).loop, samples: decode(asset) }));

test('no sound is silent or clipped', (context) => {
  assert.ok(sounds.length > 100);
  const peaks = sounds.map(({ path, samples }) => {
    const [peak, level] = [peakOf(samples), meanLevelOf(samples)];
    assert.ok(peak > 0.1 && peak < 0.98, `${path} peaks at ${peak}`);
    assert.ok(level > 0.02, `${path} has a mean level of ${level}`);
    return peak;
  });
  context.diagnostic(`${sounds.length} sounds peak between ${Math.min(...peaks).toFixed(2)} and ${Math.max(...peaks).toFixed(2)}`);
});

test('one-off sounds start and end without a click', () => {
  for (const { path, samples } of sounds.filter((sound) => !sound.loop)) {
    assert.ok(peakOf(samples.subarray(0, 2)) < 0.03 && peakOf(samples.subarray(-2)) < 0.03, path);
  }
});

test('loops decode to exactly their length, so they repeat in time', () => {
  for (const { path, loop, samples } of sounds.filter((sound) => sound.loop)) {
    assert.equal(samples.length / 2, Math.round(loop * SAMPLE_RATE), path);
  }
});
