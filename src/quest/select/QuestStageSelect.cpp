/*
 * Lists the active stages of one map, and below them the weekly events that share its elements
 * once the map is cleared. Both kinds share one row index, with events at the low numbers and
 * stages after them. An event row unfolds into its own stages, while a stage row is tapped
 * directly. Both end in chooseStage(), which closes the tutorial guidance if it is running and
 * hands the stage to the base for its checks.
 */
#include "quest/select/QuestStageSelect.h"

#include "data/quest/QuestManager.h"
#include "data/tutorial/TutorialManager.h"
#include "engine/core/Text.h"
#include "engine/scene/Sprite.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/GameLabel.h"
#include "quest/QuestUtil.h"
#include "quest/select/QuestExpandMenu.h"
#include "units/widgets/UnitUtil.h"

using namespace eng;

namespace {

constexpr float kElementSize = 18.4f;
constexpr float kPointerDelay = 0.1f;

} // namespace

QuestStageSelect* QuestStageSelect::create(int mapId, QuestMode mode, RoomType roomType)
{
    return make<QuestStageSelect>(mapId, mode, roomType);
}

Scene* QuestStageSelect::createScene(int mapId, QuestMode mode, RoomType roomType)
{
    return sceneOf(create(mapId, mode, roomType), Screen::QuestStageSelect);
}

bool QuestStageSelect::init(int mapId, QuestMode mode, RoomType roomType)
{
    if (!QuestListScene::init(mode, roomType))
        return false;
    mapId_ = mapId;
    const QuestMapData map = questManager().getQuestMapById(mapId);
    addSubHeader("");
    addTitle(map);
    if (!map.stages.empty())
        QuestUtil::addStageBackground(this, map.stages.front());
    QuestUtil::addLaunchSpaceShipBackground(this);
    stages_ = questManager().getActiveStages(mapId, mode);
    setupActiveEvents();
    return true;
}

void QuestStageSelect::addTitle(const QuestMapData& map)
{
    const Node* icon = subHeader->add(createElementIcon(map.mapId), Anchor::TopMiddle, at(0.35f, 0.8f));
    auto* title = subHeader->add(createTitleLabel(map.name), Anchor::Middle, at(0.55f, 0.5f));
    // The title grows evenly from its centre, so its limit is twice the distance to the icon's
    // right edge. A centre at 176 and an icon edge at 121 allow 110 points.
    shrinkToWidth(title, 2 * (title->getPositionX() - rightOf(icon)));
}

Node* QuestStageSelect::createElementIcon(int mapId)
{
    const auto elements = questManager().getElementByMapId(mapId);
    Util::log(format("--- element size : %zu", elements.size()), false);
    // Two or more elements take a double width, 36.8 points, and one or none takes 18.4.
    auto* node = Node::create({elements.size() > 1 ? 2 * kElementSize : kElementSize, kElementSize});
    const auto addIcon = [&](std::size_t index, Vec2 anchor, Place place) {
        // A sprite that could not be made is left out, and the rest keep their places.
        if (Sprite* icon = node->add(UnitUtil::getElementSpriteById(elements[index]), anchor, place))
            icon->setScale(0.8f);
    };
    if (elements.size() == 1) {
        addIcon(0, Anchor::Middle, centred);
    } else if (elements.size() == 2) {
        addIcon(0, Anchor::MiddleLeft, at(0, 0.5f));
        addIcon(1, Anchor::MiddleLeft, centred);
    } else if (elements.size() > 2) {
        // Two icons go side by side at the top and the third below, between them. Elements after
        // the third are not drawn.
        addIcon(0, {0, 0.6f}, at(0, 1));
        addIcon(1, {0, 0.6f}, at(0.5f, 1));
        addIcon(2, Anchor::Middle, at(0.5f, 0));
    }
    return node;
}

void QuestStageSelect::setupActiveEvents()
{
    // Needs mapId_ and mode_ to be set already. For a map not yet cleared the vector stays empty,
    // and the rows are the stages alone.
    if (QuestUtil::isMapCleared(mapId_, mode_))
        eventMaps_ = questManager().getActiveElementalWeeklyEvents(mode_, questManager().getElementByMapId(mapId_));
    Util::log(format("---------- active Event count: %lu", eventMaps_.size()), false);
}

void QuestStageSelect::checkTutorialStatus()
{
    inMissionTutorial_ = tutorialManager().isNextStep(ForcedTutorialId::Mission);
}

void QuestStageSelect::onEnter()
{
    Util::log("QuestStageSelect::onEnter()");
    checkTutorialStatus();
    QuestListScene::onEnter();
    SoundManager::getInstance()->preloadSound(SoundGroup::MissionLaunch);
    // Without rows there is nothing to point at, and rows.front() would be undefined.
    if (inMissionTutorial_ && !rows.empty())
        pointAtFirstRow();
}

void QuestStageSelect::pointAtFirstRow()
{
    Util::log("[QuestStageSelectScene] Entering mission tutorial detected.");
    blockEvent(true);
    guideAfter(kPointerDelay, [this] {
        // The row is still sliding in, towards the middle of the screen.
        Node* row = rows.front();
        // The offset cancels the row's present position: on a screen 320 wide, a row still at x
        // 400 gets 160 - 400 = -240, so the pointer is aimed at the middle of the screen.
        pointAt(row, {getContentSize().width / 2 - row->getWorldPosition().x, 0}, Pointing::Up, kTapPointerZ, 0);
    });
    // The blocker waits for the slide to end, so that it is laid around the row where it comes to
    // rest.
    guideAfter(kSlideTime, [this] { showTouchBlocker(true, rows.front().get()); });
}

Node* QuestStageSelect::cellForIndex(int index)
{
    // With two events, row 1 gives -1 and shows event 1, while row 2 gives 0 and shows the first
    // stage. numberOfRows() has to count both vectors for this to hold.
    const int stageIndex = index - static_cast<int>(eventMaps_.size());
    if (stageIndex < 0) {
        const auto onStageTap = [this](const QuestStageData& stage) { chooseStage(stage, true); };
        return createRow(createMapCell(index, eventMaps_.at(index), onStageTap), kEventRowMargin);
    }
    Util::log(format("------------ current index: %d", stageIndex), false);
    const QuestStageData& stage = stages_.at(stageIndex);
    return createRow(QuestUtil::createStageMenu(stage, [this, stage] { chooseStage(stage, false); }), kRowMargin);
}

void QuestStageSelect::chooseStage(const QuestStageData& stage, bool isEvent)
{
    // The guidance goes first, so that its blocker does not lie over whatever the stage selection
    // opens.
    if (inMissionTutorial_)
        endGuidance();
    selectStage(stage, isEvent);
}
