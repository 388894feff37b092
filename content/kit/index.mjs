// The whole art kit under one import.
export * from './colour.mjs';
export * from './geometry.mjs';
export * from './icon.mjs';
export * from './light.mjs';
export * from './space.mjs';
export * from './svg.mjs';
export * from './text.mjs';
export * from './widgets.mjs';
