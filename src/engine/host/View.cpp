/*
 * Opens an SDL window with an OpenGL ES 2 context and translates between window coordinates, frame
 * pixels and design points. `View::create` has to run `startVideo` first, because the window and
 * context are built from the hints and attributes set there. After that nothing about the size is
 * stored: viewport, scale and touch positions are worked out from the current drawable size on
 * each call, so a resize takes effect by itself. They all rest on `letterbox`, which keeps the
 * design's shape.
 */
#include "engine/host/View.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace eng {

namespace {

constexpr Size kPhoneShape{320, 568};

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Wayland needs either its socket's name or the session's runtime folder; without both, asking for it only prints
/// an error of its own to the terminal, beside ours.
bool mayHaveWayland()
{
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return (display && *display) || (runtime && runtime[0] == '/');
}

// The hints come before SDL_InitSubSystem, which picks the driver, and the GL attributes after it,
// since SDL refuses them without a video driver, but before the window is created. SDL_SetHint
// yields to an environment variable of the hint's name, so SDL_VIDEODRIVER can still choose
// another driver.
void startVideo()
{
    // Without a display SDL would settle for an invisible window, which only tests want, and they ask for it.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, mayHaveWayland() ? "x11,wayland" : "x11");
    // The click that brings the window to the front also arrives as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The picture's alpha must not make the window itself translucent.
    SDL_SetHint(SDL_HINT_VIDEO_EGL_ALLOW_TRANSPARENCY, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("There is no display to open a window on");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto bits :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// The usable bounds leave out panels but not our own title bar. With 1920 by 1040 usable, 976 rows
// remain, the scale is 976 / 568 = 1.718, and the window becomes 550 by 976.
Size largestOnDesktop()
{
    constexpr int roomForTitleBar = 64;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return kPhoneShape;
    return letterbox({desktop.w, desktop.h - roomForTitleBar}, kPhoneShape).size;
}

} // namespace

// The smaller ratio is the one that fits both ways. A frame of 375 by 667 with a design of 320 by
// 568 gives a scale of 1.172 and a size of 375 by 666; the spare row is halved and floored, so the
// origin stays at 0. The size is at least 1 by 1 even for an empty frame, because `windowToPoints`
// divides by it. The design's sides must not be 0.
Rect letterbox(Size frame, Size design)
{
    const float scale = std::min(frame.width / design.width, frame.height / design.height);
    const Size size(std::max(1.f, std::round(design.width * scale)), std::max(1.f, std::round(design.height * scale)));
    return {Vec2(std::floor((frame.width - size.width) / 2), std::floor((frame.height - size.height) / 2)), size};
}

bool Screenshot::savePng(const std::string& path) const
{
    // The surface borrows the pixels and never frees them; SDL merely asks for a pointer that is
    // not const.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4*>(pixels.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

std::unique_ptr<View> View::create(const std::string& name, Size frameSize)
{
    startVideo();
    const Size size = frameSize == Size() ? largestOnDesktop() : frameSize;
    // The view exists before its window, so when `fail` throws, the destructor releases whatever
    // was made so far.
    std::unique_ptr<View> view(new View);
    view->window_ = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     static_cast<int>(size.width), static_cast<int>(size.height),
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!view->window_)
        fail("Cannot open a window");
    view->context_ = SDL_GL_CreateContext(view->window_);
    if (!view->context_)
        fail("Cannot use OpenGL ES 2");
    SDL_SetWindowMinimumSize(view->window_, 160, 240);
    SDL_GL_SetSwapInterval(1);
    // On a desktop SDL turns text input on with video, so it is off until something starts it.
    SDL_StopTextInput();
    return view;
}

View::~View()
{
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
}

Size View::getFrameSize() const
{
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

float View::getScale() const
{
    return getViewport().size.width / designSize_.width;
}

// Goes through fractions of the window, because its coordinates and its pixels may differ in
// scale. In a 320 by 568 window with 640 by 1136 pixels and the default design, (80, 142) becomes
// pixel (160, 852), counted from the bottom, and then point (80, 426). A position on the bars
// gives a point outside the design.
Vec2 View::windowToPoints(Vec2 window) const
{
    int width = 1, height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    const Vec2 pixel =
        getFrameSize().at(window.x / static_cast<float>(width), 1 - window.y / static_cast<float>(height));
    const Rect viewport = getViewport();
    const Vec2 inside = pixel - viewport.origin;
    return designSize_.at(inside.x / viewport.size.width, inside.y / viewport.size.height);
}

// Must run before `present`, as the back buffer's content is undefined after a swap. It leaves
// framebuffer 0 bound.
Screenshot View::capture() const
{
    const Size frame = getFrameSize();
    Screenshot shot{static_cast<int>(frame.width), static_cast<int>(frame.height)};
    shot.pixels.resize(static_cast<std::size_t>(shot.width * shot.height));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    // GL hands over the bottom row first, so the rows are mirrored; with an odd height the middle
    // one stays where it is.
    const auto row = [&](int y) { return shot.pixels.begin() + std::ptrdiff_t{y} * shot.width; };
    for (int y = 0; y < shot.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(shot.height - 1 - y));
    // The window is opaque, so alpha left over from blending must not show in the picture.
    for (Color4& pixel : shot.pixels)
        pixel.a = 255;
    return shot;
}

void View::present()
{
    SDL_GL_SwapWindow(window_);
}

} // namespace eng
