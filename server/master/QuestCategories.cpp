/*
 * Builds the quest maps with their stages, the events, the event bonuses and the obstacles as JSON
 * tables. A map row contains full stage rows, and each stage row in turn gathers its enemies'
 * elements and its prizes. The stage row is public because a battle's answer starts from the same
 * object, so a change to it reaches both the map list and the battle. Events are not separate
 * records: they come from the maps that carry event data.
 */
#include "server/master/Categories.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace server::master {
namespace {

// These numbers go into the JSON rows, so changing one changes what the client is told.
enum class RewardTrigger { Clear = 1, FirstClear = 2, SpeedClear = 3 };
enum class Availability { Always = 1, UntilCleared = 2 };
enum class Rotation { Clockwise = 0, CounterClockwise = 1 };

constexpr int kEventIsOn = 2;
/// The game counts down to the end of a weekday only for an event that has an end date.
constexpr const char* kLastEventDate = "2038-01-01 00:00:00";
// The same moment as the date above, in seconds since 1970 and read as UTC. It still fits a signed
// 32-bit integer, whose range ends on 19 January 2038, so the two constants must be changed
// together and not moved much later.
constexpr int kLastEventTimestamp = 2145916800;

Json rewardRows(const Stage& stage)
{
    Json rows = Json::array();
    // The three calls below append to one list, so the ids run on across the triggers: two clear
    // prizes and one first-clear prize get the ids 1, 2 and 3. They start at 1 again for the next
    // stage and are unique only within one.
    const auto add = [&](const std::vector<Prize>& prizes, RewardTrigger trigger) {
        for (const Prize& prize : prizes)
            rows.push(Json::object({{"id", rows.size() + 1},
                                    {"reward_trigger_int", trigger},
                                    {"game_reward_id", prize.rewardId},
                                    {"quantity", prize.quantity}}));
    };
    add(stage.clearPrizes, RewardTrigger::Clear);
    add(stage.firstClearPrizes, RewardTrigger::FirstClear);
    add(stage.speedPrizes, RewardTrigger::SpeedClear);
    return rows;
}

Json elementRows(const World& world, const Stage& stage)
{
    // A set, so that each element is listed once and in ascending order: enemies of the elements
    // 3, 1 and 3 give the rows 1 and 3. stageRow relies on this order when it falls back to the
    // first row. Each enemy's element is found through its unit.
    std::set<int> elements;
    for (const Wave& wave : stage.waves)
        for (const Placement& enemy : wave.enemies)
            elements.insert(world.units.at(world.enemies.at(enemy.id).unitId).element);
    return rowsOf(elements, [&](int element) {
        return Json::object({{"id", element}, {"stage_id", stage.id}, {"element_int", element}});
    });
}

Json mapRow(const World& world, const Map& map)
{
    // Stages are listed by the map's own ids, but stageRow takes the map from the stage's mapId.
    // The two must agree, or a stage would appear here with another map's id and pictures.
    return Json::object({
        {"id", map.id},
        {"mode_int", map.mode},
        {"name", map.name},
        {"img", map.planet},
        {"unlocked_by", Json::arrayOf(map.unlockedBy)},
        {"stages", rowsOf(map.stageIds, [&](int id) { return stageRow(world, world.stages.at(id)); })},
    });
}

Json eventRows(const World& world)
{
    Json rows = Json::array();
    for (const Map& map : world.maps) {
        if (!map.event)
            continue;
        // Only events bound to one weekday get an end. For an everyday event the date is empty and
        // the timestamp 0. The display order below counts the rows so far, so maps without an
        // event leave no gaps.
        const bool weekly = map.event->dayOfWeek != MapEvent::everyDay;
        rows.push(Json::object({
            {"id", map.id},
            {"map_id", map.id},
            {"name", map.name},
            {"img", map.event->picture},
            {"banner_img", map.event->banner},
            {"day_of_week_int", map.event->dayOfWeek},
            {"status_int", kEventIsOn},
            {"type", map.event->type},
            {"display_order", rows.size() + 1},
            {"published", kLongAgo},
            {"expired", weekly ? kLastEventDate : ""},
            {"published_timestamp", 0},
            {"expired_timestamp", weekly ? kLastEventTimestamp : 0},
        }));
    }
    return rows;
}

Json bonusRow(const EventBonus& bonus)
{
    return Json::object({{"event_map_id", bonus.mapId},
                         {"event_unit_id", bonus.unitId},
                         {"target_unit_id", bonus.targetUnitId},
                         {"multiplier", bonus.percent}});
}

Json shieldRecord(const Obstacle& shield)
{
    return Json::object({{"element_int", shield.element},
                         {"name", shield.name},
                         {"img", shield.picture},
                         {"hp", shield.hp},
                         {"skill_id", 0},
                         {"game_reward_id", 0},
                         {"quantity", 0}});
}

Json gyropadRecord(const Obstacle& pad)
{
    // The sign of the turn becomes a direction and its size an amount: -90 gives Clockwise and 90.
    // A turn of 0 counts as CounterClockwise with the amount 0.
    return Json::object({{"initial_angle", pad.angle},
                         {"rotation_direction", pad.turnDegrees < 0 ? Rotation::Clockwise : Rotation::CounterClockwise},
                         {"rotation_amount", std::abs(pad.turnDegrees)},
                         {"limit", pad.launches}});
}

Json obstacleRow(const Obstacle& obstacle)
{
    // Every kind other than Shield takes the gyropad form, so a new kind needs its own branch
    // here.
    Json record = obstacle.kind == ObstacleKind::Shield ? shieldRecord(obstacle) : gyropadRecord(obstacle);
    record.set("id", obstacle.id).set("collision_radius", obstacle.radius);
    // The centre lies one radius from both axes: a radius of 40 puts it at (40, 40).
    record.set("center_x", obstacle.radius).set("center_y", obstacle.radius);
    return Json::object({{"id", obstacle.id},
                         {"name", obstacle.name},
                         {"category_int", obstacle.kind},
                         {"category_id", obstacle.id},
                         {"obstacle", record}});
}

} // namespace

Json stageRow(const World& world, const Stage& stage)
{
    const Map& map = world.maps.at(stage.mapId);
    const Json elements = elementRows(world, stage);
    // The map's own element represents the stage if at least one enemy has it, otherwise the
    // lowest element found does. With the map element 2 and enemies of 1 and 3, the stage shows 1.
    // That fallback reads the first row, so a stage needs at least one enemy.
    const bool native = std::ranges::any_of(elements, [&](const Json& row) { return row["id"] == map.element; });
    return Json::object({
        {"id", stage.id},
        {"map_id", map.id},
        {"mode_int", stage.mode},
        {"element_int", native ? Json(map.element) : elements.at(0)["id"]},
        {"element_list", elements},
        {"name", stage.name},
        {"img_bg", map.background},
        {"img_border", map.border},
        {"img_drop", ""},
        {"cost", stage.energy},
        {"gain_xp", stage.exp},
        {"speed_clear", stage.parTurns},
        {"available_int", stage.repeatable ? Availability::Always : Availability::UntilCleared},
        {"rewards", rewardRows(stage)},
    });
}

Json questCategory(const World& world)
{
    const Json events = Json::object({{"unlocked_period", world.rules.eventUnlockSeconds},
                                      {"unlock_price", world.rules.eventUnlockPrice},
                                      {"events", eventRows(world)}});
    return Json::object({
        {"quest_map", rowsOf(world.maps, [&](const Map& map) { return mapRow(world, map); })},
        {"quest_event", events},
        {"quest_event_unit", rowsOf(world.eventBonuses, bonusRow)},
    });
}

Json obstacleCategory(const World& world)
{
    return Json::object({{"obstacle", rowsOf(world.obstacles, obstacleRow)}});
}

} // namespace server::master
