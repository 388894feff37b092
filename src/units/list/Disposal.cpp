/*
 * Turns the cells of the inventory into a selection of units for sale, with a panel above the
 * footer for the total and the buttons. `selection_` is the state behind it all: taps change it,
 * `setUnitState` redraws the cells from it, and the total and the request are computed from it. A
 * sale goes from `requestDisposal` through the confirmation to `sell`, and then to `onSold` or
 * `onSaleFailed`, both of which lead to a rebuilt list.
 */
#include "units/list/Disposal.h"

#include "data/unit/UnitManager.h"
#include "engine/scene/NineSlice.h"
#include "frame/SoundManager.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/menu/Footer.h"
#include "frame/popups/Dialog.h"
#include "frame/widgets/TouchNode.h"
#include "frame/widgets/Widgets.h"
#include "units/widgets/UnitUtil.h"

#include <algorithm>

using namespace eng;

namespace {

constexpr float kPanelHeight = 63;
constexpr int kPanelZ = 90;
constexpr Size kButtonSize{60, 30};
constexpr float kButtonMargin = 11;
constexpr float kButtonDrop = 7;

// Makes the dialog's backing 15 taller and moves it 15 down, which gives room to a line of credits
// below the message area. Each call grows it again and adds new labels, so it may run once per
// dialog.
void describeSale(Node* area, std::size_t count, int total)
{
    constexpr float kExtraHeight = 15;
    constexpr float kTotalY = -9;

    Node* backing = area->getChildByName("bg");
    backing->setContentSize(backing->getContentSize() + Size(0, kExtraHeight));
    backing->setPositionY(backing->getPositionY() - kExtraHeight);

    const std::string text = count == 1 ? localized("sell_confirmation_text_single")
                                        : localized("sell_confirmation_text", {{"%count%", count}});
    auto* message = area->add(plainLabel(text, 12), Anchor::TopMiddle, at(0.5f, 1) - Vec2(0, 5));
    // Shrunk first, because the credits line below is aligned to the message's left and right
    // edges.
    shrinkToWidth(message, area->getContentSize().width - 10);
    area->add(plainLabel(Util::LS("Credits Earned"), 12), Anchor::BottomLeft, {leftOf(message), kTotalY});
    auto* amount =
        area->add(plainLabel(Util::getStringWithComma(total), 12), Anchor::BottomRight, {rightOf(message), kTotalY});
    if (auto* coin = area->add(Sprite::create("icon_credits.png"), Anchor::BottomRight, {leftOf(amount), kTotalY + 2}))
        coin->setScale(0.5f);
}

} // namespace

Disposal* Disposal::create()
{
    return make<Disposal>();
}

Scene* Disposal::createScene()
{
    return sceneOf(create(), Screen::Disposal);
}

std::string Disposal::getSubHeaderStr()
{
    return Util::LS("DISPOSAL");
}

// Adds up the whole selection, including units that the filter hides. Two copies of a unit that
// sells for 100 make 200.
int Disposal::getTotalPrice() const
{
    int total = 0;
    for (const UserUnit& unit : selection_)
        total += unitManager().getUnitInfoByUnitId(unit.unitId).sellPrice;
    return total;
}

// The inherited method creates the count anew at its usual height, so raising it here does not add
// up over several calls. It is raised only once the panel exists.
void Disposal::showUnitsCount(int count, int capacity)
{
    Inventory::showUnitsCount(count, capacity);
    if (unitsCount_ && infoPanel_)
        unitsCount_->setPositionY(unitsCount_->getPositionY() + kPanelHeight);
}

void Disposal::setUnitState()
{
    // An empty list neither creates the panel nor refreshes it, so code that changes the selection
    // has to call `refreshInfoPanel` itself.
    if (units_.empty())
        return;
    // A selected unit can be locked in its detail.
    std::erase_if(selection_,
                  [](const UserUnit& unit) { return unitManager().getUserUnitById(unit.userUnitId).isLocked; });

    // Taps come here without a new grid, so the old badges would still be on the icons.
    clearBadges();
    std::vector<int> inUse = unitManager().getUserUnitsInUse();
    for (const Cell& cell : cells())
        setCellState(cell, inUse);

    if (!infoPanel_)
        addInfoPanel();
    // Comes after the removal of locked units, so that the total no longer counts them.
    refreshInfoPanel();
}

// `bindDetail` goes first, as `makeSelectable` replaces the tap that it sets. Units that are
// locked or in use are darkened and keep the tap that opens their detail.
void Disposal::setCellState(const Cell& cell, std::vector<int>& inUse)
{
    bindDetail(cell.node, cell.unit.userUnitId, false);
    const bool inSquad = addStatusBadges(cell, inUse);
    if (inSquad || cell.unit.isLocked)
        cell.icon->darken(true);
    else
        makeSelectable(cell);
}

void Disposal::makeSelectable(const Cell& cell)
{
    const auto place = std::ranges::find(selection_, cell.unit.userUnitId, &UserUnit::userUnitId);
    const bool selected = place != selection_.end();
    cell.icon->darken(selected);
    // The badge shows the place in the order of choice, from 1. When the first of three is
    // deselected, the others change from 2 and 3 to 1 and 2 at the next redraw.
    if (selected)
        addCounterBadge(cell, static_cast<int>(place - selection_.begin()) + 1);
    // Captures a copy of the unit, because the cell is a temporary of the loop in `setUnitState`.
    cell.node->onTouch = [this, unit = cell.unit] { toggleSelection(unit); };
    cell.node->skipTapInterval = true;
}

void Disposal::toggleSelection(const UserUnit& unit)
{
    playSound(Sfx::ButtonPositive);
    // Nothing erased means that the unit was not selected yet, so it is appended. Comparing ids
    // finds it even after the list has been reloaded.
    if (std::erase_if(selection_, [&](const UserUnit& other) { return other.userUnitId == unit.userUnitId; }) == 0)
        selection_.push_back(unit);
    setUnitState();
}

void Disposal::addInfoPanel()
{
    infoPanel_ = add(UnitUtil::createWindow({getContentSize().width, kPanelHeight}), Anchor::BottomMiddle,
                     at(0.5f, 0) + Vec2(0, topOf(footer) + 5), kPanelZ);
    swallowTouches(infoPanel_);

    okButton_ = infoPanel_->add(textButton(ButtonType::Confirm, Util::LS("OK"), kButtonSize), Anchor::MiddleRight,
                                at(1, 0.5f) - Vec2(kButtonMargin, 0));
    onTap(okButton_, [this] { requestDisposal(); });
    resetButton_ = infoPanel_->add(textButton(ButtonType::Cancel, Util::LS("RESET"), kButtonSize), Anchor::MiddleLeft,
                                   at(0, 0.5f) + Vec2(kButtonMargin, 0));
    onTap(resetButton_, [this] {
        selection_.clear();
        setUnitState();
        refreshInfoPanel(); // also when the filter leaves the list empty
    });

    const float middle = kPanelHeight / 2;
    infoPanel_->add(plainLabel(Util::LS("Credits"), 14), Anchor::MiddleLeft, {rightOf(resetButton_) + 6, middle})
        ->setName("priceLabel");
    totalLabel_ = infoPanel_->add(plainLabel("", 14), Anchor::MiddleRight, {leftOf(okButton_) - 10, middle});
    // The x of 0 is provisional: `refreshInfoPanel` places the icon once the total has its text.
    creditIcon_ = infoPanel_->add(Sprite::create("icon_credits.png"), Anchor::MiddleRight, {0, middle});
    creditIcon_->setName("credit");
    creditIcon_->setScale(0.6f);
}

void Disposal::refreshInfoPanel()
{
    totalLabel_->setString(Util::getStringWithComma(getTotalPrice()));
    // The total is anchored at its right, so its left edge moves with the number of digits and the
    // icon has to follow.
    creditIcon_->setPositionX(leftOf(totalLabel_) - 2);
    okButton_->setActive(!selection_.empty());
    resetButton_->setActive(!selection_.empty());
}

// The ids are copied into the callback, so the units sold are those chosen when the dialog opened.
// The dialog starts without a message, and `describeSale` fills its message area afterwards.
void Disposal::requestDisposal()
{
    std::vector<int> ids;
    for (const UserUnit& unit : selection_)
        ids.push_back(unit.userUnitId);

    showPopup(
        Util::LS("SELL CONFIRMATION"), "", [this, ids] { sell(ids); }, Callback());
    Dialog* dialog = getMessageDialog();
    Button* confirm = dialog->getButton("okBtn");
    confirm->setLabelText(Util::LS("SELL"));
    confirm->setSound(Sfx::SellConfirm);
    // Clear of the message's backing, which grows down towards them.
    Node* buttons = confirm->getParent();
    buttons->setPositionY(buttons->getPositionY() - kButtonDrop);
    describeSale(dialog->getMessageArea(), ids.size(), getTotalPrice());
}

void Disposal::sell(const std::vector<int>& userUnitIds)
{
    showLoading(true);
    // The answer can arrive after the player has left, and the callback uses `this`, hence the
    // `whileAlive` around it.
    unitManager().postUnitDisposal(userUnitIds, whileAlive(this, [this](const ManagerRequest::Data<Value>& answer) {
                                       answer.status.ok() ? onSold() : onSaleFailed(answer.status);
                                   }));
}

void Disposal::onSold()
{
    // Emptied before the panel is refreshed, so that it shows 0 and inactive buttons at once. The
    // list itself is rebuilt after the slide time.
    selection_.clear();
    showLoading(false);
    refreshScene();
    refreshInfoPanel();
    after(kSlideTime, [this] { rebuildList(); });
}

void Disposal::onSaleFailed(const ManagerRequest::Status& status)
{
    showLoading(false, false, true);
    // When no answer came, the selection is kept for another try; any other failure clears it. The
    // panel is refreshed separately because an empty list skips that in `setUnitState`.
    showPopup(Util::LS("Error"), status.message, [this, refused = status.code != ManagerRequest::Status::NoAnswer] {
        if (refused)
            selection_.clear();
        rebuildList();
        refreshInfoPanel();
    });
}

void Disposal::rebuildList()
{
    // The badges sit on cells of the grid that `refreshData` is about to drop, so they are removed
    // while those cells are still there.
    clearBadges();
    refreshData();
}
