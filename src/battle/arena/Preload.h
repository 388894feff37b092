// Loading a battle's effects before its first frame, so that none reads a file while it plays.
#pragma once

/// Loads the battle's sounds, movies and particle files into the engine's caches.
void preload();
