// Filling, using and clearing squads, and the tutorial's steps on the unit screens.
#include "data/tutorial/TutorialManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "frame/Util.h"
#include "frame/widgets/Button.h"
#include "frame/widgets/TouchNode.h"
#include "tests/support/game/BattleSteps.h"
#include "tests/support/game/QuestSteps.h"
#include "tests/support/game/UnitSteps.h"
#include "units/Units.h"
#include "units/detail/UnitDetail.h"
#include "units/squad/EditSquad.h"
#include "units/squad/SquadCarousel.h"
#include "units/squad/SquadLayer.h"
#include "units/squad/UnitSwapConfirmation.h"
#include "units/squad/UpdateSquadUnit.h"

#include <gmock/gmock.h>

using namespace eng;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

void swipeToNextSquad(Journey& game)
{
    const float y = visibleSize().height - 150;
    game.drag({260, y}, {100, y});
    game.wait(1);
}

// Works on whichever squad the carousel is showing, so swipe to the right page first. Slots count
// from 0.
void tapSlot(Journey& game, int slot)
{
    game.tap(game.waitFor<SquadCarousel>()->getCurrentPage()->getSlot(slot));
    game.wait(0.6f);
}

// Goes from the editor through the unit choice and the confirmation, and returns only when the
// editor is back, so calls can follow one another.
void fillSlot(Journey& game, int slot, int userUnitId)
{
    tapSlot(game, slot);
    tapUnit(game, userUnitId);
    game.wait(0.5f);
    game.screenshot("squads-swap-empty");
    game.tap("okBtn");
    game.waitFor<EditSquad>();
    game.wait(1);
}

bool isEnabled(Journey& game, const std::string& buttonName)
{
    // The cast is unchecked, so the name has to belong to a Button.
    return static_cast<Button*>(game.waitFor(buttonName))->isTouchEnabled();
}

} // namespace

TEST(Squads, AThirdSquadIsFilledPutInUseAndTakenOnAQuest)
{
    Journey game;
    const std::vector<int> recruits = game.signUp({.units = {{7, 40}, {18, 40}, {51, 40}}}).unitIds;
    game.startAt(&EditSquad::createScene);
    game.screenshot("squads-editor");
    EXPECT_TRUE(game.sees(Util::LS("TAP TO SWAP UNITS")));
    EXPECT_FALSE(isEnabled(game, "clearButton")) << "the first squad always stays";

    swipeToNextSquad(game);
    swipeToNextSquad(game);
    ASSERT_TRUE(game.sees("3/5"));
    game.screenshot("squads-empty");
    for (int slot = 0; slot < Squad::kSlotCount; ++slot) {
        // Checked before each slot is filled, so the squad must stay unusable until its last slot
        // is taken.
        EXPECT_FALSE(isEnabled(game, "useButton"));
        fillSlot(game, slot, recruits[slot]);
    }
    game.tap("useButton");
    game.waitFor(Util::LS("IN USE"));
    game.wait(1);
    game.screenshot("squads-third");
    // Squads are numbered from 0 here, so order 2 is the page shown as 3/5.
    EXPECT_THAT(unitManager().getSquadByOrder(2).userUnitIds, ElementsAreArray(recruits));
    EXPECT_EQ(userManager().getUserData().squadInUse, 2);

    game.tap("footerHome");
    quest::goIntoBattle(game);
    ASSERT_TRUE(BattleSteps(game).waitForTurn());
    std::vector<int> party;
    for (const UnitSprite* icon : game.all<UnitSprite>())
        party.push_back(icon->getUnitId());
    // The recruits are compared by unit id, not by the ids of the account's own copies, and other
    // unit sprites on the battle screen are allowed.
    EXPECT_THAT(party, testing::IsSupersetOf({7, 18, 51}));
}

TEST(Squads, AFailedSwapCanBeSentAgainAndASquadCanBeCleared)
{
    Journey game;
    const int recruit = game.signUp({.units = {{7}}}).unitIds[0];
    game.startAt(&EditSquad::createScene);
    swipeToNextSquad(game);
    EXPECT_FALSE(isEnabled(game, "clearButton"));

    // Empties the record so that only sounds caused by the next tap can appear in it.
    game.soundsPlayed().clear();
    game.tap(Util::LS("ADD UNIT"));
    game.waitFor<UpdateSquadUnit>();
    game.wait(0.6f);
    EXPECT_THAT(game.soundsPlayed(), IsEmpty()) << "an empty slot opens its choice without a sound";
    tapUnit(game, recruit);
    game.server().refuseNext("deck/unit", "Try later.");
    game.tap("okBtn");
    game.waitFor("Try later.");
    // This closes the refusal message. The confirmation stays open beneath it, and its own OK
    // button sends the swap again further down.
    game.tap("okBtn");
    game.wait(1);
    EXPECT_TRUE(unitManager().getIsSquadEmpty(1));
    game.tap("okBtn");
    game.waitFor<EditSquad>();
    game.wait(1);

    tapSlot(game, 2);
    game.screenshot("squads-unit-choice");
    tapUnit(game, recruit);
    // The recruit now stands in this squad, so tapping it opens its details instead of the swap
    // confirmation.
    game.waitFor<UnitDetail>();
    // One step back leaves the details and the other leaves the unit choice, ending at the editor.
    for (int screens = 0; screens < 2; ++screens) {
        game.pressBack();
        game.wait(1);
    }

    game.tap("clearButton");
    game.wait(0.5f);
    game.screenshot("squads-clear");
    game.tap(Util::LS("CLEAR"));
    game.wait(1);
    EXPECT_TRUE(unitManager().getIsSquadEmpty(1));
    // All three slots must offer to add a unit again.
    EXPECT_EQ(game.findAll(Util::LS("ADD UNIT")).size(), 3u);
}

TEST(Squads, TheTutorialLeadsTheNewestUnitIntoTheSquadAndOnToTheMissions)
{
    Journey game;
    const server::Account account = game.signUp({.tutorialStep = server::TutorialStep::Summon, .units = {{16}}});
    game.startAt(&Units::createScene);
    game.screenshot("tutorial-squad-lesson");
    game.tap(Util::LS("OK"));
    game.wait(1);
    game.tap(Util::LS("INVENTORY"));
    game.screenshot("tutorial-squad-row");
    game.tap(Util::LS("SQUADS"));

    game.waitFor<EditSquad>();
    game.wait(1);
    // The lesson waits for the second slot, so this tap must do nothing; otherwise the editor
    // would be gone before the next one.
    tapSlot(game, 0);
    game.screenshot("tutorial-squad-slot");
    tapSlot(game, 1);

    game.wait(1);
    game.screenshot("tutorial-squad-unit");
    // A unit already in the squad is not the one being taught, so the choice must stay open until
    // the new unit is tapped.
    tapUnit(game, account.squadIds[0]);
    ASSERT_TRUE(game.first<UpdateSquadUnit>());
    tapUnit(game, account.unitIds[0]);

    game.wait(1);
    game.screenshot("tutorial-squad-swap");
    // Unlike a refusal, a failed request is sent again when the error is closed: no second tap on
    // the confirmation follows, yet the swap is found done.
    game.server().failNext("deck/unit", 500);
    game.tap("okBtn");
    game.waitFor(Util::LS("Error"));
    game.tap("okBtn");

    game.waitFor("tutorial/tutorial_missions.png");
    EXPECT_EQ(unitManager().getSquadByOrder(0).userUnitIds[1], account.unitIds[0]);
    EXPECT_TRUE(tutorialManager().isNextStep(ForcedTutorialId::Mission));
    game.wait(1);
    game.screenshot("tutorial-missions-lesson");
    game.tap(Util::LS("OK"));
    game.wait(1);
    // The missions lesson must block the slots too, so the editor is still showing at the end.
    tapSlot(game, 0);
    game.screenshot("tutorial-missions-tab");
    EXPECT_TRUE(game.first<EditSquad>());
}

TEST(Squads, TheTutorialPointsAtNothingWhenEveryUnitStandsInASquad)
{
    Journey game;
    const server::Account account = game.signUp({.tutorialStep = server::TutorialStep::Summon});
    // Read once before the loop, which then sells each unit that is not in the squad and leaves
    // the tutorial no unit to point at.
    const server::Json units = game.server().playerData(account.uid)["unit"]["user_unit"];
    for (const auto& unit : units)
        if (const int id = unit["id"].asInt(); std::ranges::count(account.squadIds, id) == 0)
            game.server().call(account.uid, server::Method::Post, "unit/sell", {{"user_unit_id", std::to_string(id)}});

    game.startAt([&] { return UpdateSquadUnit::createScene(0, 1, account.squadIds[1]); });
    // With no unit to point at, the tutorial must not lay its tap area over the list, and a squad
    // member can be chosen as usual.
    EXPECT_FALSE(game.sees("tapNode"));
    tapUnit(game, account.squadIds[2]);
    game.waitFor<UnitSwapConfirmation>();
}
