#include "server/rules/Missions.h"

#include "server/master/StageBattle.h"
#include "server/rules/Energy.h"
#include "server/rules/Profile.h"
#include "server/rules/StageProgress.h"
#include "server/rules/Tutorial.h"
#include "server/rules/Units.h"

namespace server {
namespace {

constexpr const char* kNotStarted = "This mission has not been started.";

Json toJson(const std::vector<Goods>& list)
{
    Json pairs = Json::array();
    for (const Goods& goods : list)
        pairs.push(Json::array({goods.gameItemId, goods.quantity}));
    return pairs;
}

std::vector<Goods> goodsFrom(const Json& pairs)
{
    std::vector<Goods> list;
    for (const Json& pair : pairs)
        list.push_back({pair.at(0).asInt(), pair.at(1).asInt()});
    return list;
}

void openMission(const Context& ctx, const Stage& stage, PlayMode mode, int hostUid)
{
    ctx.db.run("INSERT OR REPLACE INTO missions (uid, stage_id, mode, host_uid) VALUES (?, ?, ?, ?)",
               {ctx.uid, stage.id, mode, hostUid});
    recordAttempt(ctx, stage.id, mode);
}

Json missionOn(const Context& ctx, const Stage& stage)
{
    Json mission = ctx.db.row("SELECT id, mode, host_uid, battle, spoils, rewards FROM missions "
                              "WHERE uid = ? AND stage_id = ?",
                              {ctx.uid, stage.id});
    require(!mission.isNull(), kNotStarted);
    return mission;
}

/// Kept apart for each host, so that naming a stranger as a guest cannot spoil that player's own mission.
void putShareAside(const Context& ctx, const Json& mission, const Stage& stage, int uid)
{
    require(playerExists(ctx, uid), "There is no such player.");
    ctx.db.run("INSERT INTO battle_shares VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO UPDATE "
               "SET mission_id = ?3, stage_id = ?4, spoils = ?5 WHERE mission_id != ?3",
               {ctx.uid, uid, mission["id"], stage.id, mission["spoils"]});
}

/// A guest must have a share. Whoever paid for the mission may finish it without one, and gets no drops.
Spoils takeShare(const Context& ctx, const Json& mission, const Stage& stage)
{
    const Json& hostUid = mission["host_uid"];
    const bool isHost = hostUid.asInt() == ctx.uid;
    const Json text =
        isHost ? mission["spoils"]
               : ctx.db.value("SELECT spoils FROM battle_shares WHERE host_uid = ? AND uid = ? AND stage_id = ?",
                              {hostUid, ctx.uid, stage.id});
    if (text.isNull()) {
        require(isHost, kNotStarted);
        return {};
    }
    ctx.db.run("UPDATE battle_shares SET spoils = NULL WHERE host_uid = ? AND uid = ?", {hostUid, ctx.uid});
    const Json spoils = Json::parse(text.asString());
    return {goodsFrom(spoils["drops"]), goodsFrom(spoils["mini_game"])};
}

} // namespace

// `battle` and `spoils` are set once the battle is rolled, `rewards` once the mission is paid for. A share's
// `spoils` are null once the guest has taken them.
const char* const kMissionSchema = R"(
    CREATE TABLE IF NOT EXISTS missions (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        uid INTEGER NOT NULL UNIQUE REFERENCES players,
        stage_id INTEGER NOT NULL,
        mode INTEGER NOT NULL,
        host_uid INTEGER NOT NULL REFERENCES players,
        battle TEXT,
        spoils TEXT,
        rewards TEXT
    );
    CREATE TABLE IF NOT EXISTS battle_shares (
        host_uid INTEGER NOT NULL REFERENCES players,
        uid INTEGER NOT NULL REFERENCES players,
        mission_id INTEGER NOT NULL,
        stage_id INTEGER NOT NULL,
        spoils TEXT,
        PRIMARY KEY (host_uid, uid)
    );
)";

void startMission(const Context& ctx, const Stage& stage, PlayMode mode)
{
    requireStageOpen(ctx, stage, mode);
    requireUnitRoom(ctx);
    spendEnergy(ctx, energyCost(ctx, stage));
    openMission(ctx, stage, mode, ctx.uid);
    advanceTutorial(ctx, TutorialStep::FirstMission);
}

void joinMission(const Context& ctx, const Stage& stage, int hostUid)
{
    require(hostUid != ctx.uid && playerExists(ctx, hostUid), "There is no such host.");
    openMission(ctx, stage, PlayMode::Coop, hostUid);
}

Json dealBattle(const Context& ctx, const Stage& stage, const std::vector<int>& partyUids)
{
    Json mission = missionOn(ctx, stage);
    require(mission["host_uid"].asInt() == ctx.uid && mission["rewards"].isNull(), kNotStarted);
    if (mission["battle"].isNull()) {
        const StageBattle battle = rollStageBattle(ctx.world, stage, ctx.random);
        const Json spoils = Json::object({{"drops", toJson(battle.drops)}, {"mini_game", toJson(battle.miniGameLoot)}});
        mission.set("battle", battle.answer.dump()).set("spoils", spoils.dump());
        ctx.db.run("UPDATE missions SET battle = ?, spoils = ? WHERE id = ?",
                   {mission["battle"], mission["spoils"], mission["id"]});
    }

    for (const int uid : partyUids) {
        if (uid != ctx.uid && mission["mode"] == PlayMode::Coop)
            putShareAside(ctx, mission, stage, uid);
    }
    const Json guests = ctx.db.value("SELECT count(*) FROM battle_shares WHERE host_uid = ? AND mission_id = ?",
                                     {ctx.uid, mission["id"]});
    require(guests.asInt() < static_cast<int>(kPartySize), "A mission has room for four players.");
    return Json::parse(mission["battle"].asString());
}

Json completeMission(const Context& ctx, const Stage& stage, const BattleReport& report)
{
    const Json mission = missionOn(ctx, stage);
    if (!mission["rewards"].isNull())
        return Json::parse(mission["rewards"].asString());

    Json rewards = payForClear(ctx, stage, PlayMode{mission["mode"].asInt()}, takeShare(ctx, mission, stage), report);
    ctx.db.run("UPDATE missions SET battle = NULL, spoils = NULL, rewards = ? WHERE id = ?", {rewards, mission["id"]});
    if (stage.id == kTutorialStageId) {
        advanceTutorial(ctx, TutorialStep::FirstBattle);
        // The result screen teaches this lesson right now, and never reports it.
        markLessonSeen(ctx, kLootChanceLesson);
    }
    return rewards;
}

} // namespace server
