/*
 * Checks which stages, maps and events the quest manager offers for a given state of the player.
 * Each test builds its world from short tables, which the fixture turns into the rows the manager
 * loads; a case then changes the cleared stages or the event and asks again. The clock stands at
 * noon on a Saturday, and the weekdays and time limits are chosen around that.
 */
#include "data/quest/QuestManager.h"

#include "tests/data/ManagerTest.h"

using eng::ValueList;
using eng::ValueMap;
using testing::ElementsAre;

namespace {

constexpr int kUnlockPeriod = 1800;
constexpr const char* kYesterday = "2030-01-04 12:00:00";
constexpr const char* kTomorrow = "2030-01-06 12:00:00";

struct Stage {
    int id;
    QuestMode mode = QuestMode::Solo;
    StageAvailable available = StageAvailable::Always;
    Element element = Element::Fire;
};

// The defaults describe an event that is on: Saturday, begun yesterday, with no end. A case names
// only what it changes. secondsLeft feeds the timestamp and expired the text; neither is derived
// from the other.
struct Event {
    int mapId;
    DayOfWeek day = DayOfWeek::Saturday;
    int displayOrder = 0;
    const char* published = kYesterday;
    const char* expired = "";
    int status = QuestEventData::kStatusOn;
    int secondsLeft = 0;
};

/// Builds a small world in which stage 12 lies in map 1.
class QuestAvailabilityTest : public ManagerTest {
protected:
    // Loads all maps added so far on each call, so that repeated calls build up one world.
    void addMap(int id, const std::vector<Stage>& stages, ValueList unlockedBy = {}, QuestMode mode = QuestMode::Solo)
    {
        ValueList rows;
        for (const Stage& stage : stages) {
            rows.push_back(ValueMap{{"id", stage.id},
                                    {"mode_int", static_cast<int>(stage.mode)},
                                    {"available_int", static_cast<int>(stage.available)},
                                    {"element_int", static_cast<int>(stage.element)}});
        }
        maps_.push_back(
            ValueMap{{"id", id}, {"mode_int", static_cast<int>(mode)}, {"unlocked_by", unlockedBy}, {"stages", rows}});
        quests.loadMaster(ValueMap{{"quest_map", maps_}});
    }

    void addElementMap(int id, Element element) { addMap(id, {{.id = id * 10 + 1, .element = element}}); }

    /// Their ids count from 1.
    void setEvents(const std::vector<Event>& events)
    {
        ValueList rows;
        for (const Event& event : events) {
            rows.push_back(ValueMap{{"id", static_cast<int>(rows.size()) + 1},
                                    {"map_id", event.mapId},
                                    {"name", "Deep <br> Rift<br>II"},
                                    {"img", "rift.png"},
                                    {"type", 1},
                                    {"day_of_week_int", static_cast<int>(event.day)},
                                    {"status_int", event.status},
                                    {"display_order", event.displayOrder},
                                    {"published", event.published},
                                    {"expired", event.expired},
                                    {"expired_timestamp", kNoon + event.secondsLeft}});
        }
        // This document names no maps, and those loaded earlier must survive it, since tests add
        // maps first and events afterwards.
        quests.loadMaster(ValueMap{{"quest_event", ValueMap{{"unlocked_period", kUnlockPeriod}, {"events", rows}}}});
    }

    // Replaces the player's whole progress. The map id is the stage id divided by ten, 12 giving
    // map 1, so stages here must be numbered map times ten plus a single digit.
    void setCleared(const std::vector<int>& stageIds)
    {
        ValueList rows;
        for (const int id : stageIds)
            rows.push_back(ValueMap{{"map_id", id / 10}, {"stage_id", id}, {"clear_count", 1}});
        quests.loadUserQuest(rows);
    }

    // No value loads an empty list, meaning nothing was bought. A negative value puts the purchase
    // ahead of the clock.
    void setUnlockedAgo(std::optional<int> seconds)
    {
        quests.loadUserEventLockStatus(
            seconds ? ValueList{ValueMap{{"type", 1}, {"updated_timestamp", kNoon - *seconds}}} : ValueList{});
    }

    static std::vector<int> ids(const std::vector<QuestMapData>& maps) { return pluck(maps, &QuestMapData::mapId); }
    static std::vector<int> ids(const std::vector<QuestStageData>& stages)
    {
        return pluck(stages, &QuestStageData::stageId);
    }

    QuestManager quests;

private:
    ValueList maps_;
};

TEST_F(QuestAvailabilityTest, OfferedStages)
{
    using enum QuestMode;
    // A Multi stage does not hold up the solo stages: with 11 and 13 cleared, 15 is open though 14
    // is not done. A cleared solo stage marked Once goes, as 13 does there, while 11 stays.
    addMap(1, {{11}, {12, Multi}, {13, Solo, StageAvailable::Once}, {14, Multi, StageAvailable::Once}, {15}, {16}});
    // Once does not remove a cleared Multi stage while the solo stage before it is cleared: 14
    // stays in the fourth case, but is missing from the last, where 13 is not cleared.
    const struct {
        std::vector<int> cleared, solo, coop;
    } cases[] = {
        {{}, {11}, {11}},
        {{11}, {11, 13}, {11, 12, 13}},
        {{11, 13}, {11, 15}, {11, 12, 14, 15}},
        {{11, 13, 14, 15}, {11, 15, 16}, {11, 12, 14, 15, 16}},
        {{12, 14, 16}, {11, 16}, {11, 12, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.cleared));
        setCleared(c.cleared);
        EXPECT_EQ(ids(quests.getActiveStages(1, Solo)), c.solo);
        EXPECT_EQ(ids(quests.getActiveStages(1, Multi)), c.coop);
    }
}

TEST_F(QuestAvailabilityTest, OpenMaps)
{
    using enum QuestMode;
    // Map 4 names maps 3 and 2 and opens when 21 is cleared, with 31 of map 3 still to do. Map 6
    // waits for 51 of map 5, which has an event and is itself in neither list.
    addMap(1, {{12}, {11}, {13, Multi}});
    addMap(2, {{21}}, {1});
    addMap(3, {{31, Multi}}, {1}, Multi);
    addMap(4, {{41}}, {3, 2});
    addMap(5, {{51, Multi}});
    addMap(6, {{61}}, {5});
    setEvents({{5}});
    // Stage 13 is not required even when Multi is asked for. Required stages are sorted by id,
    // while the stage offered first follows the table, where 12 stands before 11.
    EXPECT_THAT(quests.getRequiredStage(1, Multi), ElementsAre(11, 12));
    EXPECT_THAT(ids(quests.getActiveMaps(Solo).front().stages), ElementsAre(12));

    const struct {
        std::vector<int> cleared, solo, coop;
    } cases[] = {
        {{}, {1}, {1}},
        {{11, 13}, {1}, {1}},
        {{11, 12}, {1, 2}, {1, 2, 3}},
        {{11, 12, 21}, {1, 2, 4}, {1, 2, 3, 4}},
        {{51}, {1, 6}, {1, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.cleared));
        setCleared(c.cleared);
        EXPECT_EQ(ids(quests.getActiveMaps(Solo)), c.solo);
        EXPECT_EQ(ids(quests.getActiveMaps(Multi)), c.coop);
    }
}

TEST_F(QuestAvailabilityTest, WhenAnEventIsOn)
{
    using enum DayOfWeek;
    // A purchase stands in for the weekday alone: it opens a Sunday event on Saturday, but not one
    // whose end has passed. It lasts 1800 seconds, so an age of 1799 is on and 1800 is off. The
    // start time is compared only when there is an end.
    const struct {
        const char* name;
        Event event;
        std::optional<int> unlockedAgo;
        bool on;
    } cases[] = {
        {"today", {5, Saturday, 0, kYesterday, kTomorrow}, {}, true},
        {"no end means no time test", {5, Everyday, 0, kTomorrow}, {}, true},
        {"not begun", {5, Everyday, 0, kTomorrow, kTomorrow}, {}, false},
        {"over, though bought", {5, Everyday, 0, kYesterday, kYesterday}, 5, false},
        {"unpublished", {5, Everyday, 0, ""}, {}, false},
        {"switched off", {.mapId = 5, .status = 1}, {}, false},
        {"another day", {5, Sunday}, {}, false},
        {"bought this second", {5, Sunday}, 0, true},
        {"bought a second ahead of our clock", {5, Sunday}, -1, true},
        {"the last second", {5, Sunday}, kUnlockPeriod - 1, true},
        {"run out", {5, Sunday}, kUnlockPeriod, false},
    };
    for (const auto& c : cases) {
        setEvents({c.event});
        setUnlockedAgo(c.unlockedAgo);
        EXPECT_EQ(quests.getActiveQuestEvent(5).eventId, c.on ? 1 : -1) << c.name;
    }
    // Events 2 and 3 are both on, and the earlier row is returned.
    setEvents({{5, Monday}, {5, Saturday}, {5, Everyday}});
    EXPECT_EQ(quests.getActiveQuestEvent(5).eventId, 2);
    // This numbering is not that of the master data, where 8 is loaded as Sunday.
    EXPECT_EQ(QuestManager::getDayOfWeek(7), Sunday);
    EXPECT_EQ(QuestManager::getDayOfWeek(0), Everyday);
}

TEST_F(QuestAvailabilityTest, CountdownsRunOnTheServersClock)
{
    using enum DayOfWeek;
    // With the server 30 seconds ahead, 90000 becomes 89970. An event tied to today also ends at
    // midnight, 43200 seconds after noon, so Saturday gives 43170 unless its own end is nearer, as
    // with 100. An end already passed gives 0; -1 is kept for no end at all.
    const struct {
        DayOfWeek day;
        const char* expired;
        int endsIn, left;
    } cases[] = {
        {Saturday, "", 500, -1},           {Everyday, kTomorrow, 90000, 89970},
        {Sunday, kTomorrow, 90000, 89970}, {Saturday, kTomorrow, 90000, 43170},
        {Saturday, kTomorrow, 100, 70},    {Everyday, kYesterday, 29, 0},
    };
    setServerAhead(30);
    for (const auto& c : cases) {
        const QuestEventData event{.dayOfWeek = c.day, .expired = c.expired, .expiredTimestamp = kNoon + c.endsIn};
        EXPECT_EQ(QuestManager::getExpireCountDown(event), c.left) << "case " << &c - cases;
    }
}

TEST_F(QuestAvailabilityTest, EventsAreOverlaidAndSorted)
{
    addMap(1, {{11}, {12, QuestMode::Solo, StageAvailable::Once}, {13, QuestMode::Solo, StageAvailable::Once}});
    for (const int id : {2, 3, 4})
        addElementMap(id, Element::Fire);
    // Maps 3 and 2 share display order 1 and so precede map 1; of the two, 3, which has no end, is
    // first. Map 4 falls out because its event is on Friday.
    setEvents({{.mapId = 1, .displayOrder = 2, .expired = kTomorrow, .secondsLeft = 10},
               {.mapId = 2, .displayOrder = 1, .expired = kTomorrow, .secondsLeft = 50},
               {.mapId = 3, .displayOrder = 1},
               {.mapId = 4, .day = DayOfWeek::Friday}});
    setCleared({11, 12});

    const std::vector<QuestMapData> events = quests.getActiveEvents(QuestMode::Solo);
    ASSERT_THAT(ids(events), ElementsAre(3, 2, 1));
    // Each break tag becomes one newline and takes the spaces around it along.
    EXPECT_EQ(events.back().name, "Deep\nRift\nII");
    EXPECT_EQ(events.back().eventImg, "rift.png");
    EXPECT_THAT(ids(events.back().stages), ElementsAre(11, 13));
}

TEST_F(QuestAvailabilityTest, WeeklyEventsStandBeforeTheLastClearedMapOfTheirElement)
{
    using enum Element;
    // Maps 1 to 3 are ordinary, the rest belong to events. Map 7 is not listed because no ordinary
    // map is Light, nor map 8, whose event is not tied to a weekday.
    const Element elements[] = {Fire, Water, Water, Water, Water, Fire, Light, Water};
    for (int id = 1; id <= std::ssize(elements); ++id)
        addElementMap(id, elements[id - 1]);
    setEvents({{4, DayOfWeek::Saturday, 1}, {5, DayOfWeek::Saturday, 2}, {6}, {7}, {8, DayOfWeek::Everyday}});

    // With nothing cleared, the events stay out. Clearing 21 puts 5 and 4 before map 2, the lower
    // display order nearest to it; clearing 31 as well moves the pair before map 3.
    const struct {
        std::vector<int> cleared, list;
    } cases[] = {
        {{}, {1, 2, 3}},
        {{11, 21}, {6, 1, 5, 4, 2, 3}},
        {{11, 21, 31}, {6, 1, 2, 5, 4, 3}},
    };
    for (const auto& c : cases) {
        setCleared(c.cleared);
        EXPECT_EQ(ids(quests.getActiveMapWithEvents(QuestMode::Solo, quests.getActiveMaps(QuestMode::Solo))), c.list);
    }
}

} // namespace
