/*
 * Shows short movies and particles, and clears the movies and flares away by delayed actions. A
 * one-off movie is added, given its end handler and then played; that handler passes it on to be
 * hidden at once and removed later. If there is no movie to raise the event, a timer on the node
 * stands in, so the chain still completes.
 */
#include "battle/nodes/Flourishes.h"

#include "engine/action/Actions.h"
#include "frame/Util.h"

using namespace eng;

NodeLWF playMovieOnce(const std::string& file, Node* parent, Place place, int z, std::function<void()> onDone)
{
    const NodeLWF shown = Util::getNodeLWF(file);
    if (!parent)
        return shown;
    // Without a parent the movie is returned unplayed, and `onDone` is never called.
    parent->add(shown.node.get(), Anchor::Middle, place, z);
    const auto finish = [holder = shown.node.get(), movie = shown.movie.get(), onDone = std::move(onDone)] {
        retireMovie(holder, movie);
        if (onDone)
            onDone();
    };
    onMovieEvent(shown, "main_done", finish);
    shown.play();
    return shown;
}

void onMovieEvent(const NodeLWF& shown, const std::string& event, std::function<void()> handler)
{
    if (shown.movie)
        shown.on(event, std::move(handler));
    else
        shown.node->after(0, std::move(handler));
}

void retireMovie(Node* holder, Movie* movie, std::function<void()> onRemoved)
{
    if (movie)
        movie->stop();
    holder->setVisible(false);
    // The call can come from inside the movie's own event, so the holder has to outlive it.
    holder->after(1, [holder, onRemoved = std::move(onRemoved)] {
        holder->removeFromParent();
        if (onRemoved)
            onRemoved();
    });
}

ParticleSystem* addParticles(const std::string& file, Node* parent, Place place, int z, int tag)
{
    auto* particles = parent->add(ParticleSystem::create(file), Anchor::Middle, place, z);
    if (particles)
        particles->setTag(tag);
    return particles;
}

void showFlare(Node* parent, Place place, int z, float delay)
{
    if (auto* flare = addParticles("flare.plist", parent, place, z)) {
        flare->setScale(0.666f);
        // 720 degrees in one second makes the two turns.
        flare->runAction(act::sequence(act::delay(delay), act::rotateBy(1, 720), act::removeSelf()));
    }
}

void removeAfter(Node* node, float seconds)
{
    if (node)
        node->runAction(act::sequence(act::delay(seconds), act::removeSelf()));
}
