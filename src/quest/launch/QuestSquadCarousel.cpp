/*
 * Supplies the squad carousel with quest pages, handing the stage, ally and mode that it keeps to
 * each page it creates. It also adds a lock on turning.
 */
#include "quest/launch/QuestSquadCarousel.h"

#include "engine/core/Text.h"
#include "engine/input/Listener.h"
#include "frame/Util.h"
#include "quest/launch/QuestSquadLayer.h"

using namespace eng;

QuestSquadCarousel* QuestSquadCarousel::create(int stageId, const QuestAllyData& ally, QuestMode mode)
{
    return make<QuestSquadCarousel>(stageId, ally, mode);
}

bool QuestSquadCarousel::init(int stageId, const QuestAllyData& ally, QuestMode mode)
{
    // Set before the base `init`, so that a page created from there on finds them.
    stageId_ = stageId;
    ally_ = ally;
    mode_ = mode;
    if (!SquadCarousel::init())
        return false;
    Util::log(format("----------- quest_squad_carousel_mode: mode: %d", static_cast<int>(mode_)), false);
    // Beside the icons rather than the summed stats.
    for (Button* arrow : {getLeftArrow(), getRightArrow()})
        arrow->setPositionY(getContentSize().height / 2 + 45);
    return true;
}

Node* QuestSquadCarousel::createCurrentNode(int index)
{
    return QuestSquadLayer::createWithOrder(index, ally_, stageId_, mode_);
}

// Two barriers are needed: the disabled listener takes no swipes, and `canTurn` refuses whatever
// asks it before turning.
void QuestSquadCarousel::setLocked(bool locked)
{
    locked_ = locked;
    getListener()->setEnabled(!locked);
}

bool QuestSquadCarousel::canTurn(bool forward) const
{
    return !locked_ && SquadCarousel::canTurn(forward);
}
