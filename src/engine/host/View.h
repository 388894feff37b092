// The window and its GL context, and the letterbox that maps the game's points onto the window's pixels.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace eng {

/// The largest rectangle of the design's shape that fits the middle of a frame, in whole pixels.
Rect letterbox(Size frame, Size design);

/// What the window shows, rows from the top.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<Color4> pixels;

    bool savePng(const std::string& path) const;
};

class View {
public:
    /// Opens a window; with no size, the largest of the shape 320:568 that fits the desktop. Throws
    /// std::runtime_error when there is no display.
    static std::unique_ptr<View> create(const std::string& name, Size frameSize = {});
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    ~View();

    /// The window's size in pixels.
    Size getFrameSize() const;
    /// The area in points that is always wholly visible.
    void setDesignSize(Size size) { designSize_ = size; }
    Size getDesignSize() const { return designSize_; }
    Rect getViewport() const { return letterbox(getFrameSize(), designSize_); }
    /// Pixels to a point.
    float getScale() const;
    /// Pixels to an inch, as if the picture filled a phone: 160 points to the inch, whatever the monitor.
    float getDensity() const { return 160 * getScale(); }

    /// From the window's own coordinates, which run down and may be coarser than its pixels.
    Vec2 windowToPoints(Vec2 window) const;
    /// What has been drawn since the last `present`.
    Screenshot capture() const;
    void present();

private:
    View() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    Size designSize_{320, 568};
};

} // namespace eng
