#include "engine/core/Object.h"

#include <utility>
#include <vector>

namespace eng {

namespace {

std::vector<Ref<Object>>& frameHolds()
{
    // Never destroyed: nodes must not be torn down after the engine's other singletons at exit.
    static auto* holds = new std::vector<Ref<Object>>;
    return *holds;
}

// Keeps the count far from zero while destructors run, so that a handle made inside one cannot free the object again.
constexpr int kBeingDestroyed = 1 << 20;

} // namespace

Object::~Object()
{
    if (alive_)
        *alive_ = false;
}

void Object::keepForFrame()
{
    if (references_ < kBeingDestroyed)
        frameHolds().emplace_back(this);
}

void Object::releaseFrameHolds()
{
    // Freeing an object may put others on hold.
    while (!frameHolds().empty())
        std::exchange(frameHolds(), {});
}

void Object::release()
{
    if (--references_ > 0)
        return;
    references_ = kBeingDestroyed;
    if (alive_)
        *alive_ = false;
    delete this;
}

const std::shared_ptr<bool>& Object::aliveFlag()
{
    if (!alive_)
        alive_ = std::make_shared<bool>(references_ < kBeingDestroyed);
    return alive_;
}

} // namespace eng
