/*
 * Builds the rows of a stats panel that show the target's present values together with what the
 * chosen materials would add. init stores the inputs, setup turns them into three arrays in the
 * same row order, and addRows makes one row from each position. Gains from levels and from boosts
 * stay apart as labels but share one gain bar.
 */
#include "units/enhance/EnhancementStatsPanelLayer.h"

#include "engine/action/Actions.h"
#include "frame/Util.h"
#include "frame/widgets/GameLabel.h"
#include "units/widgets/StatRow.h"

#include <algorithm>

using namespace eng;

namespace {

constexpr float kPlateOverlap = 12;
constexpr float kLevelGainOffset = -1;
constexpr float kBoostOffset = 40;

// The order has to match kStatStyles, because addRows pairs styles and values by index alone. A
// stat missing from the map makes `at` throw.
std::array<int, 3> inRowOrder(const UnitManager::StatMap& stats)
{
    return {stats.at(StatType::Hp), stats.at(StatType::Attack), stats.at(StatType::Speed)};
}

} // namespace

EnhancementStatsPanelLayer* EnhancementStatsPanelLayer::create(const UserUnit& target,
                                                               const UnitManager::MaterialIds& materials, int gainedExp,
                                                               int reachedLevel)
{
    return make<EnhancementStatsPanelLayer>(target, materials, gainedExp, reachedLevel);
}

bool EnhancementStatsPanelLayer::init(const UserUnit& target, const UnitManager::MaterialIds& materials, int gainedExp,
                                      int reachedLevel)
{
    // setup reads these fields, so they are filled before initWithWidth is called.
    unit_ = target;
    info_ = unitManager().getUnitInfoByUnitId(target.unitId);
    materials_ = materials;
    gainedExp_ = gainedExp;
    reachedLevel_ = reachedLevel;
    return initWithWidth(kWidth);
}

void EnhancementStatsPanelLayer::setup()
{
    const UnitManager& units = unitManager();
    const int id = unit_.userUnitId;
    // The gain is settled first because the level may be derived from it. A gain that really is 0
    // is simply worked out again.
    const int gainedExp = gainedExp_ != 0 ? gainedExp_ : units.getGainedExp(id, materials_);
    const int level = reachedLevel_ != 0 ? reachedLevel_ : units.getReachedLevel(id, gainedExp);
    addRows({unit_.hp, unit_.attack, unit_.speed}, inRowOrder(units.getReachedStats(id, level)),
            inRowOrder(units.getReachedBoostStats(id, materials_)));
}

// `reached` holds totals and is turned into a difference here, so 120 now and 150 at the reached
// level give a gain of 30. `boosts` already holds the amounts to add.
void EnhancementStatsPanelLayer::addRows(const Stats& current, const Stats& reached, const Stats& boosts)
{
    for (std::size_t i = 0; i < kStatStyles.size(); ++i) {
        const StatStyle& style = kStatStyles[i];
        background_->add(setupUnitStatHelper(Util::LS(style.nameKey), style.barPicture, style.type, current[i],
                                             reached[i] - current[i], boosts[i], style.maximum, rowSize()),
                         Anchor::MiddleLeft, {2, style.yIn(kHeight)});
    }
}

// Returns null if the row cannot be created. A gain of 0 or less gets no label.
Node* EnhancementStatsPanelLayer::setupUnitStatHelper(const std::string& name, const std::string& barPicture,
                                                      StatType type, int value, int levelGain, int boost, int maximum,
                                                      Size size)
{
    StatRow* row = StatRow::create(name, barPicture, type, value, maximum, size, kPlateOverlap);
    if (!row)
        return nullptr;
    if (levelGain > 0)
        row->addGainLabel(levelGain, kLevelGainOffset)->runAction(getTintAction(false));
    if (boost > 0)
        row->addGainLabel(boost, kBoostOffset)->runAction(getTintAction(true));
    // Each gain is cut off at 0 before adding, so a negative one cannot shorten the bar of the
    // other: -5 and 10 give 10.
    if (const int gain = std::max(levelGain, 0) + std::max(boost, 0); gain > 0)
        row->addGainBar(gain);
    return row;
}
