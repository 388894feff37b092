#pragma once

#include "engine/media/Movie.h"

#include <functional>
#include <string>

/// A movie and the holder node that shows it, from `Util::getNodeLWF`. Copies share both. The holder has the movie's
/// size in pixels, a scale of 0.5 and its anchor in the middle. Where the file is missing, `movie` is null and the
/// functions below do nothing.
struct NodeLWF {
    eng::Ref<eng::Node> node;
    eng::Ref<eng::Movie> movie;

    void play(const std::string& label = "main") const;
    /// Plays a label, and again at each `endEvent`.
    void loop(const std::string& label = "main", const std::string& endEvent = "main_done") const;
    void stop() const;
    /// Returns the handler's id. The movie owns the handler: one that captures this record would keep it for ever.
    int on(const std::string& event, std::function<void()> handler) const;
};
