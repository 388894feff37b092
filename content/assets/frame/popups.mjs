// Nine-slice panels of the popups and the loading screen, and the recess behind lists and values.
import { cutPoints, panel, polygon } from '../../kit/index.mjs';

export default function (root) {
  const common = root.in('iphonehd/common');
  common.picture('panel_popup.png', 72, 72, panel(72, 72, { cut: 10, opacity: 0.98 }));
  common.picture('text_frame.png', 54, 54, panel(54, 54, { opacity: 0.88 }));
  common.picture('cell_backing.png', 18, 18,
    polygon(cutPoints(0.4, 0.4, 17.2, 17.2, 3), { fill: '#040a20', fillOpacity: 0.72, stroke: '#2c4f8c', strokeWidth: 0.7 }));
}
