/*
 * Opens unit screens, picks units out of the inventory list and plays the tutorial's enhancement
 * and morph. Steps that pick a unit first wait for the inventory and then search its cells, by the
 * player's own unit id or by the master id. In the tutorial, awaitGuidance comes before the taps
 * that follow the pointer, so a missing pointer shows up at the step that lacks it.
 */
#include "tests/support/game/UnitSteps.h"

#include "frame/Util.h"
#include "frame/widgets/TouchNode.h"
#include "units/Units.h"
#include "units/detail/UnitDetail.h"
#include "units/enhance/GrowthTutorial.h"

void openUnitScreen(Journey& game, const std::string& rowKey)
{
    game.tapUntil("footerUnits", [&] { return game.first<Units>() != nullptr; });
    // The row is tapped until the hub has gone, and the pause that follows lets the new screen
    // slide in.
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
    // Two units of the same kind give the same id twice, so the length equals the number of cells.
    for (const Inventory::Cell& cell : game.waitFor<Inventory>()->cells())
        ids.push_back(cell.unit.unitId);
    return ids;
}

void sellUnits(Journey& game, const std::vector<int>& userUnitIds)
{
    // The taps only select. OK then submits the selection, and okBtn confirms it in the popup that
    // follows.
    for (const int id : userUnitIds)
        tapUnit(game, id);
    game.tap(Util::LS("OK"));
    game.tap("okBtn");
    game.wait(1);
}

namespace {

/// Waits for the tutorial's pointer and for the screen to take touches, and takes a screenshot.
void awaitGuidance(Journey& game, const std::string& shot)
{
    // The pointer of the step before could still be there and would satisfy the wait below at
    // once, so it gets a moment to go.
    game.wait(0.3f);
    game.waitFor("tapNode");
    game.wait(1.2f);
    game.screenshot(shot);
}

// Takes a plain function pointer, so a lambda passed here must capture nothing.
void tapFirstUnit(Journey& game, bool (*matches)(int unitId))
{
    for (const Inventory::Cell& cell : game.waitFor<Inventory>()->cells())
        if (matches(cell.unit.unitId))
            return game.tap(cell.node);
    game.fail("The tutorial's unit is not listed");
}

} // namespace

void sendTutorialEnhancement(Journey& game)
{
    constexpr int kSurgeAmp = 93;
    awaitGuidance(game, "tutorial-enhance-target");
    // The target must be chosen before the material, since the same list is tapped for both and
    // the pointer asks for them in that order.
    tapFirstUnit(game, GrowthTutorial::isTarget);
    awaitGuidance(game, "tutorial-enhance-material");
    tapFirstUnit(game, [](int unitId) { return unitId == kSurgeAmp; });
    awaitGuidance(game, "tutorial-enhance-submit");
    game.tap("enhanceButton");
}

void sendTutorialMorph(Journey& game)
{
    // The lesson's picture is the sign to begin, because no pointer shows until the lesson has
    // been closed with OK.
    game.waitFor("tutorial/tutorial_morph.png");
    game.wait(1);
    game.screenshot("tutorial-morph-lesson");
    game.tap(Util::LS("OK"));
    awaitGuidance(game, "tutorial-morph-tab");
    game.tap("footerUnits");
    awaitGuidance(game, "tutorial-morph-row");
    game.tap(Util::LS("MORPH"));
    awaitGuidance(game, "tutorial-morph-target");
    tapFirstUnit(game, GrowthTutorial::isTarget);
    awaitGuidance(game, "tutorial-morph-submit");
    game.tap("morphButton");
}

void playGrowthTutorial(Journey& game)
{
    sendTutorialEnhancement(game);
    awaitGuidance(game, "tutorial-enhance-result");
    // Closing the enhancement's result brings up the lesson on morphing, for which
    // sendTutorialMorph waits first.
    game.tap(Util::LS("OK"));
    sendTutorialMorph(game);
    game.waitFor<UnitDetail>();
    awaitGuidance(game, "tutorial-morph-card");
    game.tap("backButton");
    game.waitFor("tutorial/tutorial_podwarp.png");
    game.wait(1);
    game.screenshot("tutorial-warp-lesson");
}
