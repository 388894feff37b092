/*
 * Counts a scene's turn lock up once and down once, remembering which scene holds it.
 */
#include "battle/nodes/HeldLock.h"

#include "battle/Quest.h"

void HeldLock::take(Quest* scene)
{
    if (heldOn_ || !scene)
        return;
    heldOn_ = scene;
    scene->incTurnLock(name_);
}

void HeldLock::release()
{
    if (heldOn_)
        heldOn_->decTurnLock(name_);
    heldOn_ = nullptr;
}
