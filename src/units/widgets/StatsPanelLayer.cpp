/*
 * Builds the panel with a unit's three stat rows and, if asked for, its icons. The factories store
 * a unit and its kind's info along with their source; `init` then picks the width and creates the
 * background, and `setup` fills it. The source decides whether the unit's own stats or the initial
 * ones of its kind are shown. `setup` and the row builder are virtual, so a subclass can replace
 * the contents and keep the frame.
 */
#include "units/widgets/StatsPanelLayer.h"

#include "data/unit/UnitManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/widgets/GameLabel.h"
#include "units/widgets/StatRow.h"
#include "units/widgets/UnitUtil.h"

using namespace eng;

namespace {

constexpr float kWidthWithIcons = 188;
constexpr float kWidthWithoutIcons = 210;
constexpr Vec2 kLowerIconPosition{5, 2};

// Only the base stats are copied; the additive ones keep the defaults of `UserUnit`.
UserUnit withInitialStats(const UnitInfo& info)
{
    UserUnit unit;
    unit.hp = info.initialHp;
    unit.attack = info.initialAttack;
    unit.speed = info.initialSpeed;
    unit.loot = info.initialLoot;
    return unit;
}

} // namespace

StatsPanelLayer* StatsPanelLayer::create(int userUnitId, DisplayIcon displayIcon)
{
    const UserUnit unit = unitManager().getUserUnitById(userUnitId);
    return make<StatsPanelLayer>(Source::UserUnitId, unit, unitManager().getUnitInfoByUnitId(unit.unitId), displayIcon);
}

StatsPanelLayer* StatsPanelLayer::createWithUserUnit(const UserUnit& unit, DisplayIcon displayIcon)
{
    return make<StatsPanelLayer>(Source::UserUnit, unit, unitManager().getUnitInfoByUnitId(unit.unitId), displayIcon);
}

StatsPanelLayer* StatsPanelLayer::createWithUnitId(int unitId, DisplayIcon displayIcon)
{
    // No particular unit exists here, so a default one is stored and `setup` takes the stats from
    // the info.
    return make<StatsPanelLayer>(Source::UnitId, UserUnit(), unitManager().getUnitInfoByUnitId(unitId), displayIcon);
}

StatsPanelLayer::StatsPanelLayer(Source source, UserUnit unit, UnitInfo info, DisplayIcon displayIcon)
    : unit_(std::move(unit)), info_(std::move(info)), source_(source), displayIcon_(displayIcon)
{
}

bool StatsPanelLayer::init()
{
    return initWithWidth(displayIcon_ == DisplayIcon::NONE ? kWidthWithoutIcons : kWidthWithIcons);
}

bool StatsPanelLayer::initWithWidth(float width)
{
    setIgnoresAnchorForPosition(false);
    setAnchorPoint(Anchor::Middle);
    setContentSize({width, kHeight});
    background_ = add(NineSlice::create("stats_bg.png", getContentSize()), Anchor::Middle, centred);
    if (!background_)
        return false;
    // `setup` adds to `background_`, so it must come after the check. It is called from here and
    // not from the constructor, where a subclass's override would not be reached.
    setup();
    return true;
}

Action StatsPanelLayer::getTintAction(bool greenFirst)
{
    constexpr float seconds = 0.5f, rate = 0.5f;
    const Action green = act::easeIn(act::tintTo(seconds, Util::COLOR_LIGHT_GREEN), rate);
    const Action red = act::easeOut(act::tintTo(seconds, Colors::Red), rate);
    // One round takes a second, half of it for each colour, and `greenFirst` only sets which comes
    // first.
    return act::forever(greenFirst ? act::sequence(green, red) : act::sequence(red, green));
}

Size StatsPanelLayer::rowSize() const
{
    // The height is shared equally: 46 over three rows is about 15.3 each.
    return {getContentSize().width, kHeight / kStatStyles.size()};
}

void StatsPanelLayer::setup()
{
    const UserUnit shown = source_ == Source::UnitId ? withInitialStats(info_) : unit_;
    // The order of both arrays must match `kStatStyles`, because the loop pairs them by index: hit
    // points, attack, speed.
    const std::array values{shown.hp, shown.attack, shown.speed};
    const std::array boosts{shown.additiveHp, shown.additiveAttack, shown.additiveSpeed};
    const float left = displayIcon_ == DisplayIcon::NONE ? 0 : addIcons(shown.loot);
    for (std::size_t i = 0; i < kStatStyles.size(); ++i) {
        const StatStyle& style = kStatStyles[i];
        // With a height of 46 the rows' middles come to 36.5, 23 and 9.5.
        background_->add(setupUnitStatHelper(Util::LS(style.nameKey), style.barPicture, style.type, values[i],
                                             boosts[i], style.maximum, rowSize()),
                         Anchor::MiddleLeft, {left, style.yIn(kHeight)});
    }
}

float StatsPanelLayer::addIcons(int loot)
{
    if (displayIcon_ == DisplayIcon::LOOT)
        background_->add(UnitUtil::createLootIcon(loot), Anchor::BottomLeft, kLowerIconPosition);
    else if (auto* combo = unitManager().getUnitComboImg(info_.id))
        background_->add(combo, Anchor::BottomLeft, kLowerIconPosition)->setScale(0.6f);

    auto* launchType = background_->add(UnitUtil::getLaunchTypeSprite(info_.id), Anchor::TopLeft, {5, kHeight - 5});
    // The bars start at the launch type's right edge, or at the panel's edge if there is no such
    // sprite.
    return launchType ? rightOf(launchType) : 0;
}

Node* StatsPanelLayer::setupUnitStatHelper(const std::string& name, const std::string& barPicture, StatType type,
                                           int value, int boost, int maximum, Size size)
{
    StatRow* row = StatRow::create(name, barPicture, type, value, maximum, size);
    // The fill shows the value without the boost, which is added as a separate bar. A boost of 0
    // or less leaves a plain row.
    if (row && boost > 0) {
        // The label starts out light green, so the tint begins with red to make the change visible
        // at once.
        row->addGainLabel(boost, 3)->runAction(getTintAction(false));
        row->addGainBar(boost);
    }
    return row;
}
