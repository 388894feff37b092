/*
 * Sets up the parts that frame a screen, works out where they go, and reacts to entry, to a return
 * to the foreground and to the back key. Positions are measured from the parts already present, so
 * the order is header and footer in init, then the ticker, then the sub-header. The content layer
 * is created without a parent, and the sizing here skips it until the screen adds it. A flag set
 * on the first entry makes later ones use the returning slide.
 */
#include "frame/menu/MenuScene.h"

#include "data/DataManager.h"
#include "data/tutorial/TutorialManager.h"
#include "engine/input/Listener.h"
#include "engine/scene/Sprite.h"
#include "frame/AppEvents.h"
#include "frame/Util.h"
#include "frame/menu/Footer.h"
#include "frame/menu/Header.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/IconButton.h"
#include "frame/widgets/Telop.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

namespace {

/// The room above and below the sub-header.
constexpr float kBarGap = 10;
constexpr float kTelopHeight = 20;
constexpr int kSubHeaderItemZ = 100;
constexpr Color4 kTitleGlow{29, 197, 226, 255};
constexpr float kForegroundRefreshDelay = 0.5f;
constexpr float kForegroundUpdateCheckDelay = 0.6f;

float heightOrZero(const Node* node)
{
    return node ? node->getContentSize().height : 0;
}

} // namespace

MenuScene* MenuScene::create()
{
    return make<MenuScene>();
}

Scene* MenuScene::createScene()
{
    return sceneOf(create(), Screen::Unknown);
}

MenuScene::~MenuScene()
{
    // Overrides in derived classes are out of reach during destruction, so this removes the
    // listener through this class's own version.
    MenuScene::cleanUpEventListeners();
}

bool MenuScene::init()
{
    if (!BaseScene::init())
        return false;

    // This virtual call comes before fluidLayer exists, so an override cannot use that layer.
    addHeaderFooter();
    fluidLayer = FluidLayer::create();
    fluidLayer->setIgnoresAnchorForPosition(false);

    listenTo(kEventComeToForeground, [this] {
        Util::log("detected entering foregrond in Menu scene. Refresh info.");
        // The update check waits a tenth of a second longer, so the refresh goes first.
        after(kForegroundRefreshDelay, [this] { refreshScene(); });
        after(kForegroundUpdateCheckDelay, [] { dataManager().checkUpdates(false); });
    });
    return true;
}

void MenuScene::addHeaderFooter()
{
    if (needHeader())
        header = add(Header::create(), Anchor::TopMiddle, at(0.5f, 1), kHeaderFooterZ);
    if (needFooter()) {
        footer = Footer::create();
        addChild(footer, kHeaderFooterZ);
    }
}

void MenuScene::onEnter()
{
    BaseScene::onEnter();
    if (entered) {
        fadeBackElements();
    } else {
        // A popup or a loading screen that comes up meanwhile holds the block, and the back key, for its own time.
        if (blockOnFirstEnter)
            blockEventFor(kSlideTime);
        entered = true;
        fadeInElements();
    }

    // Entry refreshes the header even while enableHeaderRefresh(false) holds back refreshScene.
    if (header)
        header->refreshData();
    if (footer)
        runFooterAnimation();
}

void MenuScene::refreshScene()
{
    if (header && headerRefreshEnabled)
        header->refreshData();
}

void MenuScene::runFooterAnimation()
{
    if (footer)
        footer->runBlinkAnimation(toTag(getScreenId()));
}

void MenuScene::showFailure(const ManagerRequest::Status& status, Callback onOk)
{
    showLoading(false, false, true);
    showServerError(status.message, std::move(onOk));
}

void MenuScene::cleanUpScene()
{
    fadeOutElements();
    cleanUpEventListeners();
}

void MenuScene::cleanUpEventListeners()
{
    if (extraListener)
        extraListener->remove();
    // Cleared so that a second call, such as the destructor's after cleanUpScene, finds nothing to
    // remove.
    extraListener = nullptr;
}

void MenuScene::addBackgroundImage(const std::string& file)
{
    add(Sprite::create(file), Anchor::BottomMiddle, at(0.5f, 0));
}

void MenuScene::addTelop(const std::string& text)
{
    const auto [width, height] = getContentSize();
    telop = add(Telop::create(text, width, kTelopHeight, Colors::Black), Anchor::TopLeft,
                {0, header ? bottomOf(header) : height}, kTelopZ);
}

float MenuScene::headerHeight() const
{
    return heightOrZero(header);
}

float MenuScene::telopHeight() const
{
    return heightOrZero(telop);
}

float MenuScene::subHeaderHeight() const
{
    return heightOrZero(subHeader);
}

float MenuScene::footerHeight() const
{
    return heightOrZero(footer);
}

// In a height of 480, a header of 60 and a ticker of 20 give 480 - 70 - 30 = 380. A missing part
// takes no gap either.
float MenuScene::getSubHeaderY() const
{
    float y = getContentSize().height;
    if (header)
        y -= header->getContentSize().height + kBarGap;
    if (telop)
        y -= telop->getContentSize().height + kBarGap;
    return y;
}

void MenuScene::addSubHeader()
{
    // slideIn keeps this y but sets an x of its own.
    subHeader = add(FluidLayer::create(), Anchor::TopMiddle, {getContentSize().width / 2 - kBarGap, getSubHeaderY()},
                    kSubHeaderZ);
}

void MenuScene::addSubHeader(const std::string& title, bool withBackButton, bool withBacking)
{
    const auto [width, height] = getContentSize();
    addSubHeader();
    if (GameLabel* label = createTitleLabel(title)) {
        label->setName("title");
        subHeader->addChild(label, kSubHeaderItemZ);
    }
    subHeader->setContentSize({width - 2 * kBarGap, kSubHeaderHeight});
    swallowTouches(subHeader);

    // The bar has its size by now, which createBackButton needs to put the button at half the
    // height, 19.
    if (IconButton* button = withBackButton ? createBackButton() : nullptr) {
        // setActiveBackButton finds the button by this name, also when an override made it.
        button->setName("backButton");
        subHeader->addChild(button, kSubHeaderItemZ);
    }
    // In a height of 480, with a header of 60 and a footer of 50, this is 480 - 60 - 38 - 20 - 50
    // = 312.
    if (shownFluidLayer())
        fluidLayer->setContentSize({width, height - headerHeight() - kSubHeaderHeight - 2 * kBarGap - footerHeight()});
    if (withBacking)
        subHeader->add(Sprite::create("sub_header_backing.png"), Anchor::BottomMiddle, at(0.5f, 0) - Vec2(0, 15), -1);
}

GameLabel* MenuScene::createTitleLabel(const std::string& title)
{
    auto* label = outlinedLabel(title, 15, Colors::White, 2);
    label->enableGlow(kTitleGlow);
    label->setAnchorPoint(Anchor::Middle);
    if (subHeader)
        label->setPosition(subHeader->getContentSize().centre());
    return label;
}

// An override that does not call this leaves backButton_ unset, and the back key then has only
// onHarwWareBackButtonPressed to run.
IconButton* MenuScene::createBackButton()
{
    auto* button = IconButton::create(IconButtonType::Back);
    button->setContentSize({button->getContentSize().width, kSubHeaderHeight});
    button->setAnchorPoint(Anchor::MiddleLeft);
    button->setPosition(0, subHeaderHeight() / 2);
    button->setName("backButton");
    button->setOnTouch([this] { slideBackAndPop(); });
    backButton_ = button;
    listenToBackKey();
    return button;
}

IconButton* MenuScene::getBackButton() const
{
    return backButton_;
}

void MenuScene::setActiveBackButton(bool active)
{
    if (auto* button = subHeader ? subHeader->getChildByName<IconButton>("backButton") : nullptr)
        button->setActive(active);
}

void MenuScene::listenToBackKey()
{
    // Both createBackButton and the screen may call this; one listener keeps a press from being
    // handled twice.
    if (backKeyListener_)
        return;
    // Keys are ignored while blockHardWareBackkey is set, and the back key also until the forced
    // tutorial is complete.
    backKeyListener_ = listenToKeys([this](Key key) {
        if (blockHardWareBackkey)
            Util::log("[MenuScene] blockHardWareBackkey = true, ignore it.");
        else if (key == Key::Back && tutorialManager().isForcedTutorialComplete())
            onBackKey();
    });
}

void MenuScene::onBackKey()
{
    // The screen's own action wins over the button. It runs from a copy, as it may replace the
    // member while it runs.
    if (const Callback action = onHarwWareBackButtonPressed) {
        Util::log("[MenuScene] onHarwWareBackButtonPressed is not null, let's run it!");
        action();
    } else if (backButton_ && backButton_->isTouchEnabled()) {
        // The key follows the button: switching off the button's touch switches off the key too.
        Util::log("[MenuScene] Hardware back button tap detected");
        if (const auto tap = backButton_->getOntouch())
            tap();
    }
}

// fluidLayer exists even on screens that do not use it, so its parent tells whether it is shown.
FluidLayer* MenuScene::shownFluidLayer() const
{
    return fluidLayer && fluidLayer->getParent() ? fluidLayer.get() : nullptr;
}
