// A node that plays an MP4 file with its sound, keeping the picture's shape.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

class Texture;
class VideoDecoder;

class VideoPlayer : public Node {
public:
    enum class Event { Playing = 0, Paused = 1, Stopped = 2, Completed = 3 };

    static VideoPlayer* create();
    VideoPlayer();
    ~VideoPlayer() override;

    /// A file that cannot be played completes as soon as it is started.
    void setFile(const std::string& file);
    /// A full-screen video fills the window, whatever the node's position and size.
    void setFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }
    void setMuted(bool muted) { muted_ = muted; }

    void play();
    /// Named apart from `Node::pause`.
    void pauseVideo();
    void stop();
    void seekTo(float seconds);
    bool isPlaying() const { return playing_; }

    void update(float dt) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;
    void onExit() override;

    std::function<void(Event)> onEvent;

private:
    void startSound();
    void halt(Event why);
    void report(Event event);

    std::unique_ptr<VideoDecoder> decoder_;
    Ref<Texture> texture_;
    double position_ = 0;
    unsigned soundId_ = 0;
    bool playing_ = false;
    bool fullScreen_ = false;
    bool muted_ = false;
};

} // namespace eng
