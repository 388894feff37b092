// Reads a video file through FFmpeg: its pictures in order, and its whole sound track at once.
#pragma once

#include "engine/core/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class VideoDecoder {
public:
    /// Null when the file holds no video that can be decoded.
    static std::unique_ptr<VideoDecoder> open(const std::string& path);
    ~VideoDecoder();

    int width() const;
    int height() const;
    /// Decodes up to the picture that shows at a time, which may lie before the last one asked for. False once the
    /// video has ended.
    bool advanceTo(double seconds);
    /// The current picture, if it has changed since the last call; otherwise null.
    const Color4* takePicture();
    /// Interleaved stereo at the mixer's rate, from a time to the end.
    std::vector<std::int16_t> soundFrom(double seconds) const;

private:
    class Stream;

    explicit VideoDecoder(std::string path);

    std::string path_;
    std::unique_ptr<Stream> video_;
    std::vector<Color4> picture_;
    double shownFrom_ = 0;
    double shownUntil_ = 0;
    bool pictureChanged_ = false;
};

} // namespace eng
