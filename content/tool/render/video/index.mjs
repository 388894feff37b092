// A compiled movie and a sound's recipe to MP4.
import { encode } from '../../ffmpeg.mjs';
import { rasterise, render as renderPicture } from '../picture/index.mjs';
import { RAW_AUDIO_INPUT, rawAudio } from '../sound/index.mjs';
import { frameSvg } from './frame.mjs';

export function render(input) {
  const { movie, drawings, sound } = JSON.parse(input);
  const { width, height, frameRate } = movie;
  const textures = drawings.map((svg, index) => {
    const png = renderPicture(svg);
    return { id: `t${index}`, width: png.readUInt32BE(16), height: png.readUInt32BE(20), base64: png.toString('base64') };
  });

  const frames = Array.from({ length: movie.labels.at(-1).last }, (_, index) => {
    const body = frameSvg(movie, textures, index + 1);
    const images = textures.filter(({ id }) => body.includes(`"#${id}"`)).map((texture) => (
      `<image id="${texture.id}" width="${texture.width}" height="${texture.height}" href="data:image/png;base64,${texture.base64}"/>`));
    return rasterise(`<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}">
      <defs>${images.join('')}</defs><rect width="100%" height="100%"/>${body}</svg>`).pixels;
  });

  return encode({ 'frames.raw': Buffer.concat(frames), 'audio.raw': rawAudio(sound) }, [
    '-f', 'rawvideo', '-pixel_format', 'rgba', '-video_size', `${width}x${height}`, '-framerate', String(frameRate), '-i', 'frames.raw',
    ...RAW_AUDIO_INPUT, '-shortest',
    // One thread gives the same bytes on any machine; a key frame every second keeps seeking close.
    '-c:v', 'libx264', '-preset', 'veryfast', '-crf', '20', '-threads', '1', '-g', String(frameRate), '-pix_fmt', 'yuv420p', '-c:a', 'aac',
  ], 'video.mp4');
}
