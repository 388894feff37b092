/*
 * Lays units out in a scrolling grid and draws only the cells in sight. `setData` works out the
 * height of the content, fills a layer from its top edge downwards through `addCells`, puts it in
 * a scroll view and scrolls to the top. `ScrollToTop` and `endViewAt` use the view and layer that
 * it makes, so it has to run before them. The grouping helpers read the sort key to decide where a
 * titled run begins.
 */
#include "units/list/UnitsListLayer.h"

#include "data/unit/UnitManager.h"
#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/NineSlice.h"
#include "frame/Util.h"
#include "frame/widgets/ScrollView.h"
#include "frame/widgets/TouchNode.h"
#include "frame/widgets/Widgets.h"
#include "units/widgets/UnitSprite.h"

using namespace eng;

namespace {

constexpr int kColumns = 5;
constexpr float kCellSize = 60;
constexpr float kCellScale = 0.8f;
constexpr float kLeftMargin = 12;
constexpr float kListMargin = 10;
constexpr float kRoomPerGroup = 25;
constexpr Size kHeaderSize{200, 12.5f};
constexpr float kViewTopMargin = 78;
constexpr float kViewBottomMargin = 51;
constexpr int kTextZ = 100;
// Means that no group has been seen yet. If a list begins with units of this very id, `addCells`
// gives them no header.
constexpr int kNoGroup = -1;

/// A cell that is not drawn while it is scrolled out of sight, so that a frame costs the same however long the list.
class GridCell : public TouchNode {
public:
    void visit(Renderer& renderer, const Transform& parentToWorld) override
    {
        // Wide enough for the badges, the stat text and a group's header.
        const Rect reach{getPosition() - Vec2(kCellSize, kCellSize) / 2, {kHeaderSize.width, 2 * kCellSize}};
        // `reach` is built from the cell's position, which is in the parent's space, so the
        // parent's transform alone takes it to the world.
        if (!renderer.canShow(parentToWorld.apply(reach)))
            return;
        // Each visible cell starts a part of its own, which `CellLayer` then lets the renderer
        // interleave with those of the other cells.
        renderer.beginPart();
        TouchNode::visit(renderer, parentToWorld);
    }
};

/// Holds the cells. Drawn one after the other, each would take seven draw calls.
class CellLayer : public Layer {
public:
    void visit(Renderer& renderer, const Transform& parentToWorld) override
    {
        renderer.withInterleavedParts([&] { Layer::visit(renderer, parentToWorld); });
    }
};

bool hasGroups(UnitSortKey key)
{
    // `groupOf` and `groupTitle` treat whatever is neither `GROUP` nor `BUMP` as a passive, so a
    // key added here needs a branch in both.
    return key == UnitSortKey::GROUP || key == UnitSortKey::BUMP || key == UnitSortKey::PASSIVE;
}

int groupOf(const UnitInfo& info, UnitSortKey key)
{
    if (key == UnitSortKey::GROUP)
        return static_cast<int>(info.group);
    return key == UnitSortKey::BUMP ? info.powerId : info.abilityId;
}

std::string groupTitle(const UnitInfo& info, UnitSortKey key)
{
    if (key == UnitSortKey::GROUP)
        return UnitManager::getGroupStr(info.group);
    return key == UnitSortKey::BUMP ? unitManager().getSkillDataById(info.powerId).name
                                    : unitManager().getAbilityStr(info.abilityId);
}

float heightOfCells(const std::vector<UserUnit>& units, UnitSortKey key, bool withHeaders)
{
    if (!withHeaders)
        return kCellSize * static_cast<float>(units.size() / kColumns + 1);
    if (!hasGroups(key))
        return 0;

    float height = 0;
    int placeInGroup = 0;
    int previousGroup = kNoGroup;
    for (const UserUnit& unit : units) {
        if (placeInGroup % kColumns == 0)
            height += kCellSize;
        const int group = groupOf(unitManager().getUnitInfoByUnitId(unit.unitId), key);
        if (group == std::exchange(previousGroup, group)) {
            ++placeInGroup;
        } else {
            height += kRoomPerGroup;
            placeInGroup = 0;
        }
    }
    return height;
}

std::string statText(const UserUnit& unit, const UnitInfo& info, UnitSortKey key)
{
    switch (key) {
    case UnitSortKey::HP:
        return std::to_string(unit.hp);
    case UnitSortKey::ATTACK:
        return std::to_string(unit.attack);
    case UnitSortKey::LOOT:
        return std::to_string(unit.loot);
    case UnitSortKey::RARITY:
        return std::to_string(info.rarity);
    case UnitSortKey::SPEED:
        return UnitManager::getStatDisplayStr(StatType::Speed, unit.speed);
    default:
        // Sort keys without a number of their own, such as `ELEMENT` or `NEWEST`, show the level:
        // "LV12" for a unit at 12 whose maximum is 40, and the text for the maximum once it is
        // reached.
        return unit.level == info.maxLevel ? Util::LS("Level Max") : "LV" + std::to_string(unit.level);
    }
}

TouchNode* createCell(int index, int unitId, const std::string& text)
{
    auto* cell = make<GridCell>();
    cell->setContentSize({kCellSize, kCellSize});
    // The cell shows 48 wide while the columns are 60 apart, which leaves a gap of 12 between
    // neighbours.
    cell->setScale(kCellScale);
    cell->setName("touchnode_in_unitlistlayer_" + std::to_string(index));
    // Set on the cell, the icon and the header's backing alike, because a fade of the list has to
    // pass through each level to reach what is inside.
    cell->setCascadeOpacity(true);

    UnitSprite* icon = cell->add(UnitManager::getUnitSprite(unitId), Anchor::Middle, centred);
    icon->setName(UnitsListLayer::kIconName);
    icon->setCascadeOpacity(true);
    // The icon gives up its own handlers, so that touches are left to the cell, where the screens
    // bind theirs.
    icon->clearHandlers();

    GameLabel* stat = cell->add(shadowLabel(text, 9), Anchor::Middle, at(0.5f, 0), kTextZ);
    stat->enableOutline(Colors::Black, 1);
    return cell;
}

void addHeader(Node* cell, const std::string& title)
{
    auto* backing = NineSlice::create("stat_label_backing.png", {0, 0, 39, 12.5f}, {19, 0, 1, 12.5f});
    if (!backing)
        return;
    // The backing keeps its natural height of 12.5 and is then stretched to 25. The title in it is
    // scaled by half to undo that stretch, so its letters keep their proportions.
    backing->setContentSize(kHeaderSize);
    backing->setScaleY(2);
    backing->setCascadeOpacity(true);
    // The header is a child of the first cell in its run and stands above it, so it scrolls and
    // fades with that cell.
    cell->add(backing, Anchor::BottomLeft, {0, 66.5f}, kTextZ);
    backing->add(plainLabel(title, 16), Anchor::BottomLeft, {5, 0.5f})->setScaleY(0.5f);
}

} // namespace

UnitsListLayer* UnitsListLayer::create()
{
    return make<UnitsListLayer>();
}

void UnitsListLayer::setData(const std::vector<UserUnit>& units, UnitSortKey key, bool withHeaders, float paddingBottom)
{
    const Size screen = visibleSize();
    const float height = kListMargin + heightOfCells(units, key, withHeaders) + paddingBottom;
    Util::log(format("layerHeight = %f, paddingY = %f", height, paddingBottom));

    listLayer_ = make<CellLayer>();
    listLayer_->setContentSize({screen.width, height});
    listLayer_->setCascadeOpacity(true);
    // Headers are asked for by the caller but appear only when the sort key forms groups.
    addCells(units, key, withHeaders && hasGroups(key));

    scrollView_ =
        uix::ScrollView::createVertical({screen.width, screen.height - kViewTopMargin - kViewBottomMargin}, listLayer_);
    add(scrollView_.get(), Anchor::BottomLeft, {0, kViewBottomMargin});
    ScrollToTop();
}

void UnitsListLayer::addCells(const std::vector<UserUnit>& units, UnitSortKey key, bool withHeaders)
{
    // `y` is the bottom edge of the current row and moves down from the top. In a layer 400 high,
    // the first header takes it to 387.5 and the first row to 327.5. If a new group follows, it
    // drops by 18.75 and 60 to 248.75.
    float y = listLayer_->getContentSize().height;
    int column = 0;
    int headerGroup = kNoGroup;
    for (int index = 0; index < std::ssize(units); ++index) {
        const UserUnit& unit = units[index];
        const UnitInfo info = unitManager().getUnitInfoByUnitId(unit.unitId);
        TouchNode* cell = createCell(index, unit.unitId, statText(unit, info, key));
        // Only neighbours are compared, so the units have to arrive sorted by the same key, or a
        // group would get several headers.
        if (withHeaders && groupOf(info, key) != headerGroup) {
            headerGroup = groupOf(info, key);
            addHeader(cell, groupTitle(info, key));
            y -= kHeaderSize.height * (index == 0 ? 1 : 1.5f);
            // A new group starts a new row even when the last one is not full.
            column = 0;
        }
        if (column == 0)
            y -= kCellSize;
        listLayer_->add(cell, Anchor::BottomLeft, {kLeftMargin + static_cast<float>(column) * kCellSize, y});
        column = (column + 1) % kColumns;
    }
}

void UnitsListLayer::ScrollToTop()
{
    // A view of 439 over content of 1000 gives an offset of -561, which lines up their top edges.
    // Shorter content gets a positive offset and also sits at the top.
    scrollView_->setContentOffset({0, scrollView_->getViewSize().height - listLayer_->getContentSize().height});
}

void UnitsListLayer::endViewAt(float y)
{
    // With the layer at 0 and the view starting at 51, a `y` of 90 cuts 39. The view loses 39 in
    // height and moves up by 39, so its top edge stays where it was.
    const float cut = y - bottomOf(this) - scrollView_->getPositionY();
    scrollView_->setViewSize(scrollView_->getViewSize() - Size(0, cut));
    scrollView_->setPositionY(scrollView_->getPositionY() + cut);
    // The offset depends on the height of the view, so it has to be set again.
    ScrollToTop();
}
