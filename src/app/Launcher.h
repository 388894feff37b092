// Puts the game together for one run: its server, the platform, the window and the application.
#pragma once

struct Options;

/// Plays until the window is closed, and returns the exit code. Throws a one-line std::runtime_error when the game
/// cannot start.
int play(const Options& options);
