// The video that plays at every launch; its end, or a tap, leads to the title. After a stay in the background it goes
// on from a little before where it was.
#pragma once

#include "engine/media/VideoPlayer.h"
#include "frame/menu/MenuScene.h"

class IntroMovie : public MenuScene {
public:
    static eng::Scene* createScene();
    static IntroMovie* create();
    bool init();

    bool needHeader() const override { return false; }
    bool needFooter() const override { return false; }

private:
    void showIntroMovie();
    void play();
    void setListener();
    void onBackground();
    void onForeground();
    void videoEventCallback(eng::VideoPlayer::Event event);
    void finishIntroMovie();

    /// Both are null once the movie has been skipped.
    eng::Ref<eng::Node> background_;
    eng::Ref<eng::VideoPlayer> player_;
    bool started_ = false;
    /// On the monotonic clock.
    double startTime_ = 0;
    float playPosition_ = 0;
};
