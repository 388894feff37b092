/*
 * Forwards playback calls to the shared movie and skips them when there is none.
 */
#include "frame/NodeLWF.h"

void NodeLWF::play(const std::string& label) const
{
    if (movie)
        movie->play(label);
}

void NodeLWF::loop(const std::string& label, const std::string& endEvent) const
{
    // A raw pointer avoids a reference cycle; with a null movie, `on` drops the handler uncalled.
    on(endEvent, [player = movie.get(), label] { player->play(label); });
    play(label);
}

void NodeLWF::stop() const
{
    if (movie)
        movie->stop();
}

int NodeLWF::on(const std::string& event, std::function<void()> handler) const
{
    return movie ? movie->addEventHandler(event, std::move(handler)) : 0;
}
