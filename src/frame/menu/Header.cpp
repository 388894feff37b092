/*
 * Shows the player's name, level, experience, balances and stamina, and leads to the shop. init
 * creates the parts, and refreshData fills them from the user manager, on entering and again when
 * the stamina countdown reaches zero. A refresh ends in setStamina, which sets the next countdown
 * while stamina is below its maximum, so the two keep each other going. A tap on the shop area
 * first requests the store's products, and the answer decides how the shop is reached.
 */
#include "frame/menu/Header.h"

#include "data/purchase/PurchaseManager.h"
#include "data/shop/ShopManager.h"
#include "data/user/UserManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "frame/Routes.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/menu/MenuScene.h"
#include "frame/menu/MenuUtil.h"
#include "frame/widgets/Bar.h"
#include "frame/widgets/CountDownTimer.h"
#include "frame/widgets/Widgets.h"

#include <algorithm>

using namespace eng;

namespace {

// Fractions of the header's height, and of the energy bar's.
constexpr float kTopRow = 0.72f;
constexpr float kBottomRow = 0.25f;
constexpr float kStaminaTextRow = 0.58f;

constexpr int kMaxShownCurrency = 9999;
constexpr int kMaxShownCredits = 99999999;
/// Above a bar's frame and fill.
constexpr int kBarTextZ = 10;
constexpr int kSaleBadgeZ = 100;

GameLabel* valueLabel(float size, FontType font = FontType::Bold)
{
    return outlinedLabel("", size, Colors::White, 1, font);
}

// A maximum of 0 gives an empty bar instead of a division by zero. Values over the maximum are not
// cut: 12 of 10 gives 1.2.
float ratio(int value, int maximum)
{
    return maximum == 0 ? 0 : static_cast<float>(value) / static_cast<float>(maximum);
}

void replaceWithShop()
{
    director().replaceScene(routes().shop());
}

// Two answers lead to the shop: success, once the slide time has passed, and Failed, through the
// popup that is handed replaceWithShop. Any other status goes to showFailure.
void onProductsFetched(MenuScene* screen, const ManagerRequest::Status& status)
{
    if (status.ok()) {
        screen->showLoading(false);
        screen->cleanUpScene();
        screen->after(MenuScene::kSlideTime, replaceWithShop);
    } else if (status.code == ManagerRequest::Status::Failed) {
        // Without a store, the shop still sells what is paid for in Prisms.
        screen->showLoading(false, false, true);
        screen->showPopup(Util::LS("IAP NOT SUPPORTED"), status.message, replaceWithShop);
    } else {
        screen->showFailure(status);
    }
}

} // namespace

Header* Header::create()
{
    return make<Header>();
}

bool Header::init()
{
    auto* background = Sprite::create("header.png");
    if (!background)
        return false;
    // Set before the parts are added, as their places are given in fractions of this size.
    setContentSize(background->getContentSize());
    add(background, Anchor::Middle, centred);

    addShopButton();
    addBalances();
    addStamina();
    addProgress();
    // Needs the timer that addStamina creates, so it has to come after it.
    setupStaminaTimer();
    return true;
}

void Header::addShopButton()
{
    shopButton =
        add(textButton(ButtonType::Shop, Util::LS("SHOP"), {40, 20}), Anchor::MiddleLeft, at(0.01f, kBottomRow));
    shopButton->getLabel()->setScale(0.5f);
    shopButton->getLabel()->enableOutline(Colors::Black, 1);

    // The tap area reaches across the two balances.
    TouchNode* area = Util::addTouch(shopButton, [this] { openShop(); });
    // Replaces the button's size, which addTouch took over. With its anchor at the button's left
    // edge, the area extends to the right, and the vertical place from addTouch is kept.
    area->setContentSize({190, 30});
    area->setAnchorPoint(Anchor::MiddleLeft);
    area->setPositionX(0);

    if (!shopManager().getActiveLimitedTimeSaleItem().empty())
        shopButton->add(MenuUtil::createCalloutBadge("!"), Anchor::Middle, at(1, 1) - Vec2(2, 2), kSaleBadgeZ)
            ->setScale(0.8f);
}

void Header::addBalances()
{
    add(Sprite::create("icon_currency.png"), Anchor::MiddleLeft, at(0.14f, kBottomRow));
    currencyLabel = add(valueLabel(14), Anchor::MiddleRight, at(0.32f, kBottomRow));
    add(Sprite::create("icon_credits.png"), Anchor::MiddleLeft, at(0.345f, kBottomRow));
    creditsLabel = add(valueLabel(14), Anchor::MiddleRight, at(0.65f, kBottomRow));
}

void Header::addStamina()
{
    add(Sprite::create("icon_stamina.png"), Anchor::MiddleLeft, at(0.68f, kBottomRow));
    staminaBar = add(Bar::create(Bar::Color::Orange, 82, 1), Anchor::MiddleLeft, at(0.73f, kBottomRow));
    staminaMaxLabel = staminaBar->add(valueLabel(9, FontType::BoldItalic), Anchor::MiddleRight,
                                      at(0.96f, kStaminaTextRow), kBarTextZ);
    // Starts on the same spot as the maximum; setStamina then moves it to the left.
    staminaLabel = staminaBar->add(valueLabel(9, FontType::BoldItalic), Anchor::MiddleRight, at(0.96f, kStaminaTextRow),
                                   kBarTextZ);

    staminaTimer = add(CountDownTimer::create(0, 8, Util::COLOR_LIGHT_BLUE, {}, TimeFormat::Clock), Anchor::MiddleLeft,
                       at(0.71f, kBottomRow));
    staminaTimer->setVisible(false);
}

void Header::addProgress()
{
    nameLabel = add(valueLabel(12), Anchor::MiddleLeft, at(0.03f, kTopRow));
    experienceBar = add(Bar::create(Bar::Color::Blue, 125, 1), Anchor::MiddleLeft, at(0.4f, kTopRow));
    experienceLabel = experienceBar->add(valueLabel(8), Anchor::Middle, centred, kBarTextZ);
    add(outlinedLabel("Lvl", 10), Anchor::Middle, at(0.83f, kTopRow));
    levelLabel = add(valueLabel(14), Anchor::MiddleRight, at(0.96f, kTopRow));
}

void Header::onEnter()
{
    Layer::onEnter();
    refreshData();
}

void Header::onExit()
{
    Layer::onExit();
    staminaTimer->setVisible(false);
}

void Header::refreshData()
{
    // Comes before the user data is read, so that the figures below include what has just been
    // recovered.
    userManager().recoverStamina();
    const UserData user = userManager().getUserData();
    setName(user.name);
    setLevel(user.level);
    setCurrency(user.walletPoint);
    setCredits(user.credit);
    setExp(user);
    setStamina(user.stamina, user.staminaMax);
}

// On a Header this writes the player's name on the label, whereas setName on the footer's tabs
// names a node for lookup.
void Header::setName(const std::string& name)
{
    nameLabel->setString(name);
}

void Header::setLevel(int level)
{
    levelLabel->setString(std::to_string(level));
}

void Header::setCurrency(int currency)
{
    // The cap concerns the display alone: 12345 is shown as 9999.
    currencyLabel->setString(std::to_string(std::min(currency, kMaxShownCurrency)));
}

void Header::setCredits(int credits)
{
    creditsLabel->setString(std::to_string(std::min(credits, kMaxShownCredits)));
}

void Header::setExp(const UserData& data)
{
    // The top level has no next one, so it goes on showing the stretch that led to it.
    const bool hasNextLevel = userManager().getUserLevelByLevel(data.level + 1).level >= 1;
    // Say level 5 starts at 400 points and level 6 at 600: a player of level 5 with 450 sees
    // 50/200 and a bar at 0.25. If there were no level 6, the stretch from level 4 to level 5
    // would be shown instead.
    const int fromLevel = hasNextLevel ? data.level : data.level - 1;
    const int start = userManager().getUserLevelByLevel(fromLevel).exp;
    const int progress = data.exp - start;
    const int needed = userManager().getUserLevelByLevel(fromLevel + 1).exp - start;

    experienceLabel->setString(Util::LS("XP") + " " + std::to_string(progress) + "/" + std::to_string(needed));
    experienceBar->setValue(ratio(progress, needed));
}

void Header::setStamina(int current, int maximum)
{
    staminaLabel->setString(std::to_string(current));
    staminaLabel->setColor(current > maximum ? Colors::Green : Colors::White);
    staminaMaxLabel->setString("/" + std::to_string(maximum));
    // Has to follow the new text of the maximum, whose width decides where the current value must
    // end.
    staminaLabel->setPositionX(leftOf(staminaMaxLabel));
    staminaBar->setValue(ratio(current, maximum));
    updateStaminaTimer();
}

void Header::setupStaminaTimer()
{
    staminaTimer->setOnCountDownZero([this] { refreshData(); });
}

void Header::updateStaminaTimer()
{
    const UserData user = userManager().getUserData();
    // Read afresh from the manager, not taken from setStamina's arguments. At or above the maximum
    // there is nothing to count down to.
    if (user.stamina >= user.staminaMax) {
        staminaTimer->setVisible(false);
        return;
    }
    // With no time left the timer is not set, as a countdown of zero would have nothing to run
    // through before the next refresh.
    if (const int seconds = userManager().getStaminaRecoveryTimeCountDown(); seconds > 0)
        staminaTimer->setCountDownTime(seconds);
}

void Header::openShop()
{
    playSound(Sfx::ButtonNavigation);
    // Without a MenuScene as parent, a tap only plays its sound.
    auto* screen = dynamic_cast<MenuScene*>(getParent());
    if (!screen)
        return;
    screen->showLoading(true);
    // The callback holds a bare pointer to the screen, so whileAlive ties it to the screen's
    // lifetime.
    purchaseManager().setupInAppPurchaseProducts(
        whileAlive(screen, [screen](const ManagerRequest::Status& status) { onProductsFetched(screen, status); }));
}
