#include "server/rules/PlayerData.h"

#include "server/rules/Allies.h"
#include "server/rules/Friends.h"
#include "server/rules/Gifts.h"
#include "server/rules/Goals.h"
#include "server/rules/Invites.h"
#include "server/rules/Items.h"
#include "server/rules/Profile.h"
#include "server/rules/Purchases.h"
#include "server/rules/Squads.h"
#include "server/rules/StageProgress.h"
#include "server/rules/Units.h"

namespace server {

Json playerData(const Context& ctx)
{
    return Json::object({
        {"user", Json::object({{"user", userRecord(ctx)}, {"user_rate", ratingRecord(ctx)}})},
        {"unit", Json::object({{"user_unit", unitTable(ctx)},
                               {"user_unit_collection", collectionTable(ctx)},
                               {"deck_user", squadTable(ctx)}})},
        {"quest", Json::object({{"user_quest", stageProgressTable(ctx)},
                                {"user_quest_ally", allyTable(ctx)},
                                {"user_event_lock_status", eventUnlockTable(ctx)}})},
        {"item", Json::object({{"user_item", itemTable(ctx)}})},
        {"goal", Json::object({{"user_goal", goalTable(ctx)}})},
        {"shop", shopData(ctx)},
        {"friend", friendData(ctx)},
        {"delivery", Json::object({{"user_delivery", giftTable(ctx)}})},
        {"invite", Json::object({{"invited_histories", inviteHistoryTable(ctx)}})},
        {"server", serverData(ctx)},
    });
}

Json serverData(const Context& ctx)
{
    return Json::object({{"server_time", ctx.now}});
}

} // namespace server
