// The whole art kit under one import.
export * from './colour.mjs';
export * from './effects.mjs';
export * from './emitters.mjs';
export * from './geometry.mjs';
export * from './icon.mjs';
export * from './light.mjs';
export * from './motion.mjs';
export * from './space.mjs';
export * from './sprites.mjs';
export * from './svg.mjs';
export * from './text.mjs';
export * from './widgets.mjs';
