/*
 * Draws one squad as a column of unit panels with a panel of totals beneath. The icon of each slot
 * is kept in slots_ and carries the handlers that open the choice of a unit or its details. While
 * the slots are drawn, an empty one marks the squad as not full, and a filled one after the first
 * becomes the place for the tip. The panels show the manager's data as it was when they were
 * drawn, so a later change needs a new drawing.
 */
#include "units/squad/SquadLayer.h"

#include "data/unit/UnitManager.h"
#include "engine/action/Actions.h"
#include "engine/input/Listener.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/menu/TextBubble.h"
#include "frame/widgets/Bar.h"
#include "frame/widgets/Widgets.h"
#include "units/detail/SkillBoxes.h"
#include "units/detail/UnitDetail.h"
#include "units/squad/UpdateSquadUnit.h"
#include "units/widgets/UnitSprite.h"
#include "units/widgets/UnitUtil.h"

using namespace eng;

namespace {

constexpr float kUnitPanelWidth = 288;
constexpr float kPadding = 7;
constexpr float kIconScale = 0.75f;
constexpr float kSkillFontSize = 11;
constexpr Size kSumPanelSize{240, 80};
constexpr const char* kBubbleName = "bubble";
constexpr float kTipShift = 14;
constexpr float kTipSeconds = 3;
constexpr int kTipLevelLimit = 10;
constexpr int kTopZ = 10;
constexpr int kHpLabelZ = 100;

Node* addCaption(Node* panel, const char* key, float left)
{
    return panel->add(SkillBoxes::caption(Util::LS(key), {90, 14}, kSkillFontSize, Colors::White), Anchor::TopLeft,
                      at(0, 1) + Vec2(left, -kPadding));
}

void addFigures(Node* panel, UnitSprite* icon, const UserUnit& unit)
{
    icon->add(outlinedLabel(Util::LS("Lv") + std::to_string(unit.level), 14), Anchor::Middle, at(0.5f, 0) + Vec2(0, 4),
              kTopZ);
    const Node* launchType = panel->add(UnitUtil::getLaunchTypeSprite(unit.unitId), Anchor::TopLeft,
                                        {icon->getContentSize().width - 4, topOf(icon) - 4});
    // Placed by the edges of the launch type, so the two stay aligned if that one moves.
    panel->add(UnitUtil::createLootIcon(unit.loot, 0), Anchor::TopLeft, {leftOf(launchType), bottomOf(launchType) - 4});
}

void addSkills(Node* panel, Node* power, Node* bump, const UnitInfo& info)
{
    panel->add(SkillBoxes::turnsLabel(info.turns, kSkillFontSize), Anchor::TopMiddle,
               {power->getBoundingBox().midX(), bottomOf(power)});
    // Both skill names share a line that starts 14 below the captions, which leaves room for the
    // number of turns in between.
    const float top = bottomOf(power) - 14;
    panel->add(SkillBoxes::skillName(info.superPowerId, kSkillFontSize), Anchor::TopLeft, {leftOf(power) + 2, top});
    panel->add(SkillBoxes::skillName(info.powerId, kSkillFontSize), Anchor::TopLeft, {leftOf(bump) + 2, top});
    // A unit without a combo picture simply keeps a bare caption.
    if (Sprite* picture = unitManager().getUnitComboImg(info.id))
        bump->add(picture, Anchor::Middle, at(1, 0.5f) - Vec2(12, 0))->setScale(0.6f);
}

TapHandler slotChoice(int order, int slot, int userUnitId)
{
    // The handler runs after this function has returned, so it copies the three numbers. A
    // userUnitId of 0 means that the slot has no unit yet.
    return [=] { director().pushScene(UpdateSquadUnit::createScene(order, slot, userUnitId)); };
}

} // namespace

SquadLayer* SquadLayer::createWithOrder(int order)
{
    return make<SquadLayer>(order);
}

bool SquadLayer::init()
{
    renderSquad();
    return true;
}

void SquadLayer::renderSquad()
{
    slots_.clear();
    for (int slot = 0; slot < Squad::kSlotCount; ++slot)
        addUnitPanel(slot);
    addSumPanel();
}

UnitSprite* SquadLayer::getSlot(int slot) const
{
    // Gives null for a slot that has not been drawn or does not exist, such as -1.
    const auto entry = slots_.find(slot);
    return entry == slots_.end() ? nullptr : entry->second.get();
}

void SquadLayer::addUnitPanel(int slot)
{
    const int userUnitId = unitManager().getSquadByOrder(squadOrder_).userUnitIds[slot];
    // An id of 0 or less marks an empty slot. It goes on with a default UserUnit, so that its
    // panel is built by the same steps.
    const UserUnit unit = userUnitId > 0 ? unitManager().getUserUnitById(userUnitId) : UserUnit();
    // The panels hang from the top edge one below the other: at a height of 70, slot 2 starts 140
    // down.
    Node* panel = add(UnitUtil::createWindow({kUnitPanelWidth, panelHeight_}), Anchor::TopMiddle,
                      at(0.5f, 1) - Vec2(0, static_cast<float>(slot) * panelHeight_));
    addUnitInfoToPanel(panel, slot, unit, unitManager().getUnitInfoByUnitId(unit.unitId));
}

void SquadLayer::addUnitInfoToPanel(Node* panel, int slot, const UserUnit& unit, const UnitInfo& info)
{
    // In front of the panel's texts, for the sake of the tip that it may carry.
    auto* icon = panel->add(UnitSprite::create(info.id), Anchor::TopLeft, at(0, 1) + Vec2(kPadding, -kPadding), 1);
    icon->setScale(kIconScale);
    // Registered before the check for an empty slot, so getSlot finds the icon of either kind.
    slots_[slot] = icon;
    Node* power = addCaption(panel, "Super Power", icon->getContentSize().width + 16);
    Node* bump = addCaption(panel, "BUMP", rightOf(power) + 8);
    // Comes after the captions, which an empty slot shows too. A filled slot needs both a kind of
    // unit and a unit of the player's.
    if (unit.unitId < 1 || unit.userUnitId < 1)
        return offerEmptySlot(panel, icon, slot);

    offerFilledSlot(icon, slot, unit.userUnitId);
    addFigures(panel, icon, unit);
    addSkills(panel, power, bump, info);
}

void SquadLayer::offerEmptySlot(Node* panel, UnitSprite* icon, int slot)
{
    notFull_ = true;
    icon->add(Sprite::create("plus_sign.png"), Anchor::Middle, centred);
    icon->setOnTouch(slotChoice(squadOrder_, slot, 0));
    auto* button =
        panel->add(textButton(ButtonType::Secondary, Util::LS("ADD UNIT")), Anchor::Middle, centred - Vec2(0, 5));
    // Lets the touch go on to what lies beneath, so that a swipe can also start on the button.
    button->getListener()->swallows = false;
    button->setSound(std::nullopt);
    // The button shares the icon's handler, which therefore has to be set before this line.
    onTap(button, icon->getOnTouch());
}

void SquadLayer::offerFilledSlot(UnitSprite* icon, int slot, int userUnitId)
{
    icon->setOnTouch([choose = slotChoice(squadOrder_, slot, userUnitId)] {
        playSound(Sfx::ButtonPositive);
        choose();
    });
    icon->setOnLongPressed([userUnitId] {
        playSound(Sfx::ButtonPositive);
        director().pushScene(UnitDetail::createSceneWithUserUnitId(userUnitId));
    });
    // Each filled slot overwrites the one before, so the tip goes to the last of them: with 0, 1
    // and 2 filled, to 2. If only slot 0 is filled there is no place for a tip.
    if (slot > 0)
        tipAnchor_ = icon;
}

void SquadLayer::addSumPanel()
{
    // Measured to the middle of the panel, hence half its height: 80 / 2 - 8 puts it 32 below the
    // gap and the unit panels together.
    const float drop = gap_ + Squad::kSlotCount * panelHeight_ + kSumPanelSize.height / 2 - 8;
    Node* panel = add(UnitUtil::createWindow(kSumPanelSize), Anchor::Middle, at(0.5f, 1) - Vec2(0, drop));
    // No element is marked here, so none of them glows.
    addStatsToSumPanel(panel, unitManager().getElementAttackMap(squadOrder_), {});
}

void SquadLayer::addStatsToSumPanel(Node* panel, const std::map<Element, int>& totals,
                                    const std::vector<Element>& marked)
{
    const auto [width, height] = panel->getContentSize();
    const Node* title = panel->add(plainLabel(Util::LS("HP"), 16), Anchor::MiddleLeft, {15, height - 20});
    // The 34 covers the margin of 15 on either side and the gap of 4 after the title. In a panel
    // 240 wide, a title of 25 leaves 181 for the bar.
    totalHpBar_ = panel->add(Bar::create(Bar::Color::Green, width - 34 - widthOf(title), 100), Anchor::MiddleLeft,
                             {rightOf(title) + 4, height - 20});
    totalHpBar_->setScaleY(1.2f);
    totalHpLabel_ = totalHpBar_->add(outlinedLabel(std::to_string(unitManager().getTotalSquadHp(squadOrder_)), 13),
                                     Anchor::Middle, centred, kHpLabelZ);

    // Counts only the elements that are shown, so one with a total of 0 leaves no hole: if the
    // second is 0, the third takes cell 1.
    int index = 0;
    for (const auto& [element, total] : totals)
        if (total != 0)
            addElementAttackToPanel(panel, bottomOf(title), index++, element, total,
                                    std::ranges::count(marked, element) > 0);
}

void SquadLayer::addElementAttackToPanel(Node* panel, float top, int index, Element element, int value,
                                         bool highlighted)
{
    const float width = panel->getContentSize().width;
    const Size size{(width - 10) / 2, (top - 15) / 2};
    // Cells fill two columns row by row: index 3 is the right cell of the second row. In a panel
    // 240 wide a cell is 115 wide, and the right column starts at 5 + 110 = 115. The height allows
    // for two rows between the title and the bottom.
    const Vec2 place(index % 2, index / 2);
    Node* cell = panel->add(Node::create(size), Anchor::TopLeft,
                            {5 + (size.width - 5) * place.x, top - (size.height + 3) * place.y});

    Node* backing = cell->add(NineSlice::create("stat_backing.png", Size((width - 44) / 2, 15)), Anchor::MiddleLeft,
                              at(0, 0.5f) + Vec2(12, 0));
    backing->add(plainLabel(std::to_string(value), 14), Anchor::MiddleLeft, at(0.4f, 0.5f));
    Node* icon =
        cell->add(UnitUtil::getElementSpriteById(element), Anchor::MiddleLeft, at(0, 0.5f) + Vec2(8, 0), kTopZ);
    icon->setScale(0.8f);
    // A z of -1 puts the glow behind the element's picture. It fades out and in once a second for
    // as long as it exists.
    if (Node* glow = highlighted ? icon->add(Sprite::create("dot_bg.png"), Anchor::Middle, centred, -1) : nullptr) {
        glow->setScale(2);
        glow->runAction(act::forever(act::sequence(act::fadeOut(0.5f), act::fadeIn(0.5f))));
    }
}

Node* SquadLayer::getBubble() const
{
    // The tip is looked up by name each time, so no pointer to it is left behind once it has been
    // removed.
    return tipAnchor_ ? tipAnchor_->getChildByName(kBubbleName) : nullptr;
}

void SquadLayer::showTip()
{
    // Does nothing when no slot can carry the tip, or when one is already there, so repeated calls
    // do not pile up bubbles.
    if (!tipAnchor_ || getBubble())
        return;
    auto* bubble = TextBubble::create(Util::LS("TAP TO SWAP UNITS"), kTipSeconds, kTipLevelLimit);
    // The name is what getBubble searches for; without it the tip could be neither found nor
    // removed early.
    bubble->setName(kBubbleName);
    // At the icon's scale it could not be read; at its own, it must stand a little to the right to stay on screen.
    bubble->setScale(1 / kIconScale);
    tipAnchor_->add(bubble, Anchor::Middle, at(0.5f, 1) + Vec2(kTipShift, heightOf(bubble) / 2), kTopZ);
}
