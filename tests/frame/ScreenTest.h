// A stage on a running platform, with the game's search paths set.
#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "frame/BaseScene.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"
#include "tests/platform/PlatformTest.h"
#include "tests/support/Stage.h"

class ScreenTest : public PlatformTest {
protected:
    ScreenTest() { Util::setupAssetsDirectory(); }

    /// Runs a plain screen that counts the taps which get through to its background.
    BaseScene* showScreen()
    {
        BaseScene* screen = BaseScene::create();
        screen->add(eng::Sprite::create("bg.png"), eng::Anchor::Middle, eng::centred);
        Util::addTouch(screen, [this] { ++backgroundTaps; });
        stage.show(sceneOf(screen, Screen::Unknown));
        return screen;
    }

    bool tapGetsThrough(eng::Vec2 point)
    {
        const int before = backgroundTaps;
        stage.tap(point);
        return backgroundTaps > before;
    }

    Stage stage;
    int backgroundTaps = 0;
};
