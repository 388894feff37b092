// What the engine drives: the game's hooks for the moments of its life, and the loop that calls them.
#pragma once

namespace eng {

class Application {
public:
    virtual ~Application() = default;

    /// Sets up the view and runs the first scene; false ends the process.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    /// Launches, turns frames until the window is closed, shuts the engine down and returns the exit code.
    int run();
    /// What minimising and restoring the window do.
    void enterBackground();
    void enterForeground();
};

/// Ends the scenes, the background threads and the sound, in the order that is safe at any moment.
void shutDown();

} // namespace eng
