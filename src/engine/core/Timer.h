// A callback driven by frame time. Plain objects own a Timer directly; nodes get theirs through `Node::schedule`.
#pragma once

#include <functional>
#include <memory>

namespace eng {

class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    /// Calls back every `interval` seconds, at most once a frame, with the time since the previous call. Starting a
    /// running timer replaces it; the callback may restart, stop or destroy its own timer.
    void repeat(float interval, std::function<void(float)> callback);
    void once(float delay, std::function<void()> callback);
    void stop();
    bool isRunning() const;
    /// A paused timer's time stands still. The setting outlasts a restart.
    void setPaused(bool paused);

    /// Moves every timer on, in the order they were started. The director calls this once a frame.
    static void advanceAll(float dt);

    struct Run;

private:
    void start(float interval, bool repeats, std::function<void(float)> callback);

    std::shared_ptr<Run> run_;
    bool paused_ = false;
};

} // namespace eng
