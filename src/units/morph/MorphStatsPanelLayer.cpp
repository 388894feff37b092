/*
 * Fills the inherited panel with the initial stats of the next form and the additive stats of the
 * current unit. Both are stored before initWithWidth, so that setup finds them.
 */
#include "units/morph/MorphStatsPanelLayer.h"

MorphStatsPanelLayer* MorphStatsPanelLayer::create(const UserUnit& current, const UnitInfo& morphed)
{
    return eng::make<MorphStatsPanelLayer>(current, morphed);
}

bool MorphStatsPanelLayer::init(const UserUnit& current, const UnitInfo& morphed)
{
    unit_ = current;
    info_ = morphed;
    return initWithWidth(kWidth);
}

void MorphStatsPanelLayer::setup()
{
    const Stats initial{info_.initialHp, info_.initialAttack, info_.initialSpeed};
    addRows(initial, initial, {unit_.additiveHp, unit_.additiveAttack, unit_.additiveSpeed});
}
