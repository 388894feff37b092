// Owns the view and the scene stack, and turns the frame.
#pragma once

#include "engine/scene/Layer.h"

#include <memory>
#include <vector>

namespace eng {

class View;

class Director {
public:
    static Director& instance();

    /// Null until one is set.
    View* getView() const { return view_.get(); }
    void setView(std::unique_ptr<View> view);

    /// Picture pixels to a point.
    float getContentScaleFactor() const { return contentScale_; }
    void setContentScaleFactor(float factor) { contentScale_ = factor; }
    float getFrameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    // The stack changes at once; the running scene follows at the next frame. A null scene is ignored, and the last
    // scene is never popped.

    void pushScene(Scene* scene);
    /// On an empty stack this runs the first scene.
    void replaceScene(Scene* scene);
    void popScene();
    void popToRootScene() { popToLevel(1); }
    /// Pops until `depth` scenes are left.
    void popToLevel(int depth);
    int getStackDepth() const { return static_cast<int>(stack_.size()); }
    /// Bottom first.
    const std::vector<Ref<Scene>>& getSceneStack() const { return stack_; }
    Scene* getRunningScene() const { return running_; }

    /// While stopped, the host turns no frames.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// One frame without its drawing: posted tasks, actions, timers, the change of scene, then the frame's frees.
    void step(float dt);
    /// Draws the running scene into the view.
    void draw();
    /// Ends every scene.
    void clear();

private:
    Director();
    void discardTop();
    void enterTopScene();

    std::unique_ptr<View> view_;
    std::vector<Ref<Scene>> stack_;
    std::vector<Ref<Scene>> discarded_;
    Ref<Scene> running_;
    float contentScale_ = 2;
    float frameInterval_ = 1.f / 60;
    bool animating_ = true;
};

inline Director& director()
{
    return Director::instance();
}

} // namespace eng
