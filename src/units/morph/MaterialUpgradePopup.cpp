/*
 * Offers to combine several pieces of one material into the next, and can also offer to unlock a
 * mining event. `init` stores the two handlers, and `showMaterial` then rebuilds the content for a
 * material, so it can be called again for another. The parts are stacked from the bottom up: each
 * helper returns its top edge, and the next one starts a little above it. Both choices go through
 * `bindChoice`, which closes the popup before it runs the handler.
 */
#include "units/morph/MaterialUpgradePopup.h"

#include "data/item/ItemManager.h"
#include "data/quest/QuestManager.h"
#include "data/shop/ShopManager.h"
#include "engine/core/Text.h"
#include "engine/scene/Sprite.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"
#include "units/morph/MorphMaterialSprite.h"
#include "units/morph/MorphWidgets.h"

#include <algorithm>

using namespace eng;

namespace {

constexpr float kWidth = 300;
constexpr Size kCombineButtonSize{100, 0};
constexpr float kCombineButtonX = 210;
constexpr float kIconGap = 50;
constexpr int kSecondsPerMinute = 60;

/// Why the material cannot be combined, for the log; null when it can.
const char* whatIsMissing(const MorphUpgradePath& path, const ItemData& base, const ItemData& next)
{
    // An id of -1 marks a failed lookup. The path is tested first because both items are looked up
    // by its ids.
    if (path.baseMaterialId == -1)
        return "can't find morph material path - ";
    if (base.id == -1)
        return "can't find base item data - ";
    return next.id == -1 ? "can't find upgraded item data - " : nullptr;
}

} // namespace

MaterialUpgradePopup* MaterialUpgradePopup::create(CombineHandler onCombine, Callback onUnlock)
{
    return make<MaterialUpgradePopup>(std::move(onCombine), std::move(onUnlock));
}

bool MaterialUpgradePopup::init(CombineHandler onCombine, Callback onUnlock)
{
    if (!Popup::init())
        return false;
    // The handlers are stored before the size is set, because the height depends on whether there
    // is an unlock handler. The event offer gets the extra 146.
    onCombine_ = std::move(onCombine);
    onUnlock_ = std::move(onUnlock);
    setContentSize({kWidth, onUnlock_ ? 410 : 264});
    content_ = add(Node::create({kWidth, 250}), Anchor::BottomMiddle, at(0.5f, 0) + Vec2(0, 15));
    return true;
}

void MaterialUpgradePopup::showMaterial(int material)
{
    content_->removeAllChildren();
    // Added before the data is checked, so that the popup can still be left when a lookup fails
    // and nothing else is shown. Its right edge is at 210 - 50 - 15 = 145, which is 15 short of
    // the combine button.
    auto* cancel = content_->add(textButton(ButtonType::Cancel, Util::LS("CANCEL"), {80, 0}), Anchor::BottomRight,
                                 {kCombineButtonX - kCombineButtonSize.width / 2 - 15, 0});
    onTap(cancel, [this] { close(); });

    const MorphUpgradePath path = itemManager().getMorphUpgradePath(material);
    const ItemData base = itemManager().getItemById(path.baseMaterialId);
    const ItemData next = itemManager().getItemById(path.nextMaterialId);
    if (const char* missing = whatIsMissing(path, base, next))
        return Util::log(missing + std::to_string(material));

    // Read once, so that the button and the icon agree. It is not followed afterwards: a changed
    // amount shows only when `showMaterial` runs again.
    const int owned = itemManager().getUserItemById(base.id).quantity;
    float y = addCombineButton(path, base, owned);
    y = addQuestion(path, base, next, y + 10);
    y = addExchange(path, base, next, owned, y + 10);
    y = topOf(stand(outlinedLabel(Util::LS("COMBINE MATERIALS"), 14), y + 15));
    if (onUnlock_)
        addEventOffer(y + 8);
}

float MaterialUpgradePopup::addCombineButton(const MorphUpgradePath& path, const ItemData& base, int owned)
{
    // With 3 owned of 5 required, the button is inactive and reads "3/5" with the 3 in red.
    const bool enough = owned >= path.requirement;
    auto* button = content_->add(textButton(ButtonType::Normal, "", kCombineButtonSize), Anchor::BottomMiddle,
                                 {kCombineButtonX, 0});
    button->setName("combineButton");
    button->setSound(Sfx::PurchaseConfirm);
    button->setActive(enough);
    // The id is copied into the handler because `base` is a local of `showMaterial` and is gone by
    // the time of the tap.
    bindChoice(button, [this, material = base.id] { onCombine_(material); });

    // The button's own text is empty. The picture and the counts take the place of its label, at
    // the same depth.
    const int z = button->getLabel()->getZOrder();
    const float y = heightOf(button) / 2 + 3;
    if (auto* picture = button->add(Sprite::create(base.img), Anchor::Middle, {20, y}, z))
        picture->setScale(0.6f * heightOf(button) / heightOf(picture));
    // The owned count ends at 59 and the required one starts at 62, so they meet at the slash
    // however many digits they have.
    button->add(shadowLabel(std::to_string(owned), 14, enough ? Colors::White : Colors::Red, FontType::Regular),
                Anchor::MiddleRight, {59, y}, z);
    button->add(shadowLabel(format("/%d", path.requirement), 14, Colors::White, FontType::Regular), Anchor::MiddleLeft,
                {62, y}, z);
    return topOf(button);
}

float MaterialUpgradePopup::addQuestion(const MorphUpgradePath& path, const ItemData& base, const ItemData& next,
                                        float bottom)
{
    // For more than one piece the name is looked up under its own plural key, so a material with
    // the name "wood" needs a text for "plural_wood" as well.
    const std::string baseName = Util::LS(path.requirement > 1 ? "plural_" + base.name : base.name);
    // The second sentence is placed first, since the stack grows upwards and the first has to
    // stand on top of it.
    const Node* second =
        stand(MorphWidgets::paragraph(
                  localized("MORPH UPGRADE TEXT2", {{"%material_1%", baseName}, {"%material_2%", next.name}}), kWidth),
              bottom);
    GameLabel* first =
        stand(MorphWidgets::paragraph(localized("MORPH UPGRADE TEXT1", {{"%amount%", path.requirement}}), kWidth),
              topOf(second) + 5);
    Util::setLabelStringColor(first, std::to_string(path.requirement), Colors::Red);
    return topOf(first);
}

float MaterialUpgradePopup::addExchange(const MorphUpgradePath& path, const ItemData& base, const ItemData& next,
                                        int owned, float bottom)
{
    auto* given =
        content_->add(MorphMaterialSprite::create(base.id), Anchor::BottomRight, {kWidth / 2 - kIconGap, bottom});
    // Shows what would be used up, not what is owned: 7 owned of 5 required shows 5, while 3 owned
    // shows a red 3.
    given->addQuantity(std::min(owned, path.requirement));
    if (owned < path.requirement)
        given->setQuantityColor(Colors::Red);
    auto* gained =
        content_->add(MorphMaterialSprite::create(next.id), Anchor::BottomLeft, {kWidth / 2 + kIconGap, bottom});
    gained->addQuantity(1);
    // The icons end at 100 and begin at 200, so the arrow is centred in the gap at 150.
    content_->add(Sprite::create("morph_material_arrow.png"), Anchor::Middle,
                  {kWidth / 2, bottom + heightOf(given) / 2});

    const auto addName = [this](const Node* icon, const std::string& name) {
        return content_->add(MorphWidgets::tag(name), Anchor::BottomMiddle,
                             {leftOf(icon) + widthOf(icon) / 2, topOf(icon) + 10});
    };
    addName(gained, next.name);
    // The next part is stacked on the name at the left; the height of the right one is not taken
    // into account.
    return topOf(addName(given, base.name));
}

void MaterialUpgradePopup::addEventOffer(float bottom)
{
    const Node* line = stand(ColorLayer::create(Colors::White, {kWidth * 0.9f, 2}), bottom);
    const Node* button = stand(createEventButton(), topOf(line) + 8);

    // Whole minutes only: 3600 seconds read as 60, and 90 seconds as 1.
    const int minutes = questManager().getQuestUnlockedPeriod() / kSecondsPerMinute;
    GameLabel* offer =
        stand(wrappedLabel(localized("unlock_morph_mining_text", {{"%unlocked_period%", minutes}}), 12, kWidth - 25),
              topOf(button) + 5);
    // The coloured part is the number, a space and the word for minutes, so a translated sentence
    // should hold them together in just this form.
    Util::setLabelStringColor(offer, std::to_string(minutes) + " " + Util::LS("minutes"), Util::COLOR_BLUE);
    stand(plainLabel(Util::LS("GET THIS MATERIAL"), 16), topOf(offer) + 10);
}

Button* MaterialUpgradePopup::createEventButton()
{
    constexpr float kPriceWidth = 56;
    Button* button = textButton(ButtonType::Normal, "", {90, 0});
    button->setName("eventButton");
    // Only an event that is already unlocked makes the button inactive; too few points do not.
    button->setActive(!questManager().isEventUnlocked(EventType::MorphMining));
    bindChoice(button, onUnlock_);

    const int z = button->getLabel()->getZOrder();
    button
        ->add(Sprite::create(ShopManager::getPriceTypeIcon(PriceType::WalletPoint)), Anchor::MiddleLeft,
              at(0, 0.5f) + Vec2(8, 2), z)
        ->setScale(0.7f);
    // The points at hand come first and the price second, so 120 points against a price of 50 read
    // "120 / 50".
    const std::string price = format("%d / %d", shopManager().getCurrentPointByPriceType(PriceType::WalletPoint),
                                     questManager().getQuestUnlockPrice());
    // The button is 90 wide and the text ends 8 from its right edge, so at most 56 for the text
    // keeps it from going left of 26, clear of the space for the icon.
    shrinkToWidth(button->add(outlinedLabel(price, 14), Anchor::MiddleRight, at(1, 0.5f) + Vec2(-8, 2), z),
                  kPriceWidth);
    return button;
}

void MaterialUpgradePopup::bindChoice(Button* button, Callback choice)
{
    // The handler keeps its own copy of `choice`, so it does not depend on the caller's variable.
    onTap(button, [this, choice = std::move(choice)] {
        // The button can still be hit while the popup shrinks.
        if (!isOpen())
            return;
        // Closing comes first, so that the choice runs with the popup already on its way out and a
        // second tap is stopped by the check above.
        close();
        choice();
    });
}
