/*
 * Shows the active maps as a carousel of planets, with an info panel and a launch button for the
 * current one. init() reads the maps and places an empty planet area, which onEnter() then fills
 * with a new carousel. Each index change replaces the panel and the button, and the button pushes
 * the stage list of that map. During the mission or enhancement tutorial, entering also starts the
 * guidance, which points at the launch button or at the units tab in the footer.
 */
#include "quest/select/QuestMapSelect.h"

#include "data/quest/QuestManager.h"
#include "data/tutorial/TutorialManager.h"
#include "engine/core/KeyValueStore.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/menu/Footer.h"
#include "frame/menu/Header.h"
#include "frame/popups/IconDialogPopup.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/SpriteCarousel.h"
#include "frame/widgets/Widgets.h"
#include "quest/QuestUtil.h"
#include "quest/select/MapViewBar.h"
#include "quest/select/QuestListSelect.h"
#include "quest/select/QuestStageSelect.h"

using namespace eng;

namespace {

constexpr int kCarouselTag = 1;
constexpr int kMapPanelZ = 2;
constexpr int kFooterPointerZ = 1800;
/// The planet area is this much higher than the planets, so that the map panel hangs below them.
constexpr float kPlanetAreaMargin = 50;
/// Long enough for the planet to slide in, after which the launch button is made.
constexpr float kLaunchGuidanceDelay = 0.25f;
constexpr float kLaunchPointerDelay = 0.1f;

} // namespace

QuestMapSelect* QuestMapSelect::create(QuestMode mode, RoomType roomType)
{
    return make<QuestMapSelect>(mode, roomType);
}

Scene* QuestMapSelect::createScene(QuestMode mode, RoomType roomType)
{
    return sceneOf(create(mode, roomType), Screen::Quest);
}

bool QuestMapSelect::init(QuestMode mode, RoomType roomType)
{
    // Read this early because the flags decide below whether the back button works. onEnter()
    // reads them again, as the step may have moved on since.
    checkTutorialStatus();
    if (!MenuScene::init())
        return false;
    mode_ = mode;
    roomType_ = roomType;
    maps_ = questManager().getActiveMaps(mode);

    addBackgroundImage("bg.png");
    addMapViewBar(this, Util::LS("LIST VIEW"), &QuestListSelect::createScene, mode, roomType);
    if (inMissionTutorial_ || inEnhancementTutorial_) {
        setActiveBackButton(false);
        // The guidance blocks the screen itself, for longer.
        blockOnFirstEnter = false;
    }
    addPlanetArea();
    KeyValueStore::instance().setString(QuestManager::QUEST_VIEW_PREFERENCE,
                                        QuestManager::QUEST_VIEW_PREFERENCE_PLANET);
    return true;
}

void QuestMapSelect::checkTutorialStatus()
{
    inMissionTutorial_ = tutorialManager().isNextStep(ForcedTutorialId::Mission);
    inEnhancementTutorial_ = tutorialManager().isNextStep(ForcedTutorialId::Enhancement);
}

void QuestMapSelect::onEnter()
{
    MenuScene::onEnter();
    checkTutorialStatus();
    buildCarousel();
    if (inMissionTutorial_)
        pointAtLaunch();
    else if (inEnhancementTutorial_)
        explainEnhancement();
}

void QuestMapSelect::refreshScene()
{
    MenuScene::refreshScene();
    // The carousel exists only after the first onEnter(). Loading the index it already has keeps
    // the player on the same planet.
    if (carousel_)
        carousel_->loadIndex(carousel_->getIndex());
}

std::vector<std::string> QuestMapSelect::getPlanetList() const
{
    std::vector<std::string> pictures;
    // The pictures keep the order of maps_, since loadPlanetInfo() uses the carousel's index to
    // look up the map. Skipping a map here would show the wrong panel for the planets after it.
    for (const QuestMapData& map : maps_)
        pictures.push_back("planet/" + map.img);
    return pictures;
}

void QuestMapSelect::addPlanetArea()
{
    // Centres the area between header and footer, or the screen edge where one is missing. A
    // header bottom at 500 and a footer top at 60 put the middle at 280.
    const float top = header ? bottomOf(header) : getContentSize().height;
    const float bottom = footer ? topOf(footer) : 0;
    add(fluidLayer.get(), Anchor::Middle, {getContentSize().width / 2, (top + bottom) / 2});
}

void QuestMapSelect::buildCarousel()
{
    // Also takes away the panel and button of the previous visit, which are children of the same
    // layer.
    fluidLayer->removeAllChildren();
    carousel_ = SpriteCarousel::create(getPlanetList());
    fluidLayer->setContentSize({getContentSize().width, heightOf(carousel_) + kPlanetAreaMargin});
    fluidLayer->add(carousel_.get(), Anchor::Middle, centred)->setTag(kCarouselTag);
    // Set before the first loadIndex(), so that a change reported by that call is not missed.
    carousel_->setOnIndexChanged([this] { loadPlanetInfo(carousel_->getIndex()); });
    // Starts on the last planet: with five pages that is index 4.
    carousel_->loadIndex(carousel_->getPageCount() - 1);
}

void QuestMapSelect::loadPlanetInfo(int index)
{
    fluidLayer->removeChild(mapPanel_);
    fluidLayer->removeChild(launchButton_);
    const QuestMapData& map = maps_.at(index);

    mapPanel_ =
        fluidLayer->add(QuestUtil::createMapMenu(map, {}, mode_, true), Anchor::BottomMiddle, at(0.5f, 0), kMapPanelZ);
    // The button sits 5 points above the panel's top edge, so the panel has to be placed first.
    launchButton_ = fluidLayer->add(textButton(ButtonType::Confirm, Util::LS("LAUNCH"), {100, 40}),
                                    Anchor::BottomMiddle, at(0.5f, 0) + Vec2(0, topOf(mapPanel_) + 5));
    // The id is copied into both handlers, because the scene is created later, when the local map
    // reference no longer exists.
    onTap(launchButton_, [this, mapId = map.mapId] {
        if (inMissionTutorial_)
            endGuidance();
        slideOutAndPush([this, mapId] { return QuestStageSelect::createScene(mapId, mode_, roomType_); });
    });
}

void QuestMapSelect::pointAtLaunch()
{
    // Input stays blocked until the guidance begins. The button is read from the member when the
    // delay ends, not captured now, because loadPlanetInfo() replaces it.
    blockEvent(true);
    guideAfter(kLaunchGuidanceDelay, [this] {
        showTouchBlocker(true, launchButton_.get(), true, true);
        pointAt(launchButton_, {}, Pointing::Up, kTapPointerZ, kLaunchPointerDelay);
    });
}

void QuestMapSelect::explainEnhancement()
{
    // Cleared as the explanation starts, without waiting for the dialog to be answered.
    KeyValueStore::instance().setBool(QuestManager::QUEST_FLAG_GO_TO_MAP_ON_RETURN, false);
    auto* dialog = IconDialogPopup::create();
    dialog->setMessage(Util::LS("Enhancement"), localized("tutorial_message_enhancement"),
                       "tutorial/tutorial_enhancement.png");
    dialog->setButtonText(Util::LS("OK"));
    dialog->setColorOfMessage(Util::LS("Enhanced"), Util::COLOR_LIGHT_BLUE);
    openPopup(dialog, [this] {
        Node* units = footer->getTab(Screen::Units);
        showTouchBlocker(true, units, true, true);
        // The pointer stands 7 points above the middle of the tab's top edge: a tab of 64 by 50
        // gives (32, 57).
        pointAt(units, {widthOf(units) / 2, heightOf(units) + 7}, Pointing::Down, kFooterPointerZ);
    });
}
