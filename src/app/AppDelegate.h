#pragma once

#include "engine/core/Geometry.h"
#include "engine/host/Application.h"

/// The game as the engine sees it: what happens at launch, and on going to the background and coming back.
class AppDelegate : public eng::Application {
public:
    /// 320 x 568 for a frame more than 1.5 times as high as it is wide, and 320 x 480 for any other.
    static eng::Size designSizeFor(eng::Size frame);

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

/// The start hook: call it once the platform has started. The delegate lives as long as the process.
AppDelegate& startApplication();
