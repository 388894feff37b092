// The level-up popup's panel, meter and rows.
#include "quest/result/LevelUpPopup.h"

#include "data/user/UserManager.h"
#include "engine/core/Text.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/widgets/Arrangement.h"
#include "frame/widgets/Bar.h"
#include "frame/widgets/Widgets.h"
#include "quest/result/Reveal.h"

using namespace eng;

namespace {

constexpr float kHeightWithoutRows = 186;
constexpr float kRowRoom = 32;
/// From the bottom of one line to the middle of the next.
constexpr float kLineDrop = 25;
constexpr int kMeterZ = 10;
constexpr int kExpLabelZ = 5;
constexpr int kBigLevelZ = 10;

} // namespace

void LevelUpPopup::setupPopup()
{
    const UserLevel before = userManager().getUserLevelByLevel(oldLevel_);
    const UserLevel now = userManager().getUserLevelByLevel(newLevel_);
    // Each limit that changes adds 32 to the base of 186, so a panel with both rows is 250 high.
    setContentSize({kDefaultSize.width, kHeightWithoutRows + (now.staminaMax != before.staminaMax ? kRowRoom : 0) +
                                            (now.friendMax != before.friendMax ? kRowRoom : 0)});

    const float middle = kDefaultSize.width / 2;
    const Node* last =
        contentNode->add(outlinedLabel("LEVEL UP", 40, Colors::White, 2), Anchor::TopMiddle, at(0.5f, 1) - Vec2(0, 2));
    last = contentNode->add(outlinedLabel(Util::LS("YOU HAVE REACHED LEVEL"), 12), Anchor::Middle,
                            {middle, bottomOf(last) - 5});
    // This number stands beside the sentence, and last stays on the sentence, so the meter is
    // placed below that. updateStatLabel() rewrites the number at each level gained.
    reachedLabel_ = contentNode->add(outlinedLabel(std::to_string(shownLevel_) + "!", 12), Anchor::MiddleLeft,
                                     {rightOf(last) + 5, last->getPositionY()});

    const auto addLine = [&](Node* line, int z = 0) {
        last = contentNode->add(line, Anchor::Middle, {middle, bottomOf(last) - kLineDrop}, z);
    };
    // The big number and the shine are children of the meter, so its higher z keeps them above the
    // rows added after it.
    addLine(createXpBar(shownLevel_, shownExp_, userManager().getRequiredLevelUpExp(shownLevel_)), kMeterZ);
    // A row is built only for a limit that rises. Otherwise its label stays null, which
    // updateStatLabel() tests for. The +0 it starts with stands until a level gained brings a
    // rise.
    if (now.staminaMax > before.staminaMax)
        addLine(createStatRow("icon_stamina.png", Util::LS("MAX ENERGY"), 0, StatType::Energy));
    if (now.friendMax > before.friendMax)
        addLine(createStatRow("icon_friend.png", Util::LS("FRIENDS LIST"), 0, StatType::Friends));

    auto* button =
        contentNode->add(textButton(ButtonType::Confirm, Util::LS("CONTINUE")), Anchor::BottomMiddle, {middle, 15});
    // A tap may come in the quiet moment after a level gain, so the volume goes back at once and
    // does not wait for onExit().
    onTap(button, [this] {
        restoreMusic();
        close();
    });
}

Node* LevelUpPopup::createXpBar(int level, int exp, int required)
{
    Node* meter = pictureNode("xp_meter.png");
    bar_ = meter->add(Bar::create(Bar::Color::Blue, 170, 1), {0.5f, 0.4f}, at(0.45f, 0.5f));
    expLabel_ = bar_->add(outlinedLabel("", 9), Anchor::Middle, centred, kExpLabelZ);
    // Writes to both the bar and its label, so it must come after both are created.
    showExp(exp, required);

    const Place levelPlace = at(0.925f, 0.4f);
    meter->add(outlinedLabel("LV.", 8), Anchor::Middle, at(0.93f, 0.7f));
    meterLevelLabel_ = meter->add(outlinedLabel(std::to_string(level), 12), Anchor::Middle, levelPlace);
    // The big number rests on the small one's place, which is where its flight ends. Size 140
    // shrunk to a tenth comes to about 14, close to the 12 of the label that takes over.
    bigLevelLabel_ = outlinedLabel(std::to_string(level), 140, Colors::White, 5);
    addHiddenPicture(meter, bigLevelLabel_, levelPlace, kBigLevelZ);
    shine_ = addHiddenPicture(meter, Sprite::create("shine/shine_green.png"), at(0.5f, 0.4f));
    shine_->setScale(1.5f);
    return meter;
}

// The value label is kept in the field that the last argument picks, so that updateStatLabel() can
// change it later.
Node* LevelUpPopup::createStatRow(const std::string& picture, const std::string& text, int value, StatType which)
{
    auto* row = NineSlice::create("cell_backing.png", Size(180, 15));
    row->add(Sprite::create(picture), Anchor::Middle, at(0.05f, 0.5f))->setScale(1.2f);
    row->add(outlinedLabel(text, 12), Anchor::MiddleLeft, at(0.15f, 0.5f));
    (which == StatType::Energy ? energyLabel_ : friendsLabel_) =
        row->add(outlinedLabel("+" + std::to_string(value), 12), Anchor::MiddleRight, at(0.98f, 0.5f));
    return row;
}

// At 150 of 600 the bar is set to 0.25. Without a requirement it returns before the division and
// leaves bar and label as they were: empty text in a panel built at the highest level, the last
// full meter after rising to it.
void LevelUpPopup::showExp(int exp, int required)
{
    // The highest level has no next one to require anything.
    if (required <= 0)
        return;
    bar_->setValue(static_cast<float>(exp) / static_cast<float>(required));
    expLabel_->setString(format("%s %d/%d", Util::LS("XP").c_str(), exp, required));
}
