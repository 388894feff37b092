/*
 * Finds the screens among the direct children of the running scene, and swaps the whole scene
 * stack for a new root.
 */
#include "frame/Navigation.h"

#include "engine/scene/Director.h"
#include "frame/BaseScene.h"

#include <algorithm>

using namespace eng;

std::vector<BaseScene*> runningScreens()
{
    std::vector<BaseScene*> screens;
    if (const Scene* scene = director().getRunningScene()) {
        for (Node* child : scene->getChildren()) {
            if (auto* screen = dynamic_cast<BaseScene*>(child))
                screens.push_back(screen);
        }
    }
    return screens;
}

BaseScene* runningScreen()
{
    const auto screens = runningScreens();
    return screens.empty() ? nullptr : screens.front();
}

bool isScreenRunning(Screen id)
{
    return std::ranges::any_of(runningScreens(), [id](const BaseScene* screen) { return screen->getScreenId() == id; });
}

void resetSceneStack(Scene* root)
{
    // Popping first leaves a single scene on the stack, so the replacement has nothing beneath it.
    director().popToRootScene();
    director().replaceScene(root);
}
