/*
 * Looks in the running scene for a child layer with a screen's tag; without a scene the answer is
 * false.
 */
#include "data/RunningScreen.h"

#include "engine/scene/Director.h"

#include <algorithm>

bool isAnyScreenRunning(std::initializer_list<Screen> screens)
{
    const eng::Scene* scene = eng::director().getRunningScene();
    return scene && std::ranges::any_of(screens, [scene](Screen screen) {
               return scene->getChildByTag<eng::Layer>(toTag(screen)) != nullptr;
           });
}
