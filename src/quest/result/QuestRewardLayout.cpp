// The rewards screen's windows: credits and experience, morph materials, and the pods.
#include "quest/result/QuestReward.h"

#include "data/item/GameManager.h"
#include "data/item/ItemManager.h"
#include "data/quest/QuestManager.h"
#include "data/unit/UnitManager.h"
#include "engine/core/Text.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/widgets/LabelWindow.h"
#include "frame/widgets/NumberCounter.h"
#include "frame/widgets/Widgets.h"
#include "quest/result/PodUnit.h"
#include "quest/result/QuestItem.h"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {

// Separates the rows of small materials as well as the rows of pods.
constexpr float kRowGap = 5;

constexpr Size kSmallCellSize{40, 15};
constexpr int kSmallPerRow = 4;
// Two full rows. createSmallMaterialArea only tells a first row from a second, so a larger number
// would need more row arithmetic there.
constexpr int kMostSmallMaterials = 8;
// Also the number of columns in the large area, which has a single row.
constexpr int kMostLargeMaterials = 6;
constexpr float kAreaGap = 2;
// The part of the window's height that is not content: 17 above it, the rest below.
constexpr float kMaterialWindowMargins = 29;

constexpr int kPodsPerRow = 5;
// Three full rows of kPodsPerRow.
constexpr int kMostPods = 15;
constexpr float kPodRowHeight = 48;

/// Where the given one of `columns` stands, when the outer ones are `margin` from the area's edges.
float columnX(const Node* area, int column, int columns, float margin)
{
    // Spreads the columns evenly between the margins: in an area 260 wide with margin 50, four
    // columns stand at 50, 103.3, 156.7 and 210. Needs at least two columns, as it divides by
    // columns - 1.
    return std::lerp(margin, widthOf(area) - margin, static_cast<float>(column) / static_cast<float>(columns - 1));
}

} // namespace

void QuestReward::setupRewardMap(const std::vector<QuestRewardData>& rewards)
{
    for (const QuestRewardData& reward : rewards) {
        // A missing entry starts at 0, so several rewards of one item add up: 2 and then 3 of the
        // same id give 5. One entry marked as new is enough to mark the id.
        rewardMap_[gameManager().getGameItemById(reward.gameItemId).itemType][reward.gameItemId] += reward.quantity;
        if (reward.isNew)
            newItemIds_.insert(reward.gameItemId);
    }
}

void QuestReward::setupScene()
{
    // The order of building matters: createCounter appends to counters_, so credits count first,
    // then experience, then the small materials from first to last.
    std::vector<Node*> sections{createQuestRewardCreditWindow()};
    if (!rewardMap_[GameItemType::MorphMaterial].empty())
        sections.push_back(createQuestRewardItemWindow());
    sections.push_back(createQuestRewardUnitWindow());
    // One window gap is passed for each section. pods_ is filled by the unit window, so its size
    // can only be read after that window is built; from 11 pods on, a third row makes the screen
    // crowded.
    layOutColumn(sections, kWindowGap * static_cast<float>(sections.size()), pods_.size() > 2 * kPodsPerRow);
}

NumberCounter* QuestReward::createCounter(int value, float seconds)
{
    auto* counter = NumberCounter::create(0, value, 12, seconds);
    // A counter of 0 is still returned and shown, but takes no step in the sequence and so causes
    // no counting sound.
    if (value > 0)
        counters_.emplace_back(counter);
    return counter;
}

Node* QuestReward::createQuestRewardCreditWindow()
{
    // The row shows a single entry, the one with the lowest item id, or 0 when no credits were
    // won. Experience comes from the stage's data instead of the reward list.
    const auto& credits = rewardMap_[GameItemType::Credit];
    Node* window = createWindow("MISSION REWARDS", 85);
    window->add(createQuestRewardCreditRow("icon_credits.png", Util::LS("CREDITS"),
                                           credits.empty() ? 0 : credits.begin()->second),
                Anchor::Middle, at(0.5f, 2.f / 3));
    window->add(createQuestRewardCreditRow("", Util::LS("XP"), questManager().getQuestStageById(stageId_).gainXP),
                Anchor::Middle, at(0.5f, 1.f / 3));
    return window;
}

Node* QuestReward::createQuestRewardCreditRow(const std::string& picture, const std::string& text, int value)
{
    auto* row = NineSlice::create("cell_backing.png", Size(200, 20));
    row->add(Sprite::create(picture), Anchor::Middle, at(0.01f, 0.5f));
    row->add(plainLabel(text, 12), Anchor::MiddleLeft, at(0.08f, 0.5f));
    row->add(createCounter(value, 1), Anchor::MiddleRight, at(0.98f, 0.5f));
    return row;
}

Node* QuestReward::createQuestRewardItemWindow()
{
    std::vector<Material> small;
    std::vector<Material> large;
    // The map is sorted by item id, which fixes the order of the materials in both areas.
    for (const auto& [gameItemId, quantity] : rewardMap_[GameItemType::MorphMaterial]) {
        const GameItemData gameItem = gameManager().getGameItemById(gameItemId);
        const ItemData item = itemManager().getItemById(gameItem.itemId);
        // An item that is neither small nor large is left out of the window.
        if (item.isSmall() || item.isLarge())
            (item.isLarge() ? large : small).push_back({gameItem.img, quantity});
    }
    Node* smallArea = createSmallMaterialArea(small);
    Node* largeArea = createLargeMaterialArea(large);

    // Five small materials and no large ones give 35 + 2 + 0 = 37, and with the margins a window
    // 66 high.
    const float content = heightOf(smallArea) + kAreaGap + (large.empty() ? 0 : heightOf(largeArea));
    const float height = std::trunc(content) + kMaterialWindowMargins;
    Util::log(format("-------- height: %d", static_cast<int>(height)), false);
    Node* window = createWindow("MORPH MATERIALS", height);

    // Runs down the window: the large area hangs below the small one if there is one, and
    // otherwise takes its place near the top.
    float top = height - 17;
    if (!small.empty())
        top = bottomOf(window->add(smallArea, Anchor::TopMiddle, {kWindowWidth / 2, top}));
    if (!large.empty())
        window->add(largeArea, Anchor::TopMiddle, {kWindowWidth / 2, top - kAreaGap});
    return window;
}

Node* QuestReward::createSmallMaterialArea(const std::vector<Material>& materials)
{
    // Materials beyond the eighth get no cell and no counter. Six materials make the area 15 + 20
    // = 35 high, with four cells hanging from y 35 and two from y 15.
    const int count = std::min<int>(materials.size(), kMostSmallMaterials);
    const float secondRowDrop = kSmallCellSize.height + kRowGap;
    const float height = kSmallCellSize.height + (count > kSmallPerRow ? secondRowDrop : 0);
    auto* area = Node::create({kWindowWidth, height});
    for (int i = 0; i < count; ++i) {
        const float y = i < kSmallPerRow ? height : height - secondRowDrop;
        area->add(createItemWithBacking(materials[i].picture, materials[i].quantity), Anchor::TopMiddle,
                  {columnX(area, i % kSmallPerRow, kSmallPerRow, 50), y});
        Util::log(format("-------- next height: %f, top_item height: %f, item_icon height: %f", y, height,
                         kSmallCellSize.height),
                  false);
    }
    return area;
}

Node* QuestReward::createLargeMaterialArea(const std::vector<Material>& materials)
{
    const int count = std::min<int>(materials.size(), kMostLargeMaterials);
    // The height is measured on a sample item, so it is known even when the list is empty.
    auto* area = Node::create({kWindowWidth, heightOf(QuestItem::create("morph5_earth.png"))});
    for (int i = 0; i < count; ++i) {
        auto* item = area->add(QuestItem::create(materials[i].picture), Anchor::Middle,
                               {columnX(area, i, kMostLargeMaterials, 30), heightOf(area) / 2});
        item->setScale(0.9f);
        items_.emplace_back(item);
    }
    return area;
}

Node* QuestReward::createItemWithBacking(const std::string& picture, int quantity)
{
    auto* cell = NineSlice::create("cell_backing.png", kSmallCellSize);
    // The icon is centred on the cell's left edge, so half of it hangs outside. The scale is set
    // only if there is an icon.
    if (auto* icon = cell->add(Sprite::create(picture), Anchor::Middle, at(0, 0.5f)))
        icon->setScale(0.8f);
    // Counts for half as long as the credit and experience rows, since up to eight of these run
    // one after another.
    cell->add(createCounter(quantity, 0.5f), Anchor::Middle, at(0.55f, 0.5f));
    return cell;
}

Node* QuestReward::createQuestRewardUnitWindow()
{
    int total = 0;
    for (const auto& [gameItemId, quantity] : rewardMap_[GameItemType::Unit]) {
        const int unitId = unitManager().getUnitInfoByUnitId(gameManager().getGameItemById(gameItemId).itemId).id;
        // The limit holds across all units: with quantities of 10 and 8, the second unit gets only
        // 5 pods. Only the first copy of a new unit is marked as new.
        for (int copy = 0; copy < quantity && pods_.size() < kMostPods; ++copy)
            pods_.emplace_back(PodUnit::create(unitId, copy == 0 && newItemIds_.contains(gameItemId)));
        // Counts the units without a pod too, but serves only the log.
        total += quantity;
    }
    const int shown = static_cast<int>(pods_.size());
    // Rounds up: 10 pods need 2 rows, 11 need 3.
    const int rows = (shown + kPodsPerRow - 1) / kPodsPerRow;
    Util::log(format("-------- unit_size: %d, row_num: %d", total, rows), false);

    // There is one gap fewer than there are rows, so three rows take 3 * 53 - 5 = 154.
    const float height = static_cast<float>(rows) * (kPodRowHeight + kRowGap) - kRowGap;
    auto* area = Node::create({kWindowWidth, height});
    // Behind the pods, so that a revealed icon gets its tap first.
    Util::addTouch(area, [this] { completeAnimation(); });
    for (int i = 0; i < shown; ++i) {
        // Pod 7 stands in row 1, column 2, counted from 0. The rows are spaced by the pod's real
        // height, so kPodRowHeight has to match it for the rows to fill the area.
        const float drop = static_cast<float>(i / kPodsPerRow) * (heightOf(pods_[i]) + kRowGap);
        area->add(pods_[i].get(), Anchor::TopMiddle,
                  {columnX(area, i % kPodsPerRow, kPodsPerRow, 25) - 1, height - drop});
    }
    return area;
}
