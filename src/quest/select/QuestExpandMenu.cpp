/*
 * Builds one unfolding list cell for a map and its stages. init() looks up the event of the map,
 * and an event id above zero switches the info panel to the event style with a callout on top. The
 * callout picks its text and countdown from the day of the event and the time left of a bought
 * unlock. Stage taps go out through the handler given at creation, and only while the cell is
 * open.
 */
#include "quest/select/QuestExpandMenu.h"

#include "data/quest/QuestManager.h"
#include "frame/Util.h"
#include "frame/widgets/Button.h"
#include "frame/widgets/EventCallout.h"
#include "quest/QuestUtil.h"

#include <algorithm>

using namespace eng;

namespace {

constexpr float kCalloutOverlap = 8;
constexpr float kStageGap = 10;
constexpr float kStageScale = 0.95f;

/// -1 unless the type is bought open, so that it never outweighs the -1 of an event without an end.
int secondsLeftUnlocked(EventType type)
{
    // With a period of 3600 seconds and 600 gone since the unlock, 3000 are left.
    const QuestManager& quests = questManager();
    return quests.isEventUnlocked(type) ? quests.getQuestUnlockedPeriod() - quests.getLapseTimeSinceLastUnlocked(type)
                                        : -1;
}

} // namespace

QuestExpandMenu* QuestExpandMenu::create(const QuestMapData& map, QuestMode mode, StageHandler onStageTap)
{
    return make<QuestExpandMenu>(map, mode, std::move(onStageTap));
}

bool QuestExpandMenu::init(const QuestMapData& map, QuestMode mode, StageHandler onStageTap)
{
    map_ = map;
    onStageTap_ = std::move(onStageTap);
    event_ = questManager().getActiveQuestEvent(map.mapId);
    mode_ = mode;
    // Comes last, so that any override the base calls already finds the map, event and mode.
    return ExpandMenu::init();
}

void QuestExpandMenu::setupButton()
{
    // A solo map gets the base setup on both screens, a co-op map only on the co-op one.
    if (map_.mode == QuestMode::Solo || mode_ == QuestMode::Multi)
        ExpandMenu::setupButton();
}

float QuestExpandMenu::getSubContainerTopMargin() const
{
    return infoPanel_ ? infoPanel_->getContentSize().height * (isEvent() ? 0.6f : 0.5f) : 0;
}

Node* QuestExpandMenu::createInfoPanel()
{
    // The panel only looks like a button: the cell takes the tap.
    const TapHandler ignore = [] {};
    Node* panel = isEvent() ? QuestUtil::createEventMapMenu(map_, ignore, mode_)
                            : QuestUtil::createMapMenu(map_, ignore, mode_, false);
    Node* callout = isEvent() ? createCallout() : nullptr;
    // The callout hangs from the top of the holder and covers 8 points of the panel. A panel of 80
    // and a callout of 30 make a holder of 102.
    auto* holder = Node::create(panel->getContentSize() + Size(0, callout ? heightOf(callout) - kCalloutOverlap : 0));
    holder->add(panel, Anchor::BottomMiddle, at(0.5f, 0));
    holder->add(callout, Anchor::TopMiddle, at(0.5f, 1));
    return holder;
}

Node* QuestExpandMenu::createCallout() const
{
    const int untilExpiry = QuestManager::getExpireCountDown(event_);
    const int unlocked = secondsLeftUnlocked(event_.type);
    if (map_.mode == QuestMode::Multi)
        return EventCallout::create(Util::LS("Co-Op Only"), std::max(untilExpiry, unlocked));
    if (event_.dayOfWeek == DayOfWeek::Everyday)
        return EventCallout::create("", std::max(untilExpiry, unlocked));

    // A bought unlock wins on any other day, and also on the event's own day if it lasts longer:
    // 3000 seconds unlocked against 600 until expiry shows UNLOCKED with 3000.
    const bool heldToday = event_.dayOfWeek == QuestManager::getDayOfWeek(Util::getCurrentWeekDay());
    if (!heldToday || unlocked > untilExpiry)
        return EventCallout::create(Util::LS("UNLOCKED"), unlocked);
    return EventCallout::create(QuestManager::getDayOfWeekStr(event_.dayOfWeek) + " " + Util::LS("Only"), untilExpiry);
}

Node* QuestExpandMenu::createSubPanel()
{
    // Panels of an earlier build must not stay behind, or toggling touch would still reach them.
    stagePanels_.clear();
    auto* list = Node::create({getContentSize().width, 0});
    float y = kStageGap;
    for (const QuestStageData& stage : map_.stages) {
        // The stage is captured by copy, since the loop variable is gone when the tap comes.
        Node* panel = QuestUtil::createStageMenu(stage, [this, stage] {
            if (isOpen() && onStageTap_)
                onStageTap_(stage);
        });
        list->add(panel, Anchor::BottomMiddle, at(0.5f, 0) + Vec2(0, y))->setScale(kStageScale);
        stagePanels_.emplace_back(panel);
        // The next stands clear of this one's top edge as it is drawn, scaled down.
        y = topOf(panel) + kStageGap;
    }
    // The height is known only after the loop, and includes a gap above the last panel.
    list->setContentSize({getContentSize().width, y});
    return list;
}

void QuestExpandMenu::toggleSubPanelTouchEnabled(bool enable)
{
    for (Node* panel : stagePanels_) {
        if (auto* button = dynamic_cast<Button*>(panel))
            button->setEnableTouch(enable);
    }
}
