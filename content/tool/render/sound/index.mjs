// A sound's recipe to MP3.
import { encode } from '../../ffmpeg.mjs';
import { mix } from './mix.mjs';
import { SAMPLE_RATE } from './voice.mjs';

/** The ffmpeg parameters that read the bytes of `rawAudio` from the file "audio.raw". */
export const RAW_AUDIO_INPUT = ['-f', 'f32le', '-ar', String(SAMPLE_RATE), '-ac', '2', '-i', 'audio.raw'];

export const rawAudio = (recipe) => Buffer.from(mix(recipe).buffer);

export const render = (input) => encode(
  { 'audio.raw': rawAudio(JSON.parse(input)) }, [...RAW_AUDIO_INPUT, '-c:a', 'libmp3lame', '-q:a', '3'], 'sound.mp3');
