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

/**
 * resvg aborts when nested layers reach more than two canvases beyond the edge, as rays do in a narrow banner.
 * The same drawing in the corner of a much larger canvas is safe; the corner is then cut out.
 */
function rasteriseWithRoom(svg) {
  const [head, width, height, viewWidth, viewHeight] = svg.match(/^<svg [^>]*width="(\d+)" height="(\d+)" viewBox="0 0 (\S+) (\S+)">/);
  const side = Math.max(width, height, 400) * 3;
  const open = (columns, rows) => `<svg xmlns="http://www.w3.org/2000/svg" width="${columns}" height="${rows}">`;
  const roomy = `${open(side, side)}<g transform="scale(${width / viewWidth} ${height / viewHeight})">${svg.slice(head.length, -'</svg>'.length)}</g></svg>`;
  const png = rasterise(roomy).asPng().toString('base64');
  return rasterise(`${open(width, height)}<image width="${side}" height="${side}" image-rendering="optimizeSpeed" href="data:image/png;base64,${png}"/></svg>`);
}

export const render = (svg, afterCrash = false) => (afterCrash ? rasteriseWithRoom(svg) : rasterise(svg)).asPng();
