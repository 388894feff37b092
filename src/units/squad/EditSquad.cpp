/*
 * Shows the squads in a carousel, with buttons in the sub-header that put the shown squad in use
 * or clear it. The carousel's index is also the order of the squad, and the buttons are refreshed
 * from it whenever it changes. Both actions go through a manager, and the screen is updated only
 * when the answer reports success. The tutorial flags are read again on each entry and decide what
 * is blocked and where the pointer goes.
 */
#include "units/squad/EditSquad.h"

#include "data/tutorial/TutorialManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "engine/core/Text.h"
#include "engine/input/Listener.h"
#include "engine/scene/NineSlice.h"
#include "frame/Util.h"
#include "frame/menu/Footer.h"
#include "frame/popups/Dialog.h"
#include "frame/popups/LessonPopup.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"
#include "units/squad/SquadCarousel.h"
#include "units/squad/SquadLayer.h"
#include "units/widgets/UnitSprite.h"

using namespace eng;

namespace {

constexpr Size kButtonSize{90, 38};
constexpr int kPageCounterTag = 10;
constexpr int kClearDialogZ = 10000;
constexpr float kEntryBlockSeconds = 0.5f;
// Slots count from 0, so this is the second one.
constexpr int kTutorialSlot = 1;
constexpr int kSlotPointerZ = 8600;
constexpr int kHomePointerZ = 1800;

void addPageCounter(Node* button, int index)
{
    // The squashed backing would squash its label too, so the label gets the inverse scale. The
    // backing ends up 27 by 12.6, with its text undistorted.
    constexpr Vec2 scale{0.3f, 0.9f};
    Node* backing =
        button->add(NineSlice::create("stat_backing.png", Size(90, 14)), Anchor::Middle, at(0.5f, 0) + Vec2(0, 4), 1);
    backing->setTag(kPageCounterTag);
    backing->setScale(scale.x, scale.y);
    backing->add(plainLabel(format("%d/%d", index + 1, Squad::kMaxSquads), 12), Anchor::Middle, centred)
        ->setScale(1 / scale.x, 1 / scale.y);
}

} // namespace

EditSquad* EditSquad::create()
{
    return make<EditSquad>();
}

Scene* EditSquad::createScene()
{
    return sceneOf(create(), Screen::Squad);
}

bool EditSquad::init()
{
    if (!MenuScene::init())
        return false;
    // Read here as well as on entry, because the block below already depends on it.
    checkTutorialStatus();
    if (inSquadTutorial_) {
        blockOnFirstEnter = false;
        blockEvent(true, true);
    }
    addBackgroundImage("bg.png");
    addSubHeader("", true, false);

    // The layer fills the space between sub-header and footer, set 15 lower: edges at 500 and 100
    // give a height of 400 and a middle of 285.
    const float top = bottomOf(subHeader), bottom = topOf(footer);
    fluidLayer->setContentSize({getContentSize().width - 30, top - bottom});
    add(fluidLayer.get(), Anchor::Middle, at(0.5f, 0) + Vec2(0, (top + bottom) / 2 - 15));

    // The order matters: both refreshes read the carousel, and the second also needs the clear
    // button.
    addCarousel();
    addClearButton();
    watchCarousel();
    refreshSetButton();
    refreshClearButton();
    return true;
}

void EditSquad::addCarousel()
{
    carousel_ = fluidLayer->add(SquadCarousel::create(), Anchor::TopMiddle, at(0.5f, 1) + Vec2(0, 8));
    const auto [width, height] = carousel_->getContentSize();
    carousel_->addDots({width / 2, height - 304});
    // Loaded before watchCarousel sets the callbacks, since these would use a clear button that
    // does not exist yet. That is why init makes the first refresh itself.
    carousel_->loadIndex(userManager().getUserData().squadInUse);
    carousel_->getLeftArrow()->setAnchorPoint(Anchor::BottomLeft);
    carousel_->getRightArrow()->setAnchorPoint(Anchor::BottomRight);
    for (Button* arrow : {carousel_->getLeftArrow(), carousel_->getRightArrow()})
        arrow->setPositionY(height - 270);
}

void EditSquad::addClearButton()
{
    // The button sits in the sub-header but is placed by the width of fluidLayer, which must have
    // its size by now: 290 puts the button at 255.
    clearButton_ = subHeader->add(textButton(ButtonType::Cancel, Util::LS("CLEAR"), kButtonSize), Anchor::Middle,
                                  at(0, 0.5f) + Vec2(widthOf(fluidLayer) - 35, 0), 1);
    clearButton_->setName("clearButton");
    onTap(clearButton_, [this] { askToClear(); });
}

void EditSquad::watchCarousel()
{
    // The two callbacks are a pair: what the start of a transition switches off, the change of
    // index switches on again. A step added to one needs its counterpart in the other.
    carousel_->setOnCarouselTransitionStart([this] {
        blockEvent(true, true);
        carousel_->getListener()->setEnabled(false);
    });
    carousel_->setOnIndexChanged([this] {
        refreshSetButton();
        refreshClearButton();
        blockEvent(false, true);
        carousel_->getListener()->setEnabled(true);
    });
}

void EditSquad::onEnter()
{
    // The tutorial may have moved on since init or the last visit.
    checkTutorialStatus();
    MenuScene::onEnter();
    if (!inSquadTutorial_)
        blockEventFor(kEntryBlockSeconds);
    // True on the first entry only, when the page from init is still fresh. Later entries may come
    // from a screen that changed the squad, so the page is loaded again.
    if (std::exchange(showTipOnEntry_, false))
        carousel_->getCurrentPage()->showTip();
    else
        reloadPage();

    if (inSquadTutorial_)
        activateTutorialSquad();
    else if (inMissionTutorial_)
        activateTutorialEnteringMission();
}

void EditSquad::refreshScene()
{
    carousel_->getListener()->setEnabled(false);
    MenuScene::refreshScene();
    // In the tutorial the page has to stay, because a new one would lack the handlers that
    // activateTutorialSquad put on its slot.
    if (!inSquadTutorial_)
        reloadPage();
}

void EditSquad::reloadPage()
{
    carousel_->loadIndex(carousel_->getIndex());
}

void EditSquad::refreshSetButton()
{
    const int index = carousel_->getIndex();
    const bool inUse = index == userManager().getUserData().squadInUse;
    // Each refresh puts a new button in place of the old one, so name, handler and page counter
    // have to be set again.
    subHeader->removeChild(useButton_);
    useButton_ = subHeader->add(textButton(ButtonType::Confirm, Util::LS(inUse ? "IN USE" : "USE SQUAD"), kButtonSize),
                                Anchor::Middle, at(0, 0.5f) + Vec2(widthOf(fluidLayer) / 2, 0), 1);
    useButton_->setName("useButton");
    onTap(useButton_, [this] { useSquad(); });
    addPageCounter(useButton_, index);
    // The squad in use merely stops taking touches. Any other can be chosen only if its page
    // reports that the slots are full.
    if (inUse)
        useButton_->setEnableTouch(false);
    else
        useButton_->setActive(carousel_->getCurrentPage()->isSlotFull());
}

void EditSquad::refreshClearButton()
{
    const int index = carousel_->getIndex();
    // The first squad can't be cleared, whatever it holds; the others can unless they are empty.
    clearButton_->setActive(index != 0 && !unitManager().getIsSquadEmpty(index));
}

void EditSquad::useSquad()
{
    showLoading(true);
    const auto onAnswer = [this](const ManagerRequest::Status& status) {
        showLoading(false);
        if (!status.ok())
            return showPopup(Util::LS("Error"), status.message);
        refreshSetButton();
    };
    // The answer comes later, when the screen may be gone, so whileAlive wraps the handler that
    // uses it.
    userManager().postSquadOrderInUse(carousel_->getIndex(), whileAlive(this, onAnswer));
}

void EditSquad::askToClear()
{
    Button* cancel = textButton(ButtonType::Normal, Util::LS("CANCEL"));
    onTap(cancel, [this] {
        showBacking(false);
        clearDialog_->close();
    });
    Button* confirm = textButton(ButtonType::Cancel, Util::LS("CLEAR"));
    // The order is taken when the dialog is built, so the squad that gets cleared is the one the
    // player was asked about.
    onTap(confirm, [this, order = carousel_->getIndex()] {
        clearSquad(order);
        clearDialog_->close();
    });

    removeChild(clearDialog_);
    clearDialog_ = Dialog::create();
    clearDialog_->setButtons({cancel, confirm});
    clearDialog_->setMessage(Util::LS("CLEAR SQUAD"), Util::LS("CLEAR_SQUAD_TEXT"));
    clearDialog_->setDialogSize(Dialog::kMessageSize);
    showBacking(true);
    addChild(clearDialog_, kClearDialogZ);
    clearDialog_->open();
}

void EditSquad::clearSquad(int order)
{
    showLoading(true);
    const auto onAnswer = [this, order](const ManagerRequest::Status& status) {
        showLoading(false);
        if (!status.ok())
            return showPopup(Util::LS("Error"), status.message);
        carousel_->loadIndex(order);
        refreshClearButton();
    };
    // The request wants the squad's id, while this screen knows squads by their order.
    unitManager().deleteSquad(unitManager().getSquadByOrder(order).id, whileAlive(this, onAnswer));
}

void EditSquad::checkTutorialStatus()
{
    inSquadTutorial_ = tutorialManager().isNextStep(ForcedTutorialId::Squad);
    inMissionTutorial_ = tutorialManager().isNextStep(ForcedTutorialId::Mission);
}

void EditSquad::activateTutorialSquad()
{
    // Swiping, the tip and the long press are all taken away, which leaves the tap on the slot as
    // the way on.
    carousel_->getListener()->setEnabled(false);
    carousel_->removeBubble();

    UnitSprite* icon = carousel_->getCurrentPage()->getSlot(kTutorialSlot);
    icon->setOnLongPressed({});
    // The slot's own handler is fetched before the new one replaces it, and still runs once the
    // guidance has ended.
    icon->setOnTouch([this, choose = icon->getOnTouch()] {
        endGuidance();
        choose();
    });
    showTouchBlocker(true, icon);
    pointAt(icon, {widthOf(icon) / 2, 5 - icon->getContentSize().height}, Pointing::Up, kSlotPointerZ);
}

void EditSquad::activateTutorialEnteringMission()
{
    showLessonPopup(this, "Missions", "tutorial_message_mission", "tutorial/tutorial_missions.png", [this] {
        Node* home = footer->getTab(Screen::Home);
        // Without the tab nothing is blocked, since the player would have nothing left to tap.
        if (!home)
            return;
        showTouchBlocker(true, home);
        const Vec2 above = home->getContentSize().at(0.5f, 1) + Vec2(0, 8);
        // Taking off the anchor makes the point relative to it: a tab of 60 by 50 anchored in its
        // middle turns (30, 58) into (0, 33).
        pointAt(home, above - home->getAnchorPointInPoints(), Pointing::Down, kHomePointerZ);
    });
}
