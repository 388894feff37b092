/*
 * Builds the bar of tabs from a table and changes the scene when one is tapped. For each row, init
 * calls addNavigationItem, which files the pictures in items and the callback in clickCallbacks,
 * both keyed by the tab's screen. The highlight is moved by runBlinkAnimation, which takes any
 * screen id, or by onChangeScene, which takes a tab's id; both lead to blinkNavigationItem. That
 * method reads the screen from the parent scene and compares it with lastSceneID, which is static
 * and so carries over from one footer to the next.
 */
#include "frame/menu/Footer.h"

#include "data/tutorial/TutorialManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/Sprite.h"
#include "frame/Navigation.h"
#include "frame/Routes.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/menu/MenuScene.h"
#include "frame/widgets/GameLabel.h"
#include "frame/widgets/TouchNode.h"

using namespace eng;

namespace {

constexpr float kHeight = 56;
constexpr float kBackgroundHeight = 51;
constexpr float kTabSize = 54;
constexpr float kGachaTabWidth = 110;
constexpr float kTileHeight = 28.5f;
constexpr float kRaisedY = 4;
constexpr int kLabelFontSize = 16;
constexpr int kFriendTabZ = 10;
constexpr int kBlinkTag = 1;
// Ids are compared by their hundreds: 203 and 215 both divide to 2 and count as one area.
constexpr int kIdsPerArea = 100;
constexpr Color4 kLabelOutline{25, 105, 117, 180};

struct Tab {
    Screen screen;
    const char* picture;
    const char* label;
    float x;
    float size;
    Routes::SceneFactory Routes::*route;
};

// The tabs abut: 54 wide from -2 to 52, again to 106, then 110 for Gacha to 216, and twice 54 to
// 270 and 324. Changing one width means moving the tabs to its right.
constexpr Tab kTabs[] = {
    {Screen::Home, "home", "HOME", -2, kTabSize, &Routes::home},
    {Screen::Units, "unit", "UNITS", 52, kTabSize, &Routes::units},
    {Screen::Gacha, "gacha", "POD WARP", 106, kGachaTabWidth, &Routes::gacha},
    {Screen::Friend, "friend", "FRIENDS", 216, kTabSize, &Routes::friends},
    {Screen::Menu, "menu", "MENU", 270, kTabSize, &Routes::menu},
};

/// Where a tab's parts go inside its touch node.
struct TabLayout {
    const char* name = "";
    float tileWidth = 0;
    float tileX = 0;
    Vec2 icon{};
    Vec2 label{};
};

// For Home, a size of 54 has a half of 27, which puts the icon at (32, 15) and the label at (22,
// -2). A screen without a tab gets a tile width of 0, by which addNavigationItem leaves the tile
// out.
TabLayout layoutOf(Screen screen, float size)
{
    const float half = size / 2;
    switch (screen) {
    case Screen::Home:
        return {"footerHome", 72, 28, {half + 5, half - 12}, {half - 5, -2}};
    case Screen::Units:
        return {"footerUnits", 64.5f, 28.25f, {half + 8, half - 12}, {half - 3, -2}};
    case Screen::Gacha:
        return {"footerGacha", 56, 26, {half + 18, size / 4 - 14}, {half + 2, -2}};
    case Screen::Friend:
        return {"footerFriend", 64.5f, 30.25f, {half + 6, half - 12}, {half + 8, -2}};
    case Screen::Menu:
        return {"footerMenu", 72, 31, {half + 8, half - 12}, {half + 6, -2}};
    default:
        return {};
    }
}

/// The tab that is highlighted on a screen; Unknown for none.
Screen tabOfScreen(int screenId)
{
    // Both ends belong to a range and are compared as numbers, so renumbering Screen can move a
    // screen to another tab. Shop counts as Home, GachaResult as Gacha.
    constexpr struct {
        Screen first, last, tab;
    } kAreas[] = {
        {Screen::Home, Screen::Home, Screen::Home},
        {Screen::Quest, Screen::QuestEventSelect, Screen::Home},
        {Screen::Shop, Screen::Shop, Screen::Home},
        {Screen::GiftBox, Screen::GiftBox, Screen::Home},
        {Screen::Debug, Screen::Debug, Screen::Home},
        {Screen::Units, Screen::EnhancementConfirm, Screen::Units},
        {Screen::SelectMaterial, Screen::Collection, Screen::Units},
        {Screen::Squad, Screen::SquadSwapUnit, Screen::Units},
        {Screen::MorphMaterial, Screen::MorphResult, Screen::Units},
        {Screen::Gacha, Screen::GachaResult, Screen::Gacha},
        {Screen::Friend, Screen::FriendList, Screen::Friend},
        {Screen::Menu, Screen::Help, Screen::Menu},
    };
    for (const auto& area : kAreas) {
        if (screenId >= toTag(area.first) && screenId <= toTag(area.last))
            return area.tab;
    }
    return Screen::Unknown;
}

/// The size is only the box that the anchor refers to: the picture keeps its own, at the box's bottom left.
Sprite* spriteInBox(const std::string& file, Size box)
{
    auto* sprite = Sprite::create();
    sprite->setTexture(file);
    sprite->setContentSize(box);
    return sprite;
}

GameLabel* tabLabel(const std::string& text, int fontSize, float size)
{
    // The text is squeezed after it is set, so it may be set wider than the tab without needing a second line.
    constexpr float kSqueeze = 0.45f;
    auto* label = GameLabel::create(text, fontSize, FontType::Bold, true, {size / kSqueeze, size}, HAlign::Centre,
                                    VAlign::Bottom);
    label->setScale(kSqueeze, 0.65f);
    label->enableOutline(kLabelOutline, 1);
    // addCountBadge finds the label by this name to centre a badge on it.
    label->setName("footerLabel");
    return label;
}

} // namespace

Footer* Footer::create()
{
    return make<Footer>();
}

bool Footer::init()
{
    // Must be known before the tabs are made, as addNavigationItem decides by it which of them may
    // get a badge.
    inForcedTutorial = !tutorialManager().isForcedTutorialComplete();
    const float width = visibleSize().width;
    setContentSize({width, kHeight});
    addChild(ColorLayer::create({Colors::Black, 100}, {width, kBackgroundHeight}));

    for (const Tab& tab : kTabs) {
        addNavigationItem(tab.screen, kLabelFontSize, format("footer_icon_%s.png", tab.picture),
                          format("footer_icon_%s_active.png", tab.picture), format("footer_tile_%s.png", tab.picture),
                          tab.label, tab.x, 0, tab.size, [this, tab] { goTo(tab.screen, routes().*tab.route); });
    }
    return true;
}

void Footer::addNavigationItem(Screen screen, int fontSize, const std::string& iconFile,
                               const std::string& activeIconFile, const std::string& tileFile, const std::string& label,
                               float x, float y, float size, const Callback& onClick)
{
    const TabLayout layout = layoutOf(screen, size);
    auto* tab = TouchNode::create({screen == Screen::Gacha ? kGachaTabWidth : kTabSize, kTabSize});
    tab->setName(layout.name);
    tab->setPosition(x, y);
    tab->onTouch = onClick;

    FooterItem item;
    item.screen = screen;
    if (layout.tileWidth > 0)
        item.tile = tab->add(spriteInBox(tileFile, {layout.tileWidth, kTileHeight}), Anchor::Middle,
                             {layout.tileX, kTileHeight / 2});
    // The glow sits lower and further left than its icon: for Home the icon is at (32, 15) and the
    // glow at (27, 7).
    const Vec2 glowMargin{screen == Screen::Menu ? 1 : 5, 8};
    item.activeIcon =
        tab->add(spriteInBox(activeIconFile, {size, size}), Anchor::BottomMiddle, layout.icon - glowMargin);
    item.activeIcon->setOpacity(0);
    item.activeIcon->setVisible(false);
    item.icon = tab->add(spriteInBox(iconFile, {size, size}), Anchor::BottomMiddle, layout.icon);
    tab->add(tabLabel(label, fontSize, size), Anchor::BottomMiddle, layout.label);

    Util::log(format("ID: %d %s", toTag(screen), iconFile.c_str()), false);
    addChild(tab, screen == Screen::Friend ? kFriendTabZ : 0);
    items[screen] = item;
    clickCallbacks[screen] = onClick;

    // Comes after the label is added, since a count badge takes its place from it. During the
    // forced tutorial, only Gacha is checked for a badge.
    if (!inForcedTutorial || screen == Screen::Gacha)
        setupEventCallout(screen, tab);
}

Node* Footer::getTab(Screen screen) const
{
    const auto item = items.find(screen);
    return item == items.end() ? nullptr : item->second.icon->getParent();
}

// The pointer stays valid while other tabs are added, as a std::map does not move its entries.
// selectNavigationItem relies on this when it keeps the pointer for a delayed call.
FooterItem* Footer::findItem(Screen screen)
{
    const auto item = items.find(screen);
    return item == items.end() ? nullptr : &item->second;
}

void Footer::clickOnScreen(Screen screen)
{
    const auto click = clickCallbacks.find(screen);
    if (click != clickCallbacks.end() && click->second)
        click->second();
}

void Footer::goTo(Screen screen, const std::function<Scene*()>& createScene)
{
    auto* holder = dynamic_cast<MenuScene*>(getParent());
    // Compares the exact screen, not the area: tapping Home does nothing on Home itself but leads
    // back from the Shop, where Home is the highlighted tab too.
    if (!holder || holder->getScreenId() == screen)
        return;
    holder->fadeOutElements();
    holder->cleanUpEventListeners();
    playSound(Sfx::ButtonNavigation);
    resetSceneStack(createScene());
}

Action Footer::setupBlinkAnimation()
{
    return act::forever(act::sequence(act::fadeIn(1.2f), act::fadeOut(1.2f)));
}

Action Footer::setupScaleAnimaion()
{
    return act::sequence(act::scaleTo(0.04f, 1.1f, 1.2f), act::scaleTo(0.1f, 1));
}

// An id outside the known areas maps to Unknown, which has no tab, so nothing happens. currentTab
// is left alone here; only onChangeScene sets it.
void Footer::runBlinkAnimation(int screenId)
{
    if (FooterItem* item = findItem(tabOfScreen(screenId))) {
        Util::log(format("------------ screen_id: %d", toTag(item->screen)), false);
        blinkNavigationItem(item);
    }
}

void Footer::blinkNavigationItem(FooterItem* item)
{
    item->icon->getParent()->setPositionY(kRaisedY);

    const auto* holder = dynamic_cast<BaseScene*>(getParent());
    const int screenId = toTag(holder ? holder->getScreenId() : Screen::Unknown);
    // The icon pops only when the area has changed; within the same area just the blinking starts
    // again.
    if (lastSceneID / kIdsPerArea != screenId / kIdsPerArea)
        item->icon->runAction(setupScaleAnimaion());
    lastSceneID = screenId;

    // Ends the blink of an earlier call, so that two do not change the opacity at once. The new
    // one starts from 0, as it begins with a fade-in.
    item->activeIcon->stopActionByTag(kBlinkTag);
    item->activeIcon->setOpacity(0);
    item->activeIcon->setVisible(true);
    item->activeIcon->runAction(setupBlinkAnimation(), kBlinkTag);
}

// Grows the icon to 1, settles it at 0.9 and starts the blinking only then, 0.3 seconds after the
// call.
void Footer::selectNavigationItem(FooterItem* item)
{
    item->icon->runAction(act::sequence(act::easeIn(act::scaleTo(0.2f, 1), 0.2f), act::scaleTo(0.1f, 0.9f),
                                        act::call([this, item] { blinkNavigationItem(item); })));
}

void Footer::onChangeScene(Screen screen)
{
    FooterItem* previous = findItem(currentTab);
    FooterItem* next = findItem(screen);
    // The id is looked up as a tab, without tabOfScreen. Shop finds none here, so the tab selected
    // before blinks on and currentTab stays.
    if (!next) {
        if (previous)
            blinkNavigationItem(previous);
        return;
    }

    // The tab being left drops its glow and shrinks to 0.8 at once. Selecting the same tab again
    // also passes through here, so its icon shrinks and then grows back.
    if (previous) {
        previous->activeIcon->stopActionByTag(kBlinkTag);
        previous->activeIcon->setOpacity(0);
        previous->activeIcon->setScale(0.9f);
        previous->icon->setOpacity(255);
        previous->icon->setScale(0.8f);
        selectNavigationItem(next);
    } else {
        next->icon->setScale(0.9f);
        blinkNavigationItem(next);
    }
    currentTab = screen;
}
