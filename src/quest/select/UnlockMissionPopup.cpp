/*
 * Lays out two offers, each with a heading, a text and a priced button, and a cancel button under
 * them. The layout is made once in init(), while open() refreshes prices and button states each
 * time, so it has to be the way the popup is shown. A choice closes the popup and passes the event
 * type to the handler; no payment is made here.
 */
#include "quest/select/UnlockMissionPopup.h"

#include "data/quest/QuestManager.h"
#include "data/shop/ShopManager.h"
#include "data/user/UserManager.h"
#include "engine/core/Text.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

namespace {

constexpr float kHeight = 336;
constexpr Size kButtonSize{90, 0};
constexpr float kPriceMargin = 8;

int unlockedMinutes()
{
    // Whole minutes, rounded down: 3600 seconds give 60, and 3599 give 59.
    return questManager().getQuestUnlockedPeriod() / 60;
}

Place centredAt(float y)
{
    // y counts upwards from the bottom edge, so the layout runs from kHeight down by subtraction.
    return at(0.5f, 0) + Vec2(0, y);
}

} // namespace

UnlockMissionPopup* UnlockMissionPopup::create(ChoiceHandler onChoice)
{
    return make<UnlockMissionPopup>(std::move(onChoice));
}

bool UnlockMissionPopup::init(ChoiceHandler onChoice)
{
    if (!Popup::init())
        return false;
    onChoice_ = std::move(onChoice);
    setContentSize({visibleSize().width * 0.8f, kHeight});

    const Placeholder period{"%unlocked_period%", unlockedMinutes()};
    // Each offer returns its lower edge, which is the top of the next one and finally of the
    // cancel button.
    float y = addOffer(kHeight, EventType::MorphMining, Util::LS("UNLOCK MORPH MINING"),
                       localized("unlock_morph_mining_text", {period}), "morphButton");
    y = addOffer(y, EventType::XpExpedition, Util::LS("UNLOCK XP EXPEDITIONS"),
                 localized("unlock_xp_expeditions_text", {period}), "xpButton");

    closeButton_ =
        add(textButton(ButtonType::Cancel, Util::LS("CANCEL"), kButtonSize), Anchor::TopMiddle, centredAt(y - 10));
    closeButton_->setName("closeButton");
    onTap(closeButton_, [this] {
        // Stops a second tap while the popup closes; open() makes the button active again.
        closeButton_->setActive(false);
        close();
    });
    return true;
}

float UnlockMissionPopup::addOffer(float top, EventType type, const std::string& title, const std::string& text,
                                   const std::string& buttonName)
{
    const float width = getContentSize().width;
    const auto* heading = add(plainLabel(title, 16), Anchor::TopMiddle, centredAt(top - 10));
    auto* body = add(wrappedLabel(text, 12, width - 25), Anchor::TopMiddle, centredAt(bottomOf(heading) - 5));
    // The string is put together just as it should stand in the text, such as "60 minutes". A
    // translation with other wording between number and unit would not match it.
    Util::setLabelStringColor(body, std::to_string(unlockedMinutes()) + " " + Util::LS("minutes"), Util::COLOR_BLUE);

    auto* button =
        add(textButton(ButtonType::Normal, "", kButtonSize), Anchor::TopMiddle, centredAt(bottomOf(body) - 5));
    button->setName(buttonName);
    onTap(button, [this, type] { choose(type); });
    // Icon and price share the caption's z-order, which keeps them level with it on the button's
    // face. The caption itself is empty.
    const int captionZ = button->getLabel()->getZOrder();
    button->add(Sprite::create(ShopManager::getPriceTypeIcon(PriceType::WalletPoint)), Anchor::MiddleLeft,
                at(0, 0.5f) + Vec2(kPriceMargin, 0), captionZ);
    auto* price =
        button->add(outlinedLabel("", 14), Anchor::MiddleRight, at(1, 0.5f) - Vec2(kPriceMargin, 0), captionZ);
    offers_.push_back({type, button, price});

    // The divider's lower edge is returned, so the next offer starts beneath it.
    return bottomOf(
        add(ColorLayer::create(Colors::White, {width * 0.9f, 2}), Anchor::TopMiddle, centredAt(bottomOf(button) - 4)));
}

void UnlockMissionPopup::open()
{
    constexpr float kPriceWidth = 54;
    closeButton_->setActive(true);
    for (const Offer& offer : offers_) {
        offer.button->setActive(!questManager().isEventUnlocked(offer.type));
        offer.priceLabel->setString(
            format("%d / %d", userManager().getUserData().walletPoint, questManager().getQuestUnlockPrice()));
        // Back to full size before shrinking, so that the scale for an earlier, longer balance
        // does not stay.
        offer.priceLabel->setScale(1);
        shrinkToWidth(offer.priceLabel, kPriceWidth);
    }
    Popup::open();
}

void UnlockMissionPopup::choose(EventType type)
{
    // Both offers are switched off at once, so that one opening of the popup cannot yield two
    // choices.
    for (const Offer& offer : offers_)
        offer.button->setActive(false);
    close();
    onChoice_(type);
}
