/*
 * Holds what the stage lists share: the energy and inventory popups, the height of the list
 * window, and the unfolding of map cells. A cell made by createMapCell() is stored by row and
 * reports back with that row when it opens or closes. Opening locks the scroll view and shifts the
 * rows to make room, and closing undoes both. cellOpen_ remembers the lock, so that it can be put
 * back when the game returns to the foreground.
 */
#include "quest/select/QuestListScene.h"

#include "frame/AppEvents.h"
#include "frame/Util.h"
#include "frame/widgets/FluidLayer.h"
#include "quest/EnergyCheck.h"
#include "quest/QuestUtil.h"
#include "quest/select/QuestExpandMenu.h"
#include "units/widgets/InventoryMaxPopup.h"

#include <cmath>

using namespace eng;

namespace {

constexpr float kSubHeaderMargins = 20;
constexpr float kFooterGap = 2;

} // namespace

bool QuestListScene::init(QuestMode mode, RoomType roomType)
{
    if (!MenuListScene::init())
        return false;
    mode_ = mode;
    roomType_ = roomType;
    addBackgroundImage("bg.png");
    energyPopup_ = addEnergyPopup(this);
    setupInventoryMaxPopup();

    // A scroll view switches its touch on again when the game comes back.
    listenTo(kEventComeToForeground, [this] {
        if (cellOpen_)
            scrollView->setTouchEnabled(false);
    });
    return true;
}

void QuestListScene::setupInventoryMaxPopup()
{
    inventoryPopup_ = InventoryMaxPopup::create();
    add(inventoryPopup_.get(), Anchor::Middle, centred, kPopupZ);
}

void QuestListScene::onEnter()
{
    MenuListScene::onEnter();
    removeChild(getBacking());
    blockEvent(false);
}

void QuestListScene::fadeBackElements()
{
    MenuListScene::fadeBackElements();
    subHeader->stopAllActions();
    Util::setOpacity(subHeader, 255);
    slideIn(subHeader, getContentSize().width, kSubHeaderSlideInTime);
}

void QuestListScene::reloadList()
{
    // Emptied before the base reloads, because createMapCell() fills the map again as rows are
    // made. Clearing it afterwards would lose the new cells, and at() would throw when one opens.
    cells_.clear();
    cellOpen_ = false;
    MenuListScene::reloadList();
}

void QuestListScene::selectStage(const QuestStageData& stage, bool isEvent)
{
    QuestUtil::selectQuestStage(stage, isEvent, mode_, roomType_, this, energyPopup_, inventoryPopup_);
}

float QuestListScene::listHeight() const
{
    // For example, 130 points taken above the list and a footer of 50 leave 568 - 130 - 50 - 2 =
    // 386 of a 568 point screen.
    const float above = headerHeight() + telopHeight() + subHeaderHeight() + kSubHeaderMargins + bannerHeight();
    return getContentSize().height - above - footerHeight() - kFooterGap;
}

QuestExpandMenu* QuestListScene::createMapCell(int index, const QuestMapData& map,
                                               std::function<void(QuestStageData)> onStageTap)
{
    auto* cell = QuestExpandMenu::create(map, mode_, std::move(onStageTap));
    // The cast drops the fraction, as the floor in onCellOpened() does, so the cell and the room
    // made for it agree.
    cell->setExpandedHeight(static_cast<int>(listHeight()));
    cell->setOnOpen([this, index] { onCellOpened(index); });
    cell->setOnClose([this, index] { onCellClosed(index); });
    cells_[index] = cell;
    return cell;
}

Node* QuestListScene::createRow(Node* widget, float margin)
{
    // The widget is centred, so the margin falls half above and half below it: 15 gives 7.5 on
    // each side.
    auto* row = Node::create(widget->getContentSize() + Size(0, margin));
    row->add(widget, Anchor::Middle, centred);
    return row;
}

void QuestListScene::onCellOpened(int index)
{
    scrollView->setTouchEnabled(false);
    // In whole points, which is what closing takes back.
    const float toTop = std::round(heightOf(fluidLayer) - topOf(rows.at(index)) - getScrollOffset());
    // toTop is how far the row lies below the top of the window: a layer of 900, a row top at 700
    // and an offset of 150 give 50. With a list height of 386 the other distance is -336.
    expand(index, toTop, toTop - std::floor(listHeight()), cells_.at(index)->getExpandTime());
    cellOpen_ = true;
}

void QuestListScene::onCellClosed(int index)
{
    scrollView->setTouchEnabled(true);
    contract(index, cells_.at(index)->getExpandTime());
    cellOpen_ = false;
}
