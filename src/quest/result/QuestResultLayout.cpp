// The result screen's windows, and the explanation of the loot chance.
#include "quest/result/QuestResult.h"

#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "frame/AppEvents.h"
#include "frame/SoundManager.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/popups/IconDialogPopup.h"
#include "frame/widgets/LabelWindow.h"
#include "frame/widgets/Widgets.h"
#include "quest/UnitIcons.h"
#include "quest/result/QuestCrate.h"
#include "quest/result/QuestLootBox.h"
#include "quest/result/Reveal.h"
#include "units/detail/UnitDetail.h"

#include <algorithm>

using namespace eng;

namespace {

/// What a window's title tab takes of its top.
constexpr float kTitleRoom = 18;

constexpr float kCrateWindowHeight = 85;
constexpr float kCrateSpacing = 70;
constexpr const char* kCrateCaptions[] = {"MISSION CRATE", "BONUS CRATE"};

constexpr std::size_t kMostLootRows = 4;
constexpr Size kLootRowSize{230, 58};
constexpr float kLootRowGap = 4;
constexpr float kEmptyLootWindowHeight = 28;
constexpr Place kLootStatPlace = at(0.31f, 0) + Vec2(0, 7);
constexpr int kLootStatZ = 10;

/// The stand-in for a crate that was not earned.
Node* createGreyChest()
{
    auto* chest = Sprite::create("chest_blue.png");
    Util::setGrayScale(chest);
    // The grey shader does not survive the background.
    chest->listenTo(kEventComeToForeground, [chest] { chest->after(0.4f, [chest] { Util::setGrayScale(chest); }); });
    return chest;
}

} // namespace

void QuestResult::setupScene()
{
    // Creating the windows also fills crates_ and lootRows_, which the sequence walks through, so
    // they have to exist before it starts.
    layOutColumn({createQuestLootWindow(), createExtraLootWindow()}, 3 * kWindowGap,
                 rewards_.lootUnits.size() >= kMostLootRows);
    onTap(skipButton_, [this] { skipOrContinue(); });
    // Skipping is held back while an explanation or a bonus is due. Closing the tutorial popup or
    // dismissing the bonus switches the button on again.
    skipButton_->setActive(!lootChanceTutorial_ && !hasFirstClearBonus());
}

Node* QuestResult::createQuestLootWindow()
{
    Node* window = createWindow("MISSION LOOT", kCrateWindowHeight);
    // The holder is exactly one spacing wide, so crates at x = 0 and x = 70 stand on its two edges
    // and the pair is centred in the window.
    Node* slots = window->add(Node::create({kCrateSpacing, kCrateWindowHeight}), Anchor::Middle, centred);
    for (std::size_t i = 0; i < std::size(kCrateCaptions); ++i) {
        const float x = kCrateSpacing * static_cast<float>(i);
        // Only earned crates enter crates_, so the sequence passes over a grey chest without
        // having to know about it.
        Node* chest = i < crateItemIds_.size() ? crates_.emplace_back(QuestCrate::create(crateItemIds_[i])).get()
                                               : createGreyChest();
        slots->add(chest, Anchor::TopMiddle, {x, kCrateWindowHeight - kTitleRoom});
        Node* plate = slots->add(NineSlice::create("cell_backing.png", Size(62, 12)), Anchor::BottomMiddle, {x, 13});
        plate->add(plainLabel(Util::LS(kCrateCaptions[i]), 8), Anchor::Middle, centred);
    }
    return window;
}

Node* QuestResult::createExtraLootWindow()
{
    // Units beyond the fourth get no row and so no loot animation. Each row takes 58 + 4 = 62
    // units, which makes the window 28 + 4 * 62 = 276 high when full and 28 when empty.
    const std::size_t rows = std::min(rewards_.lootUnits.size(), kMostLootRows);
    const float pitch = kLootRowSize.height + kLootRowGap;
    Node* window = createWindow("EXTRA LOOT CHANCE", kEmptyLootWindowHeight + static_cast<float>(rows) * pitch);
    // A tap takes the next step by hand, and the empty callback means that a crate opened this way
    // does not start another. The running chain uses the same indices, so the two never open the
    // same crate.
    Util::addTouch(window, [this] { playAnimation({}); });
    for (std::size_t i = 0; i < rows; ++i) {
        window->add(createExtraLoot(rewards_.lootUnits[i]), Anchor::TopMiddle,
                    at(0.5f, 1) - Vec2(0, kTitleRoom + static_cast<float>(i) * pitch));
    }
    return window;
}

Node* QuestResult::createExtraLoot(const QuestLootUnitData& lootUnit)
{
    auto* row = NineSlice::create("cell_backing.png", kLootRowSize);
    auto* icon = row->add(createUnitIcon(lootUnit.unit, 0.8f, UnitSprite::LEVEL_INSIDE), Anchor::MiddleLeft,
                          at(0, 0.5f) + Vec2(10, 1));
    // During a tutorial the long press is switched off, since it would lead away from this screen
    // to the unit's details.
    if (firstMissionTutorial_ || lootChanceTutorial_) {
        icon->setOnLongPressed({});
    } else {
        // Both lambdas hold their own copy of the unit, so the detail scene does not depend on the
        // row's data.
        icon->setOnLongPressed([this, unit = lootUnit.unit] {
            playSound(Sfx::ButtonPositive);
            slideOutAndPush([unit] { return UnitDetail::createSceneWithUserUnit(unit); });
        });
    }
    row->add(plainLabel(lootUnit.name, 12), Anchor::TopLeft, at(0, 1) + Vec2(rightOf(icon) + 5, -1));

    // The shine is placed at the same spot, and the higher z keeps the number readable in front of
    // it.
    Node* stat =
        row->add(outlinedLabel(std::to_string(lootUnit.unit.loot), 12), Anchor::Middle, kLootStatPlace, kLootStatZ);
    row->add(Sprite::create("icon_loot.png"), Anchor::Middle, {stat->getPositionX(), topOf(stat) + 5});
    Node* shine = addHiddenPicture(row, Sprite::create("shine_green.png"), kLootStatPlace);
    shine->setScale(0.2f);
    // Ids below 1 all mean a loss, so -1 is passed on as 0.
    auto* box = row->add(QuestLootBox::create(std::max(lootUnit.gameItemId, 0), lootUnit.quantity), Anchor::Middle,
                         at(0.75f, 0.5f));
    // The rows are stored in the order in which they are shown. The order inside the braces must
    // follow LootRow: label and shine are both nodes, and swapping them would still compile.
    lootRows_.push_back({box, stat, shine});
    return row;
}

void QuestResult::showLootChanceTutorial()
{
    Util::log("[QuestResultScene] Tutorial loot chance is activated.");
    auto* popup = IconDialogPopup::create();
    popup->setMessage(Util::LS("EXTRA LOOT CHANCE"), localized("tutorial_message_loot_chance"),
                      "tutorial/tutorial_lootchance.png");
    popup->setButtonText(Util::LS("OK"));
    // The phrases go through the same translation lookup as the title, so that they can be found
    // in a translated message.
    for (const char* words : {"Extra Loot", "same Unit", "Loot Chance"})
        popup->setColorOfMessage(Util::LS(words), Util::COLOR_LIGHT_BLUE);
    // The sequence starts only after the popup has closed, so no crate opens behind the
    // explanation.
    openPopup(popup, [this] {
        skipButton_->setActive(true);
        startSoon();
    });
}
