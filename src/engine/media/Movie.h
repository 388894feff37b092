// A node that plays a keyframe movie (a ".lwf" file; docs/content.md has the format). A movie is idle until played,
// holds at the end of a label unless that loops, and advances even while hidden.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

struct MovieData;
class Texture;

class Movie : public Node {
public:
    /// Null, and reported as missing, when the file cannot be read.
    static Movie* create(const std::string& file);
    bool init(const std::string& file);
    /// Movies that exist keep their data.
    static void unloadCache();
    static void preload(const std::string& file);

    /// In the movie's pixels, which run down from its root.
    Size getMovieSize() const;
    std::vector<std::string> getTextureNames() const;
    void moveRoot(Vec2 pixels);

    /// A label that the movie lacks is reported as missing.
    void play(const std::string& label);
    void playFrom(int frame);
    void stopAt(const std::string& label);
    void stopAt(int frame);
    /// No later event fires, even in the same frame.
    void stop();
    bool isPlaying() const;

    /// Returns an id above 0. A handler may restart the movie, change the handlers or remove the node.
    int addEventHandler(const std::string& event, std::function<void()> handler);
    void removeEventHandler(int id);
    void clearEventHandlers(const std::string& event);

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Handler {
        std::string event;
        std::function<void()> callback;
    };

    bool seek(const std::string& label);
    void seek(int frame);
    /// False when a handler has stopped or moved the movie.
    bool fireEventsUpTo(float frame);
    void fire(const std::string& event);
    void loadTextures();

    std::string file_;
    std::shared_ptr<const MovieData> data_;
    std::vector<Ref<Texture>> textures_;
    std::map<int, Handler> handlers_;
    int lastHandlerId_ = 0;
    Vec2 root_;
    float frame_ = 1;
    std::size_t nextEvent_ = 0;
    /// Counts the stops and jumps, so that a step notices one made by a handler.
    unsigned interruptions_ = 0;
    bool playing_ = false;
};

} // namespace eng
