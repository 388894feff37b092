/*
 * Keeps a stack of scenes that may change at any moment, and lets the running scene catch up at
 * one fixed point of the frame. Pushing, replacing and popping only edit stack_ and discarded_;
 * enterTopScene(), called from step() and clear(), then runs the exit, clean-up and enter calls,
 * in that order.
 */
#include "engine/scene/Director.h"

#include "engine/action/Playback.h"
#include "engine/core/MainThread.h"
#include "engine/core/Timer.h"
#include "engine/host/View.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <utility>

namespace eng {

Director& Director::instance()
{
    static auto* director = new Director;
    return *director;
}

Director::Director() = default;

void Director::setView(std::unique_ptr<View> view)
{
    view_ = std::move(view);
}

void Director::pushScene(Scene* scene)
{
    if (scene)
        stack_.emplace_back(scene);
}

void Director::replaceScene(Scene* scene)
{
    if (!scene)
        return;
    if (!stack_.empty())
        discardTop();
    stack_.emplace_back(scene);
}

void Director::popScene()
{
    popToLevel(getStackDepth() - 1);
}

void Director::popToLevel(int depth)
{
    // The floor of 1 keeps the last scene: with three scenes, a depth of 0 still leaves one.
    while (getStackDepth() > std::max(depth, 1))
        discardTop();
}

void Director::discardTop()
{
    discarded_.push_back(std::move(stack_.back()));
    stack_.pop_back();
}

void Director::enterTopScene()
{
    if (running_ && (stack_.empty() || running_ != stack_.back())) {
        // Otherwise a widget of the covered scene would wait for the finger to lift, and never hear of it.
        Input::touchCancelled();
        // The temporary reference keeps the scene alive through onExit().
        std::exchange(running_, nullptr)->onExit();
    }
    // The list is taken out first, so a scene discarded during these calls joins a fresh list and
    // not the one being walked.
    for (const auto& scene : std::exchange(discarded_, {}))
        if (std::ranges::find(stack_, scene.get(), &Ref<Scene>::get) == stack_.end())
            scene->cleanUp();
    if (!running_ && !stack_.empty()) {
        running_ = stack_.back();
        running_->onEnter();
    }
}

void Director::step(float dt)
{
    MainThread::runPosted();
    Playback::advanceAll(dt);
    Timer::advanceAll(dt);
    enterTopScene();
    Object::releaseFrameHolds();
}

void Director::draw()
{
    std::vector<Node*> roots;
    if (running_)
        roots.push_back(running_);
    Renderer::instance().render({0, view_->getViewport(), view_->getDesignSize()}, Colors::Black, roots);
}

void Director::clear()
{
    while (!stack_.empty())
        discardTop();
    enterTopScene();
    Object::releaseFrameHolds();
}

} // namespace eng
