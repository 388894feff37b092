// SVG to PNG.
import { Resvg } from '@resvg/resvg-js';
import { fontFiles } from '../../paths.mjs';

export function rasterise(svg) {
  const { regular, bold, boldItalic, black } = fontFiles;
  const font = {
    loadSystemFonts: false,
    fontFiles: svg.includes('<text') ? [regular, bold, boldItalic, black] : [],
    defaultFontFamily: 'Titillium Web',
  };
  return new Resvg(svg, { font }).render();
}

export const render = (svg) => rasterise(svg).asPng();
