#pragma once

// What the player sees when the server's answer takes the game off its road.

/// Opens the dialog that leads back to the title. False when no screen is showing that could hold it.
bool showConnectionError();

/// Replaces the running scene with the maintenance screen.
void showMaintenance();
