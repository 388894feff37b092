/*
 * Checks the nodes that stand in the arena besides the enemies: party units, shields, gyropads and
 * power-ups. Each test stages a battle, calls a node's methods directly as a turn would, lets time
 * pass and then looks at pictures, texts, positions and sounds. Many changes are animated, so the
 * waits are part of the checks: a state is read before the switch, after it, or once a node has
 * left.
 */
#include "battle/nodes/Gyropad.h"
#include "battle/nodes/PartyUnit.h"
#include "battle/nodes/PowerUp.h"
#include "battle/nodes/Shield.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "tests/battle/nodes/StagedBattle.h"

using namespace eng;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The idle, selected and ally backlights, which are the ball's first children.
std::vector<bool> shownBacklights(const StagedBattle& battle)
{
    std::vector<bool> shown;
    for (const Node* light : battle.find("ball-4.png")->getChildren())
        shown.push_back(light->isVisible());
    return shown;
}

TEST(PartyUnit, BacklightsFollowTheTurnsRoundAfterRound)
{
    StagedBattle battle;
    // The second party node is unit 4 of the staged squad, the one whose ball-4.png
    // shownBacklights looks up.
    PartyUnit* unit = battle.quest->getPartyNodes()[1];
    for (const bool own : {true, false, true}) {
        unit->becameActive(own);
        // The idle light stays on at first; the change to the selected or ally light comes within
        // a second.
        EXPECT_THAT(shownBacklights(battle), ElementsAre(true, false, false));
        // Ending the turn at once catches the selected backlight in its intro.
        battle.waitUntil(
            "the switch", [&] { return !shownBacklights(battle)[0]; }, 1);
        EXPECT_THAT(shownBacklights(battle), ElementsAre(false, own, !own));
        unit->endTurn();
        // Gives the idle light time to return, which the next round expects at its start.
        battle.wait(1.5f);
    }
    EXPECT_THAT(shownBacklights(battle), ElementsAre(true, false, false));
}

TEST(PartyUnit, KeepsOneMarkOfEachKind)
{
    StagedBattle battle;
    PartyUnit* unit = battle.quest->getPartyNodes()[1];
    // Four calls leave two marks: the second AimGuide adds none, and Heal brings no picture of
    // this name.
    for (const EffectType type : {EffectType::AimGuide, EffectType::AttackUp, EffectType::AimGuide, EffectType::Heal})
        unit->addEffectIcon({.type = type});
    ASSERT_EQ(battle.findAll("*01_icon.png").size(), 2u);
    Node* guide = battle.find("*aimguide01_icon.png");
    // The guide stands in the second place, which overlaps the first by 5.
    EXPECT_FLOAT_EQ(guide->getPositionX(), widthOf(guide) - 5);

    // The list names the effects that stay, not those to remove. AttackUp goes, and the guide
    // moves up to the first place.
    unit->cleanEffectIcon({{.type = EffectType::AimGuide}});
    EXPECT_THAT(battle.findAll("*01_icon.png"), ElementsAre(guide));
    EXPECT_EQ(guide->getPositionX(), 0);

    unit->setPlayerTag(1);
    unit->setPlayerTag(4);
    EXPECT_TRUE(battle.sees("*tag_host.png"));
    EXPECT_FALSE(battle.sees("*tag_p2.png"));

    unit->setCountDown(0);
    // The label is found by its text but kept by pointer, because the text is about to change. At
    // 0 it reads 20, and at 20 it is empty rather than 0.
    const auto* countDown = dynamic_cast<Label*>(battle.waitFor("20"));
    unit->setCountDown(20);
    EXPECT_EQ(countDown->getString(), "");
}

TEST(Shield, CracksAtItsThresholdsAndBreaksOnce)
{
    StagedBattle battle;
    ShieldData data;
    data.img = "shield_fire";
    data.hp = 100;
    // The reference keeps the shield alive after it has left the arena, so that its parent can
    // still be asked for.
    const Ref<Shield> shield = battle.arena->add(Shield::create(data), Anchor::Middle, centred);
    // With 100 hit points the picture changes below 70 and below 30; the limits themselves still
    // show the better picture.
    for (const auto& [hp, picture] : {std::pair{70, "_2.png"}, {69, "_1.png"}, {30, "_1.png"}, {29, "_0.png"}}) {
        shield->updateHP(hp);
        EXPECT_EQ(shield->getSpritePath(), std::string("obstacles/shields/shield_fire") + picture) << hp;
    }

    shield->partyUnitCollision(9, 20);
    battle.soundsPlayed().clear();
    // This hit leaves 0 and breaks the shield. The extra die() must not play the breaking sound a
    // second time.
    shield->partyUnitCollision(20, 0);
    shield->die();
    battle.wait(0.5f);
    EXPECT_EQ(shield->getParent(), nullptr);
    EXPECT_THAT(battle.soundsPlayed(), ElementsAre(HasSubstr("shield_hit"), HasSubstr("shield_broken")));
}

TEST(Gyropad, TurnsItsArrowTheWayTheModelTurns)
{
    StagedBattle battle;
    // Starting from 45 with a speed of 30, direction 0 turns to 45 + 30 = 75 and direction 1 to 45
    // - 30 = 15.
    for (const auto& [direction, rotation] : {std::pair{0, 75}, {1, 15}}) {
        auto* pad = Gyropad::create({.angle = 45, .direction = direction, .speed = 30});
        battle.arena->addChild(pad);
        pad->rotate();
        battle.wait(0.3f);
        EXPECT_NEAR(pad->getChildren().front()->getRotation(), rotation, 0.01f);
    }
}

TEST(PowerUp, EveryKindGrowsAndLeavesWhenCollected)
{
    StagedBattle battle;
    // The number is the highest level that the loop below climbs to for this kind.
    const std::pair<PowerUpType, int> bestLevels[] = {{PowerUpType::Medpack, 2},
                                                      {PowerUpType::SpeedBoost, 0},
                                                      {PowerUpType::Time, 1},
                                                      {PowerUpType::AimGuide, 1},
                                                      {PowerUpType::AttackUp, 0}};
    // The arena may have particles of its own, so the checks compare with this count.
    const std::size_t particles = battle.all<ParticleSystem>().size();
    for (const auto& [type, best] : bestLevels) {
        auto* powerUp = battle.arena->add(PowerUp::create(type, 0), Anchor::Middle, centred);
        for (int level = 0; level <= best; ++level) {
            EXPECT_TRUE(PowerUp::iconForType(type, level));
            powerUp->upgrade(level);
            battle.wait(7);
        }
        EXPECT_EQ(battle.sees("75%"), type == PowerUpType::Medpack);
        // A kind with more than one level has one particle system at its best level, not one for
        // each upgrade.
        EXPECT_EQ(battle.all<ParticleSystem>().size() - particles, best > 0 ? 1u : 0u);

        // The text goes at once, while the node itself may take up to 6 seconds to leave.
        powerUp->collected(best);
        EXPECT_FALSE(battle.sees("75%"));
        battle.wait(6);
        EXPECT_EQ(battle.first<PowerUp>(), nullptr);
    }
}

} // namespace
