/*
 * Turns SDL events into game input and drives the director frame by frame until the window is
 * closed. The loop handles the waiting events, then steps, draws and presents one frame, and
 * sleeps for what is left of the frame interval. Minimising and restoring reach the application as
 * background and foreground changes. Launching, the loop and shutting down follow one another in
 * `Application::run`.
 */
#include "engine/host/Application.h"

#include "engine/core/Clock.h"
#include "engine/core/Workers.h"
#include "engine/host/View.h"
#include "engine/input/Input.h"
#include "engine/media/Audio.h"
#include "engine/scene/Director.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace eng {

namespace {

/// After a stall the game goes on from where it was instead of leaping ahead.
constexpr double kLongestStep = 0.1;

class MainLoop {
public:
    explicit MainLoop(Application& application) : application_(application) {}

    void run()
    {
        while (!quit_) {
            SDL_Event event;
            // While nothing animates this blocks for an event, so an idle screen draws no frames.
            // The question is put again after each event, so one that starts an animation switches
            // to polling, and a frame follows once the queue is empty.
            while (!quit_ && (director().isAnimating() ? SDL_PollEvent(&event) : SDL_WaitEvent(&event)))
                handle(event);
            if (!quit_)
                turnFrame();
        }
    }

private:
    void turnFrame()
    {
        // The step and the sleep use the same reading, so time spent working counts towards the
        // interval: with 1/60 s and 10 ms of work, about 6.7 ms are slept.
        const double now = Clock::monotonic();
        // The previous time is replaced as it is read; after a stall of 2 s the game moves on by
        // just 0.1 s.
        director().step(static_cast<float>(std::min(now - std::exchange(lastFrame_, now), kLongestStep)));
        director().draw();
        director().getView()->present();
        // Waiting for the display may already have used up the frame.
        std::this_thread::sleep_for(
            std::chrono::duration<double>(now + director().getFrameInterval() - Clock::monotonic()));
    }

    void handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window.event);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::touchBegan(pointAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            Input::touchMoved(pointAt(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::touchEnded(pointAt(event.button.x, event.button.y));
            break;
        case SDL_KEYDOWN:
            handleEditKey(event.key.keysym);
            break;
        case SDL_KEYUP:
            // Sent on release, so holding the key down does not repeat it, whereas the editing
            // keys act on press and repeat while held.
            if (event.key.keysym.sym == SDLK_ESCAPE)
                Input::key(Key::Back);
            break;
        case SDL_TEXTINPUT:
            Input::text(event.text.text);
            break;
        default:
            break;
        }
    }

    static Vec2 pointAt(int x, int y) { return director().getView()->windowToPoints({x, y}); }

    // Typed characters arrive as text events; these keys need handling of their own.
    static void handleEditKey(const SDL_Keysym& key)
    {
        if (key.sym == SDLK_BACKSPACE)
            Input::key(Key::Backspace);
        else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER)
            Input::key(Key::Return);
        else if (key.sym == SDLK_v && (key.mod & KMOD_CTRL))
            Input::key(Key::Paste);
    }

    // Losing focus is not the background: two co-op windows stand side by side.
    void handleWindow(int what)
    {
        // The flag makes each change count once. A restore without a minimise before it, as when a
        // maximised window shrinks back, does nothing.
        if (what == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(minimised_, true)) {
            application_.enterBackground();
        } else if ((what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED) &&
                   std::exchange(minimised_, false)) {
            application_.enterForeground();
            // Without this the first step would take in the time spent minimised, up to the cap.
            lastFrame_ = Clock::monotonic();
        }
    }

    Application& application_;
    // The loop is built after launching, so loading time is not part of the first step.
    double lastFrame_ = Clock::monotonic();
    bool minimised_ = false;
    bool quit_ = false;
};

} // namespace

int Application::run()
{
    const bool launched = applicationDidFinishLaunching();
    if (launched)
        MainLoop(*this).run();
    // Also runs after a failed launch, which may already have started threads or scenes.
    shutDown();
    return launched ? 0 : 1;
}

void Application::enterBackground()
{
    // The release may not arrive once the window is minimised, so a touch under way is ended here,
    // before the game's hook.
    Input::touchCancelled();
    applicationDidEnterBackground();
    Audio::setSuspended(true);
}

void Application::enterForeground()
{
    // The reverse of going to the background: sound resumes first, so both hooks run while it is
    // not suspended.
    Audio::setSuspended(false);
    applicationWillEnterForeground();
}

void shutDown()
{
    // The threads go first: what they hold may still point into the scenes.
    Workers::shutDown();
    director().clear();
    // Sound goes last, so it is still there while the scenes are torn down.
    Audio::shutDown();
}

} // namespace eng
