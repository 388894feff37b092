#pragma once

#include <functional>
#include <string>

namespace eng {
class Scene;
} // namespace eng

class BaseScene;
class UnitSprite;

/// The few calls that lower layers make to the screens above them. The application fills the table at launch
/// (app/Wiring.cpp); a test fills the entries that it reaches.
struct Routes {
    using SceneFactory = std::function<eng::Scene*()>;

    std::function<eng::Scene*(bool playIntro, bool startAtOnce)> title;
    SceneFactory maintenance;

    // The footer's tabs and the header's shop button.
    SceneFactory home;
    SceneFactory units;
    SceneFactory gacha;
    SceneFactory friends;
    SceneFactory menu;
    SceneFactory shop;

    // The forced tutorial's other stops.
    SceneFactory enhancement;
    SceneFactory morphTargetSelect;
    SceneFactory editSquad;

    /// Adds the daily rewards popup to a menu screen, dims the screen and opens the popup.
    std::function<void(BaseScene* screen)> showLoginReward;

    /// The icon widget of a master unit.
    std::function<UnitSprite*(int unitId)> unitSprite;

    /// Reports a screen's tracking name to analytics.
    std::function<void(const std::string& name)> trackScene = [](const std::string&) {};
};

Routes& routes();
