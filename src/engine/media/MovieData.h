// What a ".lwf" file holds, shared by every movie that plays it. Frames count from 1; lengths are pixels, y down.
#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

struct MovieData {
    /// A value over time: keys in frame order, joined by straight lines.
    struct Track {
        struct Key {
            float frame;
            float value;
        };
        std::vector<Key> keys;

        float at(float frame) const;
    };

    struct Layer {
        std::size_t texture = 0;
        bool additive = false;
        /// Fractions of the texture, from its top left.
        Vec2 anchor;
        int first = 1;
        int last = 1;
        Track x, y, scaleX, scaleY, rotation, opacity;
    };

    struct Label {
        std::string name;
        int first = 1;
        int last = 1;
        bool loops = false;
    };

    struct Event {
        std::string name;
        int frame = 1;
    };

    /// Null, and reported as missing, when the file is absent or damaged.
    static std::shared_ptr<const MovieData> load(const std::string& file);
    static void clearCache();

    const Label* findLabel(const std::string& name) const;
    /// The label that holds the frame, or the nearest one.
    const Label& labelAt(int frame) const;

    Size size;
    float frameRate = 0;
    /// Relative to the movie's own folder.
    std::vector<std::string> textures;
    /// Never empty, and in frame order, as the events are.
    std::vector<Label> labels;
    std::vector<Event> events;
    /// Back to front.
    std::vector<Layer> layers;
};

} // namespace eng
