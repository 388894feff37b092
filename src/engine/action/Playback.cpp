#include "engine/action/Playback.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

#include <vector>

namespace eng {

namespace {

std::vector<std::shared_ptr<Playback>>& playbacks()
{
    static auto* instance = new std::vector<std::shared_ptr<Playback>>;
    return *instance;
}

} // namespace

std::shared_ptr<Playback> Playback::start(Node& node, const Action& action, int tag)
{
    return playbacks().emplace_back(std::make_shared<Playback>(node, action, tag));
}

Playback::Playback(Node& node, const Action& action, int tag)
    : node_(node), step_(action.instantiate()), duration_(action.duration()), tag_(tag)
{
}

void Playback::advance(float dt)
{
    const Ref<Node> held = &node_;
    elapsed_ += dt;
    const bool last = elapsed_ + kTimeTolerance >= duration_;
    step_->advance(*this, last ? duration_ : elapsed_);
    over_ = over_ || last;
}

void Playback::advanceAll(float dt)
{
    // Actions started by a callback wait for the next frame.
    const auto current = playbacks();
    for (const auto& playback : current)
        if (!playback->over_ && !playback->node_.isPaused())
            playback->advance(dt);
    std::erase_if(playbacks(), [](const auto& playback) { return playback->over_; });
    // Their callbacks may hold nodes, which should not wait for the owner's next action to be let go.
    for (const auto& playback : current)
        if (playback->over_)
            playback->step_.reset();
}

} // namespace eng
