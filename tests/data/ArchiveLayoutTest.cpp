// The binary form of every record, against bytes that are spelled out here without the archive library.

#include "data/archive/QuestStateLayout.h"
#include "data/archive/RoomDataLayout.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

/// Spells out a stream in either byte order.
class Bytes {
public:
    // The flag byte goes first: 1 announces little-endian, 0 big-endian. It is written after both
    // members are initialised, so it can already use number().
    explicit Bytes(bool littleEndian = true) : littleEndian_(littleEndian) { byte(littleEndian); }

    Bytes& byte(int value) { return number(value, 1); }
    Bytes& size(std::uint64_t count) { return number(count, 8); }
    Bytes& ints(std::initializer_list<int> values)
    {
        // A negative value is widened to 64 bits and cut to its low four bytes, so -1 gives FF FF
        // FF FF.
        for (const int value : values)
            number(value, 4);
        return *this;
    }
    Bytes& floats(std::initializer_list<float> values)
    {
        // Writes the bit pattern, not the rounded value: 1.5f is 0x3FC00000, in little-endian 00
        // 00 C0 3F.
        for (const float value : values)
            number(std::bit_cast<std::uint32_t>(value), 4);
        return *this;
    }
    Bytes& text(const std::string& value)
    {
        // Counts bytes, not characters, with no terminator: "Zoë" has a length of 4 in UTF-8.
        // size() returns this object, so its buffer can be extended in the same statement.
        size(value.size()).bytes_ += value;
        return *this;
    }
    Bytes& zeros(std::size_t count)
    {
        bytes_.append(count, '\0');
        return *this;
    }
    const std::string& str() const { return bytes_; }

private:
    Bytes& number(std::uint64_t value, int width)
    {
        // Takes one byte per round, lowest first for little-endian. With 0x012C and width 4 the
        // shifts 0, 8, 16, 24 give 2C 01 00 00, and the shifts 24, 16, 8, 0 give 00 00 01 2C. The
        // cast keeps the low eight bits.
        for (int i = 0; i < width; ++i)
            bytes_ += static_cast<char>(value >> 8 * (littleEndian_ ? i : width - 1 - i));
        return *this;
    }

    bool littleEndian_;
    std::string bytes_;
};

/// The record writes the spelled bytes, reads back from them in both byte orders, and from no shorter stream.
template <class Record>
void expectLayout(const Record& record, const std::function<void(Bytes&)>& spell)
{
    for (const bool littleEndian : {true, false}) {
        Bytes bytes(littleEndian);
        spell(bytes);
        // writeArchive takes no byte order and must produce the little-endian form; big-endian is
        // tested for reading only.
        if (littleEndian) {
            EXPECT_EQ(writeArchive(record), bytes.str());
        }
        // One object serves all the shortened reads, so a failed read that left anything behind in
        // it would be caught by the comparison with a new record.
        Record read;
        // Starts with an empty stream and goes up to one byte short, so cuts inside a number or a
        // length are tried as well.
        for (std::size_t length = 0; length < bytes.str().size(); ++length) {
            ASSERT_FALSE(readArchive(bytes.str().substr(0, length), read)) << "cut to " << length;
            ASSERT_TRUE(read == Record{}) << "cut to " << length;
        }
        ASSERT_TRUE(readArchive(bytes.str(), read));
        EXPECT_TRUE(read == record) << "little-endian: " << littleEndian;
    }
}

template <class Record>
std::size_t sizeOf(const Record& record)
{
    return writeArchive(record).size() - 1;
}

template <class Record>
Record readBack(const Record& record)
{
    Record read;
    EXPECT_TRUE(readArchive(writeArchive(record), read));
    return read;
}

UserUnit sampleUnit(int id)
{
    // Neighbouring fields get different values, so two that were swapped in the layout would show.
    // timeObtained stays unset: it is not archived, so a value in it would be lost and the
    // comparison would fail.
    return {.userUnitId = id,
            .unitId = 2,
            .uid = 3,
            .level = 4,
            .exp = 5,
            .levelupExp = 6,
            .hp = 7,
            .additiveHp = 8,
            .attack = 9,
            .additiveAttack = 10,
            .speed = 11,
            .additiveSpeed = 12,
            .loot = 13,
            .isNew = true,
            .isLocked = false,
            .status = UnitStatus{14},
            .owner = {.uid = 15, .name = "Ada", .level = 16, .isFriend = false, .isNewDailyAlly = true}};
}

void spellUnit(Bytes& b, int id)
{
    b.ints({id, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}).byte(1).byte(0).ints({14});
    b.ints({15}).text("Ada").ints({16}).byte(0).byte(1);
}

TEST(ArchiveLayout, EmptyRecordsHaveTheirFixedSizes)
{
    // Strings, lists and maps take 8 bytes each when empty, numbers 4, flags 1. A UserUnit has 13
    // numbers, 2 flags and the status, 58 bytes, then an owner of 4 + 8 + 4 + 2 = 18, which makes
    // 76.
    EXPECT_EQ(sizeOf(UserUnit{}), 76u);
    EXPECT_EQ(sizeOf(RoomData{}), 64u);
    EXPECT_EQ(sizeOf(QuestStageData{}), 76u);
    EXPECT_EQ(sizeOf(BattleData{}), 32u);
    EXPECT_EQ(sizeOf(EnemyData{}), 56u);
    EXPECT_EQ(sizeOf(ShieldData{}), 52u);
    // Seven numbers 28, the weak spot 17, seven empty containers 56 and two flags make 103.
    EXPECT_EQ(sizeOf(QuestState{}), 103u);
    EXPECT_EQ(sizeOf(PartyUnitModel{}), 126u);
    EXPECT_EQ(sizeOf(EnemyUnitModel{}), 105u);
    EXPECT_EQ(sizeOf(ProjectileModel{}), 78u);
    // The number of the event type plus thirteen views of its data, 154 bytes together, whatever
    // the event is.
    EXPECT_EQ(sizeOf(GameEvent{}), 158u);
}

TEST(ArchiveLayout, Room)
{
    const RoomData room{.stageId = 1100,
                        .roomId = "r-1",
                        .password = "AB12C",
                        .roomType = RoomType::Public,
                        .hostUid = 42,
                        .userUnits = {sampleUnit(100), sampleUnit(101)},
                        .backupUserUnits = {sampleUnit(-1)},
                        .readyMap = {{9, true}, {4, false}},
                        .lastAction = RoomAction::Joined,
                        .lastActorName = "Zoë"};
    expectLayout(room, [](Bytes& b) {
        b.ints({1100}).text("r-1").text("AB12C").ints({2, 42}).size(2);
        spellUnit(b, 100);
        spellUnit(b, 101);
        spellUnit(b.size(1), -1);
        // A std::map is sorted by key, so 4 comes before 9 although the record lists 9 first.
        b.size(2).ints({4}).byte(0).ints({9}).byte(1).ints({1}).text("Zoë");
    });
}

TEST(ArchiveLayout, StageWithWaves)
{
    const QuestStageData stage{.stageId = 11,
                               .mapId = 12,
                               .element = Element::Earth,
                               .name = "n",
                               .imgBg = "bg",
                               .imgBorder = "border",
                               .imgDrop = "drop",
                               .cost = 13,
                               .gainXP = 14,
                               .speedClear = 15,
                               .stageAvailable = StageAvailable::Once,
                               .rewards = {{.questStageRewardId = 16,
                                            .rewardTrigger = RewardTrigger::SpeedClear,
                                            .gameRewardId = 17,
                                            .quantity = 18}},
                               .elements = {Element::Fire, Element::Shadow}};
    const EnemyData enemy{.enemyId = 21,
                          .unitId = 22,
                          .attack = 23,
                          .hp = 24,
                          .imgScale = 1.5f,
                          .posX = 0.25f,
                          .posY = 0.75f,
                          .bossType = BossType::Boss,
                          .attacks = {{.bumpComboId = 25, .posX = 2.5f, .posY = 3.5f, .turn = 26}},
                          .rewards = {{.rewardId = 27, .gameItemId = 28, .quantity = 29}},
                          .minigameRewards = {{30, 31, 32}}};
    const ShieldData shield{.shieldId = 41,
                            .element = Element::Light,
                            .name = "s",
                            .img = "s.png",
                            .hp = 42,
                            .skillId = 43,
                            .gameRewardId = 44,
                            .quantity = 45,
                            .centerX = 46,
                            .centerY = 47,
                            .collisionRadius = 48};
    const GyropadData pad{.padId = 7,
                          .angle = 90,
                          .direction = 1,
                          .limit = 60,
                          .speed = 3,
                          .isActive = true,
                          .centerX = 10,
                          .centerY = 20,
                          .collisionRadius = 15};
    const BattleObstacleData place{.obstacleId = 51,
                                   .owner = ObstacleOwner::Enemy,
                                   .ownerId = 52,
                                   .posX = 4.5f,
                                   .posY = 5.5f,
                                   .rewards = {{53, 54, 55}}};
    // A shield or gyropad is stored together with its place, one after the other, and both use the
    // same place here, so spellPlace is called twice below.
    const BattleData wave{
        .battleId = 61, .stageId = 62, .enemies = {enemy}, .shields = {{shield, place}}, .gyropads = {{pad, place}}};

    expectLayout(QuestBattleData{stage, {wave}}, [](Bytes& b) {
        const auto spellPlace = [&] { b.ints({51, 2, 52}).floats({4.5f, 5.5f}).size(1).ints({53, 54, 55}); };
        b.ints({11, 12, 3}).text("n").text("bg").text("border").text("drop").ints({13, 14, 15, 2});
        b.size(1).ints({16, 3, 17, 18}).size(2).ints({1, 5});
        // The first 1 counts the waves, and the one on the next line counts the enemies of that
        // wave.
        b.size(1).ints({61, 62});
        b.size(1).ints({21, 22, 23, 24}).floats({1.5f, 0.25f, 0.75f}).ints({2});
        b.size(1).ints({25}).floats({2.5f, 3.5f}).ints({26}).size(1).ints({27, 28, 29}).size(1).ints({30, 31, 32});
        b.size(1).ints({41, 4}).text("s").text("s.png").ints({42, 43, 44, 45, 46, 47, 48});
        spellPlace();
        b.size(1).ints({7, 90, 1, 60, 3}).byte(1).ints({10, 20, 15});
        spellPlace();
    });
}

TEST(ArchiveLayout, FieldsThatAreLeftOutComeBackAsInANewRecord)
{
    // Each of these is given a value other than its default; the writer leaves it out, so the
    // reader's new record keeps its own. Code on the receiving side cannot rely on what the sender
    // had there.
    EXPECT_EQ(readBack(UserUnit{.timeObtained = 99}).timeObtained, 0);
    EXPECT_EQ(readBack(QuestStageData{.mode = QuestMode::Multi}).mode, QuestMode::None);
    EXPECT_EQ(readBack(EnemyData{.formationPos = 3}).formationPos, 0);
}

TEST(ArchiveLayout, PartyUnit)
{
    const PartyUnitModel unit{.unitID = 11,
                              .hp = 12,
                              .attack = 13,
                              .speed = 14,
                              .element = Element::Shadow,
                              .launchType = LaunchType::Lancer,
                              .maxTurns = 15,
                              .power = {{.type = ComponentType::Laser, .level = 16, .modifier = 0.5f}},
                              .superPower = {{ComponentType::Heal, 17, 1.5f}},
                              .ability = {},
                              .posn = {1, 2},
                              .radius = 3,
                              .direction = {4, 5},
                              .velocity = {6, 7},
                              .superPowerTurns = 18,
                              .showAim = true,
                              .remainingSpeed = 8,
                              .freezeFrame = 19,
                              .partyCollided = false,
                              .wallCollided = Wall::Top,
                              .lastCollidedID = -1,
                              .effects = {{.type = EffectType::AimGuide, .modifier = 2.5f, .turns = 20, .level = 21}},
                              .path = {{9, 10}},
                              .ownerUID = 22,
                              .objectID = 23};
    expectLayout(unit, [](Bytes& b) {
        // 5 is Shadow and 2 is Lancer. The power and the super power are lists, so each has a
        // count before its type, level and modifier.
        b.ints({11, 12, 13, 14, 5, 2, 15}).size(1).ints({1, 16}).floats({0.5f}).size(1).ints({30, 17}).floats({1.5f});
        // The empty ability is just a count of 0. The seven floats after it are the position,
        // radius, direction and velocity: 2 + 1 + 2 + 2.
        b.size(0).floats({1, 2, 3, 4, 5, 6, 7}).ints({18}).byte(1).floats({8}).ints({19}).byte(0).ints({4, -1});
        b.size(1).ints({33}).floats({2.5f}).ints({20, 21}).size(1).floats({9, 10}).ints({22, 23});
    });
}

TEST(ArchiveLayout, EnemyUnit)
{
    const EnemyUnitModel enemy{.unitID = 11,
                               .posn = {1, 2},
                               .radius = 3,
                               .hp = -12,
                               .element = Element::Water,
                               .attack = 13,
                               .group = Group::Mariner,
                               .boss = true,
                               .bossType = BossType::MiniBoss,
                               .powers = {{{ComponentType::Bullet, 14, 0.5f}}, {}},
                               .effects = {{EffectType::Stunned, 1.5f, 15, 16}},
                               .powerTurns = {17, 18},
                               .maxTurns = {19, 20},
                               .rewards = {{21, 22, 23}},
                               .minigameRewards = {},
                               .weakspots = {270},
                               .objectID = 24,
                               .enemyID = 25,
                               .formationIndex = 26};
    expectLayout(enemy, [](Bytes& b) {
        b.ints({11}).floats({1, 2, 3}).ints({-12, 2, 13, 9}).byte(1).ints({1});
        // powers is a list of lists: 2 for the outer one, 1 and its component for the first, 0 for
        // the second. The next 1 already counts the effects.
        b.size(2).size(1).ints({3, 14}).floats({0.5f}).size(0).size(1).ints({30}).floats({1.5f}).ints({15, 16});
        b.size(2).ints({17, 18}).size(2).ints({19, 20}).size(1).ints({21, 22, 23}).size(0);
        b.size(1).ints({270}).ints({24, 25, 26});
    });
}

TEST(ArchiveLayout, Projectile)
{
    const ProjectileModel shot{.type = ComponentType::Explosion,
                               .modifier = 0.5f,
                               .posn = {1, 2},
                               .velocity = {3, 4},
                               .radius = 5,
                               .duration = -75,
                               .maxDuration = 11,
                               .delay = 12,
                               .collisions = 13,
                               .collided = {14, 15},
                               .element = Element::Light,
                               .ownerIndex = 16,
                               .isEnemy = true,
                               .componentTag = 17,
                               .projectileIndex = 18,
                               .active = false,
                               .path = {{6, 7}}};
    expectLayout(shot, [](Bytes& b) {
        // The six floats are the modifier, the position, the velocity and the radius. A duration
        // can be negative, and -75 must come back as -75.
        b.ints({6}).floats({0.5f, 1, 2, 3, 4, 5}).ints({-75, 11, 12, 13}).size(2).ints({14, 15}).ints({4, 16});
        b.byte(1).ints({17, 18}).byte(0).size(1).floats({6, 7});
    });
}

void spellHealEvent(Bytes& b, int heal)
{
    b.ints({4});
    // The heal amount fills the first four bytes of the event's data. The views all start at the
    // same place, so each writes the amount and then zeros for the rest of its own length; a view
    // of 4 adds none. The lengths add up to 154, and with the type's 4 bytes to the 158 of an
    // empty event.
    for (const int viewSize : {24, 4, 4, 8, 4, 16, 8, 12, 17, 20, 21, 8, 8})
        b.ints({heal}).zeros(viewSize - 4);
}

TEST(ArchiveLayout, BattleState)
{
    const QuestState state{
        .round = 1,
        .activeUnit = 2,
        .hp = 3,
        .parTurns = -1,
        .turns = 5,
        .frames = 6,
        .componentsActivated = 7,
        .weakSpot = {.posn = {1, 2}, .radius = 3, .active = true, .lastCollided = 8},
        .partyUnits = {PartyUnitModel{}},
        .enemyUnits = {EnemyUnitModel{}, EnemyUnitModel{}},
        .powerUps = {{.type = PowerUpType::AttackUp,
                      .posn = {4, 5},
                      .radius = 16,
                      .upgradeTurn = 9,
                      .turn = 10,
                      .maxLevel = 11,
                      .level = 12,
                      .collected = true}},
        .projectiles = {{.active = false}},
        .eventQueue = {{30, {}}, {-2, {GameEvent(PartyHealed{25}), GameEvent(PartyHealed{7})}}},
        .shields = {{.posn = {6, 7}, .radius = 8, .hp = 13, .objectID = 14, .element = Element::Earth, .ownerID = 15}},
        .gyropads = {{.posn = {9, 10},
                      .radius = 11,
                      .objectID = 16,
                      .angle = 17,
                      .limit = 18,
                      .rotationSpeed = -19,
                      .holdingFrame = 20,
                      .isActive = true}},
        .newRound = true,
        .enemyTurnLast = false};
    expectLayout(state, [](Bytes& b) {
        b.ints({1, 2, 3, -1, 5, 6, 7}).floats({1, 2, 3}).byte(1).ints({8});
        // New units are zero throughout, so they are spelled by the sizes checked above: 126 bytes
        // for a party unit, 105 for each enemy.
        b.size(1).zeros(126).size(2).zeros(2 * 105);
        // The 78 zero bytes at the end are the projectile, which is zero throughout because the
        // record sets active to false.
        b.size(1).ints({4}).floats({4, 5, 16}).ints({9, 10, 11, 12}).byte(1).size(1).zeros(78);
        // Events are sorted by key, so -2 with its two events comes before 30 with none; within a
        // key they keep their order, 25 then 7.
        b.size(2).ints({-2}).size(2);
        spellHealEvent(b, 25);
        spellHealEvent(b, 7);
        b.ints({30}).size(0);
        b.size(1).floats({6, 7, 8}).ints({13, 14, 3, 15});
        b.size(1).floats({9, 10, 11}).ints({16, 17, 18, -19, 20}).byte(1).byte(1).byte(0);
    });
}

TEST(ArchiveLayout, EventFlagsTravelAsTheBytesOfOtherViews)
{
    const GameEvent event(ShieldDamaged{
        .shieldIndex = 1, .partyIndex = 2, .damage = 3, .hp = 4, .hitCounter = 0x012C, .projectile = true});
    expectLayout(event, [](Bytes& b) {
        b.ints({12});
        // The event has one block of data, and each view writes the part it covers in its own
        // types. The first has single bytes where the hit counter 0x012C lies, so the counter
        // appears as 2C 01 00 00 in both byte orders.
        b.ints({1, 2, 3, 4}).byte(0x2C).byte(0x01).byte(0).byte(0).ints({1});
        b.ints({1}).ints({1}).ints({1, 2}).ints({1});
        b.ints({1, 2, 3, 4}).ints({1, 2}).ints({1, 2, 3});
        // This 17-byte view has a flag on the counter's lowest byte. It is written as 0x2C, not as
        // 1.
        b.ints({1, 2, 3, 4}).byte(0x2C);
        b.ints({1, 2, 3, 4, 0x012C});
        b.ints({1, 2, 3, 4, 0x012C}).byte(1);
        b.ints({1, 2}).ints({1, 2});
    });
}

TEST(ArchiveLayout, EventsWithoutAViewOfTheirOwnSurvive)
{
    // A number and an effect of four fields take 20 bytes, which the longer views cover, so the
    // bits of 1.25f travel inside a field of another type.
    const GameEvent event(EffectAdded{3, {EffectType::SpeedUp, 1.25f, 9, 2}});
    EXPECT_EQ(readBack(event).eventType, GameEventType::EffectAdded);
    EXPECT_EQ(readBack(event).data.effectAdded.effect, (Effect{EffectType::SpeedUp, 1.25f, 9, 2}));
}

TEST(ArchiveLayout, DamagedFlagsAreReadAsTrue)
{
    GyropadData pad;
    // Five numbers before the flag take 20 bytes and three after it 12. The flag is 0x80, neither
    // 0 nor 1.
    ASSERT_TRUE(readArchive(Bytes().zeros(20).byte(0x80).zeros(12).str(), pad));
    // Looks at the stored byte itself, since comparing the bool with true would not show what it
    // holds.
    EXPECT_EQ(std::bit_cast<std::uint8_t>(pad.isActive), 1);

    // 0x0200 puts a 2 into the counter's second byte. Relabelled as EnemyDamaged, the same data
    // has its critical flag there, and reading must turn the 2 into 1 for the events to be equal.
    GameEvent damaged(ShieldDamaged{.hitCounter = 0x0200});
    damaged.eventType = GameEventType::EnemyDamaged;
    EXPECT_EQ(readBack(damaged), GameEvent(EnemyDamaged{.critical = true}));
}

TEST(ArchiveLayout, OversizedTagsFailBeforeAnythingIsAllocated)
{
    // 64 bytes follow the count, so 65 is too long by one even for text. 1 << 62 times the four
    // bytes of an int wraps to 0 in 64 bits, so a check that multiplies first would let it
    // through.
    for (const std::uint64_t count : {65ull, 1ull << 32, 1ull << 62, ~0ull}) {
        const std::string bytes = Bytes().size(count).zeros(64).str();
        std::string text;
        std::vector<int> numbers;
        std::vector<QuestState> records;
        std::map<int, bool> map;
        EXPECT_FALSE(readArchive(bytes, text));
        EXPECT_FALSE(readArchive(bytes, numbers));
        EXPECT_FALSE(readArchive(bytes, records));
        EXPECT_FALSE(readArchive(bytes, map));
    }
}

TEST(ArchiveLayout, ARepeatedKeyKeepsItsFirstEntry)
{
    std::map<int, bool> ready;
    // Both entries are read and the count of 2 is accepted, but the second, 5 with false, does not
    // replace the first.
    ASSERT_TRUE(readArchive(Bytes().size(2).ints({5}).byte(1).ints({5}).byte(0).str(), ready));
    EXPECT_EQ(ready, (std::map<int, bool>{{5, true}}));
}

} // namespace
