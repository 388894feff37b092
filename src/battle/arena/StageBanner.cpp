/*
 * Makes a panel from a button with its touch turned off, fills it with the map's name, the stage's
 * name and element icons, and leaves the rest to one action sequence. The caller gets nothing to
 * hold: the panel waits off the left edge, slides in, stays, slides out and removes itself, 5.5
 * seconds in all.
 */
#include "battle/arena/StageBanner.h"

#include "battle/QuestLayers.h"
#include "data/quest/QuestManager.h"
#include "engine/action/Actions.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"
#include "units/widgets/UnitUtil.h"

#include <algorithm>

using namespace eng;

namespace {

constexpr Size kSize{200, 90};
constexpr Size kNamePlateSize{160, 20};
constexpr float kSlideTime = 0.25f;
constexpr int kMostElements = 3;
constexpr float kElementSpacing = 20;
/// The panel's left end stays off the screen, so its contents sit a little to the right.
constexpr Vec2 kInset{5, 0};

ButtonType lookOf(const QuestStageData& stage)
{
    const bool coop = stage.mode == QuestMode::Multi;
    const QuestEventData event = questManager().getActiveQuestEvent(stage.mapId);
    // An event with the default id means that none is active for the map. Only then does a
    // once-only stage get gold, ahead of the co-op look; during an event, co-op wins over the
    // event's type.
    if (event.eventId == QuestEventData().eventId) {
        if (stage.stageAvailable == StageAvailable::Once)
            return ButtonType::PanelGold;
        return coop ? ButtonType::PanelBlue : ButtonType::Panel;
    }
    if (coop)
        return ButtonType::PanelRedGrey;
    return event.type == EventType::XpExpedition ? ButtonType::PanelPurpleGreen : ButtonType::PanelGreenYellow;
}

void addNames(Node* banner, const QuestStageData& stage)
{
    auto* map = outlinedLabel(questManager().getQuestMapById(stage.mapId).name, 12);
    shrinkToWidth(banner->add(map, Anchor::Middle, at(0.5f, 0.8f) + Vec2(8, 0)), kNamePlateSize.width);

    const Place plate = at(0.5f, 0.55f) + kInset;
    banner->add(NineSlice::create("stats_bg.png", kNamePlateSize), Anchor::Middle, plate);
    shrinkToWidth(banner->add(plainLabel(stage.name, 10, Util::COLOR_LIGHT_BLUE), Anchor::Middle, plate),
                  0.95f * kNamePlateSize.width);
}

void addElements(Node* banner, const std::vector<Element>& elements)
{
    // Elements after the third are left out, and an empty list draws nothing.
    const int count = std::min(static_cast<int>(elements.size()), kMostElements);
    for (int i = 0; i < count; ++i) {
        // Centres the row: three icons sit at -20, 0 and 20, two at -10 and 10.
        const Vec2 offset(static_cast<float>(2 * i + 1 - count) * kElementSpacing / 2, 0);
        if (Sprite* icon = banner->add(UnitUtil::getElementSpriteById(elements[i]), Anchor::Middle,
                                       at(0.5f, 0.275f) + kInset + offset))
            icon->setScale(0.7f);
    }
}

} // namespace

void showStageBanner(Node* screen, const QuestStageData& stage)
{
    // The panel starts 20 + 200 to the left of the screen's edge. After the slide its first 20 are
    // still outside and 180 show.
    const Vec2 slide(kSize.width, 0);
    auto* banner = screen->add(textButton(lookOf(stage), "", kSize), Anchor::MiddleLeft,
                               at(0, 0.8f) - Vec2(20, 0) - slide, SceneZ::Overlay);
    banner->setEnableTouch(false);
    addNames(banner, stage);
    addElements(banner, questManager().getElementByMapId(stage.mapId));
    banner->runAction(act::sequence(act::delay(2), act::moveBy(kSlideTime, slide), act::delay(3),
                                    act::moveBy(kSlideTime, -slide), act::removeSelf()));
}
