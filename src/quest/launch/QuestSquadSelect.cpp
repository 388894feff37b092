/*
 * Lets the player page through the squads and keeps the mission button in step with the one shown.
 * A page change saves the squad in use and updates the button, which launches with a full squad
 * and otherwise explains what is needed. A launch animation waits behind the other elements as
 * their backdrop. Fading out clears the screen for it; fading back returns the bars and particles,
 * builds a fresh animation and ends the launching state, during which refreshes are ignored.
 */
#include "quest/launch/QuestSquadSelect.h"

#include "data/quest/QuestManager.h"
#include "data/tutorial/TutorialManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/media/ParticleSystem.h"
#include "frame/Util.h"
#include "frame/menu/Footer.h"
#include "frame/menu/Header.h"
#include "frame/popups/Popup.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"
#include "quest/EnergyCheck.h"
#include "quest/QuestUtil.h"
#include "quest/launch/QuestLaunchAnimation.h"
#include "quest/launch/QuestSquadCarousel.h"

using namespace eng;

namespace {

constexpr int kLaunchAnimationZ = -3;
constexpr int kStageHeaderZ = 10;
constexpr int kMissionButtonZ = 20;
constexpr int kPointerZ = 900;
constexpr int kBarSlideTag = 1;
constexpr int kDimmedOpacity = 144;
constexpr float kEntryBlockTime = 0.5f;
constexpr float kPointerDelay = 0.1f;

/// Slides the header or the footer to a height. It fades as a whole, so that its translucent parts stay as they are.
void slideBar(Node* bar, float y, int opacity)
{
    std::vector<Node*> parts{bar};
    Util::getDescendantNode(bar, parts);
    for (Node* part : parts)
        part->setCascadeOpacity(true);
    // Fading back can begin while the slide out still runs. Without this stop, two actions would
    // move and fade the same bar at once.
    bar->stopActionByTag(kBarSlideTag);
    bar->runAction(act::spawn(act::moveTo(MenuScene::kSlideTime, {bar->getPositionX(), y}),
                              act::fadeTo(MenuScene::kSlideTime, opacity)),
                   kBarSlideTag);
}

} // namespace

QuestSquadSelect* QuestSquadSelect::create(int stageId, const QuestAllyData& ally)
{
    return make<QuestSquadSelect>(stageId, ally);
}

Scene* QuestSquadSelect::createScene(int stageId, const QuestAllyData& ally)
{
    return sceneOf(create(stageId, ally), Screen::QuestSquadSelect);
}

QuestSquadSelect::QuestSquadSelect(int stageId, QuestAllyData ally) : stageId_(stageId), ally_(std::move(ally))
{
    // Every entry blocks the screen, and for longer.
    blockOnFirstEnter = false;
}

// The order matters: the carousel comes before the mission button, whose position is taken from
// the carousel's lower edge and whose state depends on the squad shown. The first tutorial check
// finds no carousel yet, so `addCarousel` applies the lock itself.
bool QuestSquadSelect::init()
{
    if (!MenuScene::init())
        return false;
    checkTutorialStatus();

    addSubHeader("");
    subHeader->add(getStageHeader(stageId_), Anchor::TopRight, at(0.98f, 0.8f));
    subHeader->setZOrder(kStageHeaderZ);
    Util::log(format("------------ footer height: %f", heightOf(footer)), false);

    const float width = getContentSize().width;
    // The layer fills the space between the bars: with the sub-header's bottom at 400 and the
    // footer's top at 50, it is 350 high.
    fluidLayer->setContentSize({width - 30, bottomOf(subHeader) - topOf(footer)});
    add(fluidLayer.get(), Anchor::TopMiddle, {width / 2, bottomOf(subHeader)});
    addCarousel();
    missionButton_ = fluidLayer->add(createMissionButton(), Anchor::Middle,
                                     at(0.5f, 0) + Vec2(0, carousel_->getMinY() / 2), kMissionButtonZ);
    energyPopup_ = addEnergyPopup(this);
    updateMissionButton();
    setupLaunchAnimation();
    return true;
}

void QuestSquadSelect::checkTutorialStatus()
{
    inMissionTutorial_ = tutorialManager().isNextStep(ForcedTutorialId::Mission);
    // The tutorial's squad is the one that it was built to launch, whatever becomes of its guidance.
    if (carousel_)
        carousel_->setLocked(inMissionTutorial_);
}

Node* QuestSquadSelect::getStageHeader(int stageId)
{
    Node* panel = QuestUtil::createStageMenu(questManager().getQuestStageById(stageId), {});
    panel->setScale(0.8f);
    return panel;
}

void QuestSquadSelect::addCarousel()
{
    carousel_ = fluidLayer->add(QuestSquadCarousel::create(stageId_, ally_, QuestMode::Solo), Anchor::TopMiddle,
                                at(0.5f, 0.95f));
    carousel_->addDots(carousel_->getContentSize().at(0.5f, -0.1f));
    carousel_->setLocked(inMissionTutorial_);
    carousel_->loadIndex(userManager().getUserData().squadInUse);
    // Connected after the first load, so that showing the saved squad cannot post it back or
    // update the mission button, which does not exist yet.
    carousel_->setOnIndexChanged([this] {
        updateUserSquadInUse();
        updateMissionButton();
    });
}

// A stage whose map belongs to an unlocked event costs nothing here. Otherwise its own cost
// stands, also when the map has no event, which shows as an event id not above 0.
int QuestSquadSelect::getCost() const
{
    const QuestStageData stage = questManager().getQuestStageById(stageId_);
    const QuestEventData event = questManager().getQuestEvent(stage.mapId);
    return event.eventId > 0 && questManager().isEventUnlocked(event.type) ? 0 : stage.cost;
}

Button* QuestSquadSelect::createMissionButton()
{
    Button* button = QuestUtil::createMissionButton(getCost());
    button->setCascadeOpacity(true);
    // Kept so that `updateMissionButton` can swap what a tap does without building the button
    // again.
    missionTouch_ = Util::addTouch(button, getMissionLaunchFunc());
    confirmParticles_ = button->add(ParticleSystem::create("squad_confirm.plist"), Anchor::Middle, centred, -1);
    confirmParticles_->setScale(0.8f, 0.6f);
    return button;
}

// An incomplete squad does not disable the button: it is dimmed to 144 of 255, about 56%, and a
// tap then opens the explanation instead of launching. The debug button, where one was created,
// follows the same state.
void QuestSquadSelect::updateMissionButton()
{
    const bool ready = isSquadFull();
    const Callback explain = [this] { showPopup("Not enough units", kFullSquadRequired); };
    const int opacity = ready ? 255 : kDimmedOpacity;
    missionTouch_->onTouch = ready ? getMissionLaunchFunc() : explain;
    missionButton_->setOpacity(opacity);
    confirmParticles_->setVisible(ready);
    if (debugButton_) {
        debugButton_->setOnTouch(ready ? getDebugMissionLaunchFunc() : explain);
        debugButton_->setOpacity(opacity);
    }
}

// Saves the shown squad's index, except in the tutorial. The answer may arrive after the screen
// has gone, hence the `whileAlive` around a callback that uses `this`.
void QuestSquadSelect::updateUserSquadInUse()
{
    if (inMissionTutorial_)
        return;
    const auto onAnswer = [this](const ManagerRequest::Status& status) {
        // A launch has its units already, and a popup would hand the faded screen back to the player's taps.
        if (!status.ok() && !launching_)
            showPopup(Util::LS("Error"), status.message);
    };
    userManager().postSquadOrderInUse(carousel_->getIndex(), whileAlive(this, onAnswer));
}

// Empty slots, with ids of 0 or less, are left out, so the result's size tells how many units
// would really go. An ally without a unit is left out too.
std::vector<UserUnit> QuestSquadSelect::getMissionSquad() const
{
    std::vector<UserUnit> units;
    const Squad squad = unitManager().getSquadByOrder(carousel_->getIndex());
    for (const int userUnitId : squad.userUnitIds) {
        if (userUnitId > 0)
            units.push_back(unitManager().getUserUnitById(userUnitId));
    }
    if (ally_.unit.unitId > 0)
        units.push_back(ally_.unit);
    return units;
}

// More units than slots means that each slot is filled and the ally is there. If a squad had three
// slots, three units and an ally would pass with 4 > 3, while two units and an ally, or three
// units alone, would not.
bool QuestSquadSelect::isSquadFull() const
{
    return getMissionSquad().size() > Squad::kSlotCount;
}

// Replaces the animation rather than rewinding it, since playing leaves the ship hidden and the
// planet enlarged and black. The size is set before `setupAnimation`, which places its parts
// within it.
void QuestSquadSelect::setupLaunchAnimation()
{
    removeChild(launchAnimation_);
    launchAnimation_ = QuestLaunchAnimation::create(stageId_, QuestMode::Solo);
    launchAnimation_->setContentSize(getContentSize());
    launchAnimation_->setupAnimation();
    addChild(launchAnimation_, kLaunchAnimationZ);
}

void QuestSquadSelect::onEnter()
{
    checkTutorialStatus();
    // Read before the base `onEnter`, which may change `entered`. On a later entry the page is
    // loaded again, as the squad may have been edited on another screen.
    const bool firstEntry = !entered;
    MenuScene::onEnter();
    if (!firstEntry)
        reloadCurrentSquad();
    // Fading in undoes the button's dimming.
    after(kSlideTime, [this] { updateMissionButton(); });

    blockEventFor(kEntryBlockTime);
    if (inMissionTutorial_) {
        showTouchBlocker(true, missionButton_.get());
        pointAt(missionButton_, {-widthOf(missionButton_) / 2, -heightOf(missionButton_)}, Pointing::Up, kPointerZ,
                kPointerDelay);
    }
}

void QuestSquadSelect::refreshScene()
{
    if (launching_)
        return;
    MenuScene::refreshScene();
    reloadCurrentSquad();
}

void QuestSquadSelect::reloadCurrentSquad()
{
    carousel_->loadIndex(carousel_->getIndex());
}

// Both bars leave by their own height: on a screen 480 high, a header 50 high moves from its
// resting 480 to 530, and a footer 40 high from 0 to -40.
void QuestSquadSelect::fadeOutElements()
{
    MenuScene::fadeOutElements();
    runFadeOutAction(confirmParticles_, {-getContentSize().width / 2, 0}, kSlideTime);
    slideBar(header, getContentSize().height + heightOf(header), 0);
    slideBar(footer, -heightOf(footer), 0);
}

// Undoes `fadeOutElements`. The bars are first put at their outer positions, so that the slide
// back starts there even if the slide out was cut short.
void QuestSquadSelect::fadeBackElements()
{
    MenuScene::fadeBackElements();
    const auto [width, height] = getContentSize();
    const Vec2 buttonCentre = missionButton_->getContentSize().centre();
    runFadeInAction(confirmParticles_, {-width / 2, buttonCentre.y}, {width / 2 + buttonCentre.x, 0}, kSlideTime);
    header->setPositionY(height + heightOf(header));
    slideBar(header, height, 255);
    footer->setPositionY(-heightOf(footer));
    slideBar(footer, 0, 255);
    setupLaunchAnimation();

    // A launch that failed half way may have been paid for.
    launching_ = false;
    // The base version is called by name, because the override would load the squad's page again
    // as well.
    MenuScene::refreshScene();
}
