// An empty scene with the game's assets, for widgets to be touched on.
#pragma once

#include "engine/scene/Layer.h"
#include "frame/Util.h"
#include "tests/platform/PlatformTest.h"
#include "tests/support/Stage.h"

class WidgetTest : public PlatformTest {
protected:
    static constexpr eng::Vec2 kMiddle{160, 284};

    WidgetTest() { Util::setupAssetsDirectory(); }

    /// Adds a widget by its middle.
    template <class T>
    T* put(T* widget, eng::Vec2 position = kMiddle)
    {
        return scene->add(widget, eng::Anchor::Middle, position);
    }

    /// A tap with no pause after it.
    void quickTap(eng::Vec2 point = kMiddle)
    {
        stage.press(point);
        stage.release();
    }

    Stage stage;
    eng::Scene* scene = stage.show(eng::Scene::create());
};
