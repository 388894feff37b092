#include "tests/support/game/UnitSteps.h"

#include "frame/Util.h"
#include "frame/widgets/TouchNode.h"
#include "units/Units.h"

void openUnitScreen(Journey& game, const std::string& rowKey)
{
    game.tapUntil("footerUnits", [&] { return game.first<Units>() != nullptr; });
    game.tapUntil(Util::LS(rowKey), [&] { return !game.first<Units>(); });
    game.wait(0.6f);
}

Inventory::Cell cellOf(Journey& game, int userUnitId)
{
    for (const Inventory::Cell& cell : game.waitFor<Inventory>()->cells())
        if (cell.unit.userUnitId == userUnitId)
            return cell;
    game.fail("Unit " + std::to_string(userUnitId) + " is not listed");
}

void tapUnit(Journey& game, int userUnitId)
{
    game.tap(cellOf(game, userUnitId).node);
}

std::vector<int> listedUnitIds(Journey& game)
{
    std::vector<int> ids;
    for (const Inventory::Cell& cell : game.waitFor<Inventory>()->cells())
        ids.push_back(cell.unit.unitId);
    return ids;
}

void sellUnits(Journey& game, const std::vector<int>& userUnitIds)
{
    for (const int id : userUnitIds)
        tapUnit(game, id);
    game.tap(Util::LS("OK"));
    game.tap("okBtn");
    game.wait(1);
}
