/*
 * Plays a keyframe movie on a node. The movie's data is read-only and may be shared, while the
 * playhead, the next event and the handlers belong to each node. `seek` places the playhead,
 * `update` moves it and fires the events it passes, and `draw` samples each layer's tracks where
 * it stands. Handlers run in the middle of `update` and may stop or move the movie, so `stop` and
 * `seek` raise a counter that tells the running step to give up.
 */
#include "engine/media/Movie.h"

#include "engine/core/Log.h"
#include "engine/media/AssetName.h"
#include "engine/media/MovieData.h"
#include "engine/media/PreloadList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace eng {

Movie* Movie::create(const std::string& file)
{
    return make<Movie>(file);
}

bool Movie::init(const std::string& file)
{
    file_ = file;
    data_ = MovieData::load(file);
    return data_ != nullptr;
}

void Movie::unloadCache()
{
    MovieData::clearCache();
}

void Movie::preload(const std::string& file)
{
    PreloadList{.movies = {file}}.load();
}

Size Movie::getMovieSize() const
{
    return data_->size;
}

std::vector<std::string> Movie::getTextureNames() const
{
    return data_->textures;
}

void Movie::moveRoot(Vec2 pixels)
{
    root_ += pixels;
}

// An unknown label changes nothing: a playing movie plays on, and an idle one stays idle.
// `stopAt`, in contrast, stops the movie where it is.
void Movie::play(const std::string& label)
{
    if (seek(label))
        playing_ = true;
}

void Movie::playFrom(int frame)
{
    seek(frame);
    playing_ = true;
}

void Movie::stopAt(const std::string& label)
{
    seek(label);
    stop();
}

void Movie::stopAt(int frame)
{
    seek(frame);
    stop();
}

void Movie::stop()
{
    playing_ = false;
    ++interruptions_;
}

bool Movie::isPlaying() const
{
    return playing_;
}

bool Movie::seek(const std::string& label)
{
    const MovieData::Label* found = data_->findLabel(label);
    if (found)
        seek(found->first);
    else
        MissingAssets::report(file_ + ": " + label);
    return found != nullptr;
}

// Lands inside a label. With labels 1 to 10 and 20 to 30, frame 15 becomes 20 and frame 40 becomes
// 30.
void Movie::seek(int frame)
{
    const MovieData::Label& label = data_->labelAt(frame);
    frame = std::clamp(frame, label.first, label.last);
    frame_ = static_cast<float>(frame);
    // The first event at or after the frame, so events on the landing frame itself fire in the
    // next step.
    const auto next = std::ranges::lower_bound(data_->events, frame, {}, &MovieData::Event::frame);
    nextEvent_ = static_cast<std::size_t>(next - data_->events.begin());
    ++interruptions_;
}

// Ids count up and are not reused, so handlers run in the order they were added, and `fire` cannot
// mistake a new handler for a removed one.
int Movie::addEventHandler(const std::string& event, std::function<void()> handler)
{
    handlers_[++lastHandlerId_] = {event, std::move(handler)};
    return lastHandlerId_;
}

void Movie::removeEventHandler(int id)
{
    handlers_.erase(id);
}

void Movie::clearEventHandlers(const std::string& event)
{
    std::erase_if(handlers_, [&](const auto& entry) { return entry.second.event == event; });
}

void Movie::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void Movie::update(float dt)
{
    if (!playing_)
        return;
    // A handler may remove this node, which must live until the step is over.
    const Ref<Movie> keptForHandlers = this;
    const MovieData::Label& label = data_->labelAt(static_cast<int>(frame_));
    const auto last = static_cast<float>(label.last);

    float target = frame_ + dt * data_->frameRate;
    // Each lap fires its remaining events and then wraps the last frame onto the first. In a loop
    // from 1 to 11, a step that would reach 13 fires up to 11, jumps to 1 and goes on to 3. The
    // loop ends because a playable label has `first` below `last`.
    while (label.loops && target >= last) {
        // After an interruption the handler's frame and playing state stand, so the rest of the
        // step must not overwrite them.
        if (!fireEventsUpTo(last))
            return;
        target -= last - static_cast<float>(label.first);
        seek(label.first);
    }
    target = std::min(target, last);
    if (!fireEventsUpTo(target))
        return;
    frame_ = target;
    // A label that does not loop holds on its last frame and goes idle there.
    playing_ = target < last;
}

bool Movie::fireEventsUpTo(float frame)
{
    const unsigned interruptionsBefore = interruptions_;
    while (nextEvent_ < data_->events.size() && static_cast<float>(data_->events[nextEvent_].frame) <= frame) {
        // The index moves on before the event fires, so the event does not repeat and a handler's
        // own `seek` is not overwritten. The playhead is put on the event's frame, which is where
        // a handler that stops the movie leaves it.
        const MovieData::Event& event = data_->events[nextEvent_++];
        frame_ = static_cast<float>(event.frame);
        fire(event.name);
        if (interruptions_ != interruptionsBefore)
            return false;
    }
    return true;
}

void Movie::fire(const std::string& event)
{
    // Handlers added during this event wait for the next; those removed during it are not called.
    const std::map<int, Handler> present = handlers_;
    for (const auto& [id, handler] : present) {
        if (handler.event == event && handler.callback && handlers_.contains(id))
            handler.callback();
    }
}

// Called on each draw, but goes on from the textures it already has. A null texture keeps its
// slot, so the layers' indexes still match.
void Movie::loadTextures()
{
    for (std::size_t i = textures_.size(); i < data_->textures.size(); ++i)
        textures_.emplace_back(TextureCache::load(besideFile(file_, data_->textures[i])));
}

void Movie::draw(Renderer& renderer, const Transform& toWorld)
{
    loadTextures();
    const Color4 tint = getDisplayedColor();
    for (const MovieData::Layer& layer : data_->layers) {
        Texture* texture = textures_[layer.texture];
        // Both end frames are included.
        if (!texture || frame_ < static_cast<float>(layer.first) || frame_ > static_cast<float>(layer.last))
            continue;
        const auto alpha = static_cast<std::uint8_t>(tint.a * std::clamp(layer.opacity.at(frame_), 0.f, 1.f));
        if (alpha == 0)
            continue;

        // The movie's y runs down and the node's up.
        const Vec2 position{root_.x + layer.x.at(frame_), -(root_.y + layer.y.at(frame_))};
        const Vec2 scale{layer.scaleX.at(frame_), layer.scaleY.at(frame_)};
        const Size size = texture->pixelSize();
        // The anchor is a fraction of the texture counted from its top left. For 100 by 40 pixels,
        // an anchor of (0.5, 1) puts the quad's origin at (-50, 0), so the picture stands on its
        // position; (0, 0) gives (0, -40), and it hangs below.
        renderer.drawQuad({texture, layer.additive ? kAdditiveBlend : Blend{}},
                          toWorld * Transform::compose(position, layer.rotation.at(frame_), scale),
                          {-size.at(layer.anchor.x, 1 - layer.anchor.y), size}, Renderer::kWholeTexture,
                          Color4(tint.rgb(), alpha).premultiplied());
    }
}

} // namespace eng
