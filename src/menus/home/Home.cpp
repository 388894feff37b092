/*
 * Builds the hub screen once, in init(), from the telop and the footer inwards. The telop and the
 * footer bound a fluid layer, and the background picture in it becomes content_, the parent of the
 * mission buttons, the squad window, the ships and the icon buttons. Most positions are fractions
 * of that picture, so the parts keep their places on it. The setup steps depend on one another:
 * later ones measure nodes that earlier ones made. The members kept here, such as the squad window
 * and the gift and goal buttons, are filled or refreshed in onEnter(), so they must exist before
 * the first entry.
 */
#include "menus/home/Home.h"

#include "coop/QuestMultiplayer.h"
#include "data/news/NewsManager.h"
#include "data/quest/QuestManager.h"
#include "data/user/UserManager.h"
#include "engine/core/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/menu/Footer.h"
#include "frame/menu/MenuUtil.h"
#include "frame/widgets/Arrangement.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Telop.h"
#include "frame/widgets/Widgets.h"
#include "menus/home/NewsPopup.h"
#include "menus/social/gifts/GiftBox.h"
#include "menus/social/goals/Goal.h"
#include "quest/QuestUtil.h"
#include "units/squad/EditSquad.h"
#include "units/widgets/InventoryMaxPopup.h"
#include "units/widgets/UnitUtil.h"

using namespace eng;

namespace {

constexpr Size kMissionButtonSize{135, 36.5f};
constexpr float kIconButtonGap = 10;

struct FleetShip {
    float scale;
    Place place;
    float hoverDelay;
    float hoverDistance;
};

constexpr FleetShip kFleet[] = {
    {0.7f, at(0.7f, 0.79f), 0.4f, -5},
    {1.0f, at(0.8f, 0.83f), 0.2f, 5},
    {0.8f, at(0.9f, 0.79f), 0.8f, 5},
    {0.75f, at(0.8f, 0.75f), 0.6f, -5},
};

// The text is left empty because setupMissionButtons() adds the label as a child, which it can
// mirror apart from the button.
Button* missionButton()
{
    return textButton(ButtonType::TransparentBlue, "", kMissionButtonSize);
}

} // namespace

Scene* Home::createScene()
{
    return sceneOf(create(), Screen::Home);
}

Home* Home::create()
{
    return make<Home>();
}

bool Home::init()
{
    if (!MenuScene::init())
        return false;
    // Comes first because both the blocking below and the choice in setupScene() read
    // inMissionTutorial_.
    checkTutorialStatus();
    // The guidance blocks the screen itself, for longer.
    blockOnFirstEnter = !inMissionTutorial_;
    addBackgroundImage("bg.png");
    // Must run before setupContent(), which measures the telop that is added here.
    setupNews();
    setupContent();
    setupScene();
    setupInviteBanner();
    SoundManager::getInstance()->playBgm(Bgm::Menu);
    return true;
}

void Home::setupNews()
{
    std::string ticker;
    for (const std::string& line : newsManager().getTickers())
        ticker += "  " + line;
    addTelop(ticker);

    // This one popup is reused each time the news is opened. Its close handler lifts the backing
    // that openNews() puts up.
    newsPopup_ = NewsPopup::create();
    newsPopup_->setOnClose([this] { showBacking(false); });
    addChild(newsPopup_, kPopupZ);
}

void Home::setupContent()
{
    const float top = bottomOf(telop);
    const float bottom = topOf(footer);
    // The layer fills the strip between telop and footer and is centred on it: with top at 500 and
    // bottom at 60, it is 440 high with its middle at 280.
    fluidLayer->setContentSize({getContentSize().width, top - bottom});
    add(fluidLayer.get(), Anchor::Middle, at(0.5f, 0) + Vec2(0, (top + bottom) / 2));
    content_ = fluidLayer->add(pictureNode("bg_home.png"), Anchor::TopMiddle, at(0.5f, 1));
}

void Home::setupScene()
{
    content_->add(plainLabel("HOME", 14, Util::COLOR_LIGHT_LIGHT_BLUE), {0.42f, 1}, at(0.5f, 1) - Vec2(0, 9));
    setupMissionButtons();
    setupSquadWindow();
    setupSingleShip();
    setupMultiShip();
    setupButton();
    if (!inMissionTutorial_)
        setupTap();
}

void Home::setupMissionButtons()
{
    soloButton_ = content_->add(missionButton(), Anchor::Middle, at(0.25f, 0.61f));
    soloButton_->setName("singlePlayer");
    soloButton_->add(shadowLabel(Util::LS("SINGLE PLAYER"), 14), Anchor::Middle, centred);
    // This badge is decided only when the hub is built; onEnter() does not refresh it, unlike the
    // badges for gifts and goals.
    if (!questManager().getActiveEvents(QuestMode::Solo).empty())
        soloButton_->add(MenuUtil::createCalloutBadge("!"), {0.55f, 0.55f}, at(1, 1));
    onTap(soloButton_, [this] { startSoloMissions(); });

    // The two buttons face each other, so this one is mirrored and its label mirrored back.
    Button* coop = content_->add(missionButton(), Anchor::Middle, at(0.75f, 0.61f));
    coop->setScaleX(-1);
    coop->add(shadowLabel(Util::LS("COOPERATIVE"), 14), {0.53f, 0.5f}, centred)->setScaleX(-1);
    onTap(coop, [] { director().pushScene(QuestMultiplayer::createScene(RoomType::Public)); });
}

void Home::startSoloMissions()
{
    // Takes down the guidance that activateTutorialEnteringMission() may have put up, before
    // either the popup or the quest map appears. When openIfFull() returns true, the map is not
    // pushed.
    endGuidance();
    if (!InventoryMaxPopup::create()->openIfFull(this))
        director().pushScene(QuestUtil::getQuestMapScene(QuestMode::Solo, RoomType::Public));
}

void Home::setupSquadWindow()
{
    // Starts with no unit icons: refreshSquadUnitIcon() adds them on entry. setupButton() reads
    // this window's x position, so the window has to be made first.
    squadWindow_ = content_->add(UnitUtil::createWindow({240, 70}), Anchor::TopMiddle, at(0.5f, 0.56f));
    squadButton_ = squadWindow_->add(textButton(ButtonType::Normal, Util::LS("SQUAD"), {60, 0}), Anchor::MiddleRight,
                                     at(1, 0.5f) - Vec2(10, 0));
    squadButton_->setName("squadButton");
    onTap(squadButton_, [this] {
        // Keeps a second tap from pushing the same screen twice while the first is on its way.
        // onEnter() makes the button active again.
        squadButton_->setActive(false);
        director().pushScene(EditSquad::createScene());
    });
}

void Home::setupSingleShip()
{
    Sprite* ship = content_->add(Sprite::create("space_ship_back.png"), Anchor::Middle, at(0.25f, 0.72f));
    ship->setScale(0.9f);
    QuestUtil::playHoverAnimation(ship, 10);
    Util::addTouch(ship, {});
}

void Home::setupMultiShip()
{
    for (const FleetShip& member : kFleet) {
        Sprite* ship = content_->add(Sprite::create("space_ship_front.png"), Anchor::Middle, member.place);
        ship->setScale(member.scale);
        // The capture copies the ship's values out of the table. The different delays keep the
        // ships from moving in step.
        ship->after(member.hoverDelay, [=] { QuestUtil::playHoverAnimation(ship, member.hoverDistance); });
    }
}

void Home::setupButton()
{
    // NEWS is placed first, in line with the squad window, and the others are measured from its
    // edges. If it is 90 wide and centred at 160, it spans 115 to 205, so GIFTS begins at 215 and
    // GOALS ends at 105.
    Button* news = addIconButton("newsButton", "icon_news.png", Util::LS("NEWS"), Anchor::BottomMiddle,
                                 squadWindow_->getPositionX());
    onTap(news, [this] { openNews(); });

    giftsButton_ = addIconButton("giftsButton", "icon_gift_box.png", Util::LS("GIFTS"), Anchor::BottomLeft,
                                 rightOf(news) + kIconButtonGap);
    onTap(giftsButton_, [this] {
        giftsButton_->setActive(false);
        director().pushScene(GiftBox::createScene());
    });

    goalsButton_ = addIconButton("goalsButton", "icon_achievement.png", Util::LS("GOALS"), Anchor::BottomRight,
                                 leftOf(news) - kIconButtonGap);
    onTap(goalsButton_, [] { director().pushScene(Goal::createScene(false, Goal::GoalFilter::All)); });
}

Button* Home::addIconButton(const std::string& name, const std::string& icon, const std::string& text, Vec2 anchor,
                            float x)
{
    constexpr Vec2 kItemAnchor{0.5f, 0.4f};
    // The x is counted from the left edge of content_, and the anchor decides which part of the
    // button stands on it.
    Button* button = content_->add(textButton(ButtonType::Normal, "", {90, 0}), anchor, at(0, 0.33f) + Vec2(x, 0));
    button->setName(name);
    button->add(Sprite::create(icon), kItemAnchor, at(0.25f, 0.5f))->setScale(0.8f);
    shrinkToWidth(button->add(outlinedLabel(text, 14), kItemAnchor, at(0.65f, 0.5f)), 50);
    return button;
}

void Home::setupTap()
{
    KeyValueStore& store = KeyValueStore::instance();
    // The flag is cleared straight after it is read, so the pointer shows for one build of the hub
    // until something sets the flag again. During the mission tutorial setupTap() is not called,
    // which leaves the flag for a later build.
    if (store.getBool(UserManager::TUTORIAL_HOME_TAP_MISSION))
        content_->add(getStationary(), Anchor::Middle, at(0.25f, 0.58f))->setName("tapNode");
    store.setBool(UserManager::TUTORIAL_HOME_TAP_MISSION, false);
}
