/*
 * Shows the player's units in a sorted and filtered grid, and serves as the base of screens that
 * do more with them. `onEnter` runs `refreshData`, which reloads and filters `units_`, builds a
 * new grid from it, and calls `setUnitState` to give the cells their badges and handlers. A cell
 * belongs to the unit at the same index in `units_`, so the two have to change together. Derived
 * screens hook in by overriding steps such as `setUnitState` and `showUnitsCount`.
 */
#include "units/list/Inventory.h"

#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/NineSlice.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/menu/Footer.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/TouchNode.h"
#include "frame/widgets/Widgets.h"
#include "units/detail/UnitDetail.h"
#include "units/list/UnitFilterPopup.h"
#include "units/list/UnitsListLayer.h"
#include "units/widgets/UnitUtil.h"

#include <algorithm>
#include <ranges>

using namespace eng;

namespace {

constexpr Size kSortButtonSize{60, 38};
/// What the back and SORT buttons leave free for the title.
constexpr float kTitleWidth = 172;
constexpr Size kCountSize{148, 16};
constexpr float kCountScaleX = 0.45f;
constexpr Color3 kOverCapacityColor{246, 0, 7};

/// The list's opacity cascades, so one action fades it; the menu's own slides would run one on every node in it.
Action listSlide(float distance, const Action& fade)
{
    return act::spawn(act::easeInOut(act::moveBy(MenuScene::kSlideTime, {distance, 0}), 2), fade);
}

// Up to the capacity one label is enough, so 50 of 50 is still plain. At 52 of 50, the "52" gets
// the warning colour in a label of its own, and the node is as wide as both labels together.
Node* createCountText(int count, int capacity)
{
    const std::string limit = "/" + std::to_string(capacity);
    if (count <= capacity)
        return plainLabel(std::to_string(count) + limit, 16);

    GameLabel* excess = plainLabel(std::to_string(count), 16, kOverCapacityColor);
    GameLabel* rest = plainLabel(limit, 16);
    Node* both = Node::create({widthOf(excess) + widthOf(rest), heightOf(rest)});
    both->add(excess, Anchor::MiddleLeft, at(0, 0.5f));
    both->add(rest, Anchor::MiddleRight, at(1, 0.5f));
    return both;
}

} // namespace

Inventory* Inventory::create()
{
    return make<Inventory>();
}

Scene* Inventory::createScene()
{
    return sceneOf(create(), Screen::Inventory);
}

bool Inventory::init()
{
    return initWithBackButton(true);
}

bool Inventory::initWithBackButton(bool withBackButton)
{
    if (!MenuScene::init())
        return false;
    addBackgroundImage("bg.png");
    addSubHeader(getSubHeaderStr(), withBackButton, false);
    showTitle(getSubHeaderStr());
    // Needs the sub-header from above, on which it places the SORT button.
    setupFilter();
    return true;
}

std::string Inventory::getSubHeaderStr()
{
    return Util::LS("INVENTORY");
}

void Inventory::showTitle(const std::string& title)
{
    auto* label = subHeader->getChildByName<GameLabel>("title");
    label->setString(title);
    // Undoes the shrinking for an earlier, longer title before the new one is measured.
    label->setScale(1);
    shrinkToWidth(label, kTitleWidth);
}

void Inventory::setupFilter()
{
    filterPopup_ = UnitFilterPopup::create(toTag(getScreenId()));
    addChild(filterPopup_, kPopupZ);
    // The callback runs when the popup closes, by which time the button created below exists. It
    // makes SORT active again, which opening the popup had turned off.
    filterPopup_->setOnClose([this] {
        sortButton_->setActive(true);
        sortUnitList();
    });

    sortButton_ = subHeader->add(textButton(ButtonType::Secondary, "", kSortButtonSize), Anchor::MiddleRight,
                                 at(0, 0.5f) + Vec2(getContentSize().width - 20, 0), 1);
    sortButton_->setName("sortButton");
    auto* caption = sortButton_->add(plainLabel(Util::LS("SORT"), 14), Anchor::TopMiddle, at(0.5f, 1) - Vec2(0, 1), 1);
    shrinkToWidth(caption, kSortButtonSize.width - 8);
    sortKeyLabel_ = sortButton_->add(plainLabel("", 10, Colors::White, FontType::Regular), Anchor::BottomMiddle,
                                     at(0.5f, 0) + Vec2(0, 6), 1);
    refreshFilterButton();
    onTap(sortButton_, [this] {
        sortButton_->setActive(false);
        filterPopup_->open();
    });
}

void Inventory::refreshFilterButton()
{
    sortKeyLabel_->setString(UnitUtil::getElementFilterPropertyString(filterPopup_->getCurrentSortKey()));
}

// Closing the filter takes the same path as entering the scene: clearing `entered` and calling
// `onEnter` by hand reloads the list and runs the base's entry again.
void Inventory::sortUnitList()
{
    refreshFilterButton();
    entered = false;
    onEnter();
}

void Inventory::onEnter()
{
    Util::log("Unit Inventory scene onEnter called");
    clearBadges();
    // The grid is built before the base's `onEnter`, so that whatever this starts finds the new
    // list.
    refreshData();
    MenuScene::onEnter();
}

// Reports the new units as seen. `units_` has been through the filter, so a new unit that it
// removed is not reported. Entries without a positive id or of another user are left out, and with
// none left no request is sent. The answer is ignored.
void Inventory::onExit()
{
    MenuScene::onExit();
    const int uid = userManager().getUserData().uid;
    std::vector<int> seen;
    for (const UserUnit& unit : units_)
        if (unit.isNew && unit.userUnitId > 0 && unit.uid == uid)
            seen.push_back(unit.userUnitId);
    if (!seen.empty())
        unitManager().postUnitResetNew(seen, [](const ManagerRequest::Status&) {});
}

void Inventory::refreshData()
{
    Util::log("Populate monster data...");
    removeChild(grid_);

    // Starts from the full list each time, so that a loosened filter brings units back.
    units_ = unitManager().getUserUnits();
    preFilteredAction();
    filterPopup_->getFilter().applyTo(units_);
    postFilteredAction();

    const UnitSortKey key = filterPopup_->getCurrentSortKey();
    const bool grouped = key == UnitSortKey::PASSIVE || key == UnitSortKey::GROUP || key == UnitSortKey::BUMP;
    grid_ = UnitsListLayer::create();
    grid_->setData(units_, key, grouped, getPaddingBottom());
    const float middle = (bottomOf(subHeader) - 10 + (footer ? topOf(footer) : 0)) / 2;
    add(grid_.get(), Anchor::Middle, at(0.5f, 0) + Vec2(0, middle));
    // The footer is translucent, and units would show between its icons.
    if (footer)
        grid_->endViewAt(topOf(footer));
    grid_->getScrollView()->setDelegate(this);

    // Goes before the count, because `Disposal` creates its panel in `setUnitState` and raises the
    // count only if that panel exists.
    setUnitState();
    // Counts all the units against the limit, not just those that passed the filter.
    showUnitsCount(unitManager().getUserUnitsCount(), userManager().getUserData().maxUnit);
}

// Pairs nodes and units by index, up to the shorter of the two, so that a node added after the
// cells is not taken for one. With 5 units and 6 nodes the result has 5 cells. Before the first
// `refreshData` there is no grid, and the result is empty.
std::vector<Inventory::Cell> Inventory::cells() const
{
    std::vector<Cell> all;
    if (!grid_)
        return all;
    const auto& nodes = grid_->getListLayer()->getChildren();
    const auto count = static_cast<int>(std::min(nodes.size(), units_.size()));
    all.reserve(count);
    for (int index = 0; index < count; ++index) {
        auto* node = static_cast<TouchNode*>(nodes[index].get());
        all.push_back({index, node, node->getChildByName<UnitSprite>(UnitsListLayer::kIconName), units_[index]});
    }
    return all;
}

void Inventory::setUnitState()
{
    clearBadges();
    std::vector<int> inUse = unitManager().getUserUnitsInUse();
    for (const Cell& cell : cells()) {
        addStatusBadges(cell, inUse);
        bindDetail(cell.node, cell.unit.userUnitId, false);
        // Replaces the tap from `bindDetail` by the long press's handler, so both go through
        // `openDetail`, which plays the sound before it starts the slide.
        cell.node->onTouch = cell.node->onLongPressed;
    }
}

// Removes the id that it finds: with 7 and 9 in use, unit 9 returns true and leaves 7. The caller
// therefore needs a fresh list for each pass over the cells.
bool Inventory::takeFromInUse(std::vector<int>& inUse, const UserUnit& unit)
{
    const auto entry = std::ranges::find(inUse, unit.userUnitId);
    if (entry == inUse.end())
        return false;
    inUse.erase(entry);
    return true;
}

// Uses up the cell's entry in `inUse`, so it should run once per cell and pass: a second call
// would find the unit no longer in use. The result lets a screen treat such units differently.
bool Inventory::addStatusBadges(const Cell& cell, std::vector<int>& inUse)
{
    if (cell.unit.isLocked) {
        Util::log(format("%dth unit is locked", cell.index));
        addBadge(cell, UnitSprite::LOCKED);
    }
    if (cell.unit.isNew) {
        Util::log(format("%dth unit is the new one", cell.index));
        addBadge(cell, UnitSprite::NEW);
    }
    const bool inSquad = takeFromInUse(inUse, cell.unit);
    if (inSquad)
        addBadge(cell, UnitSprite::IN_USE);
    return inSquad;
}

Sprite* Inventory::addBadge(const Cell& cell, UnitSprite::Badge badge)
{
    // Badges are recorded here for `clearBadges`; one put on an icon directly would stay there at
    // the next redraw.
    return badges_.emplace_back(cell.icon->addBadge(badge));
}

void Inventory::addCounterBadge(const Cell& cell, int number)
{
    addBadge(cell, UnitSprite::COUNTERS)->add(outlinedLabel(std::to_string(number), 12), Anchor::Middle, centred);
}

void Inventory::clearBadges()
{
    if (!badges_.empty())
        Util::log("Clearing badges...");
    for (Sprite* badge : badges_)
        badge->removeFromParent();
    // Forgetting the badges keeps the next call from removing them a second time.
    badges_.clear();
}

// With `keepTap` the cell's own tap handler stays and just the long press opens the detail. The
// handlers capture the unit's id rather than its index, so they do not depend on the order of the
// list.
void Inventory::bindDetail(TouchNode* cell, int userUnitId, bool keepTap)
{
    if (!keepTap) {
        cell->onTouch = [this, userUnitId] {
            slideOutAndPush([userUnitId] {
                playSound(Sfx::ButtonPositive);
                return UnitDetail::createSceneWithUserUnitId(userUnitId);
            });
        };
    }
    cell->onLongPressed = [this, userUnitId] { openDetail(userUnitId); };
    cell->skipTapInterval = false;
    cell->enableSwallowTouch(false);
    cell->enableAnimation(true);
}

void Inventory::openDetail(int userUnitId)
{
    playSound(Sfx::ButtonPositive);
    slideOutAndPush([userUnitId] { return UnitDetail::createSceneWithUserUnitId(userUnitId); });
}

// Replaces the count on each call, which lets an override move it from a known place.
void Inventory::showUnitsCount(int count, int capacity)
{
    Util::log(format("setting up units count display, current user units count: %d, max user units count: %d", count,
                     capacity));
    removeChild(unitsCount_);
    unitsCount_ = add(NineSlice::create("stat_backing.png", kCountSize), Anchor::MiddleRight, at(1, 0) + Vec2(-2, 76));
    if (!unitsCount_)
        return;
    unitsCount_->setScaleX(kCountScaleX);
    Node* text = unitsCount_->add(createCountText(count, capacity), Anchor::Middle, centred);
    // The backing is squeezed to 148 * 0.45 = 66.6 wide, which would squeeze its children too.
    // Scaling the text by 1 / 0.45, about 2.22, cancels that. The limit below is in the backing's
    // own units, so it stands for the same 66.6.
    text->setScaleX(1 / kCountScaleX);
    shrinkToWidth(text, kCountSize.width);
}

// Scrolling turns off the touch of the unit cells, so that the finger that drags the list does not
// open or pick a unit.
void Inventory::scrollViewDidScroll(uix::ScrollView* view)
{
    // A screen may have put a panel of its own after the cells.
    for (Node* cell : view->getContainer()->getChildren() | std::views::take(units_.size()))
        static_cast<TouchNode*>(cell)->enableTouch(false);
}

void Inventory::fadeInElements()
{
    slideIn(subHeader, 0, kSubHeaderSlideInTime);
    if (!grid_)
        return;
    const float distance = getContentSize().width / 2;
    Node* list = grid_->getListLayer();
    // A slide still running would add its movement to the new one and leave the list off its
    // place.
    list->stopAllActions();
    // On a width of 320 the list starts at -160, transparent, and the slide by 160 brings it to 0.
    list->setPositionX(-distance);
    list->setOpacity(0);
    list->runAction(listSlide(distance, act::fadeIn(kSlideTime)));
}

void Inventory::fadeOutElements()
{
    runFadeOutAction(subHeader, {-subHeader->getContentSize().width, 0}, kSubHeaderSlideInTime);
    // Moves on from wherever the list stands; `fadeInElements` sets its position and opacity
    // afresh, so nothing has to be restored here.
    if (grid_)
        grid_->getListLayer()->runAction(listSlide(-getContentSize().width / 2, act::fadeOut(kSlideTime)));
}
