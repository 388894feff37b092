/*
 * Maps each method and path of the web API to the function that answers it, and looks requests up
 * in that table. A row without a fourth value gets Access::Player, so a new path needs a session
 * unless its row says otherwise. The debug rows say Developer, and the maintenance check alone
 * says Always. One path may have a row for each method, as "goal/user_goal" has: GET reads the
 * goals and POST claims a reward. Paths may also share a handler, as the sale and limited-time
 * purchases do. The table is constant, so threads can read it without a lock.
 */
#include "server/api/Routes.h"

#include "server/coop/LobbyHandlers.h"
#include "server/handlers/AccountHandlers.h"
#include "server/handlers/DebugHandlers.h"
#include "server/handlers/QuestHandlers.h"
#include "server/handlers/ShopHandlers.h"
#include "server/handlers/SocialHandlers.h"
#include "server/handlers/UnitHandlers.h"
#include "server/rules/Allies.h"
#include "server/rules/Goals.h"
#include "server/rules/Items.h"
#include "server/rules/PlayerData.h"
#include "server/rules/Profile.h"
#include "server/rules/Squads.h"
#include "server/rules/StageProgress.h"
#include "server/rules/Units.h"

#include <algorithm>

namespace server {
namespace {

using enum Method;

// A path that only reads a table is answered by the rule that builds it.
constexpr Route kRoutes[] = {
    {Post, "access/login", handlers::logIn, Access::Anyone},
    {Post, "access/register", handlers::createAccount, Access::Anyone},
    {Get, "maintenance/active", handlers::checkMaintenance, Access::Always},

    {Get, "data/version", handlers::dataVersion, Access::Anyone},
    {Get, "data/master", handlers::master, Access::Anyone},
    {Get, "data/server_time", serverData, Access::Anyone},
    {Get, "data/user_master", playerData},

    {Get, "mydata/user", userRecord},
    {Get, "mydata/daily_login_info", handlers::dailyLogin},
    {Post, "mydata/deck", handlers::chooseSquad},
    {Post, "mydata/user_rate", handlers::rate},
    {Post, "mydata/forced_tutorial", handlers::completeTutorialStep},
    {Post, "mydata/triggered_tutorial", handlers::completeLesson},

    {Get, "unit/unitmap", unitTable},
    {Get, "unit/unit_collection", collectionTable},
    {Post, "unit/enhance", handlers::enhance},
    {Post, "unit/morph", handlers::morph},
    {Post, "unit/sell", handlers::sell},
    {Post, "unit/reset_new", handlers::seeUnits},
    {Post, "unit/update_lock", handlers::lockUnit},
    {Get, "deck/units", squadTable},
    {Post, "deck/unit", handlers::setSquadUnit},
    {Post, "deck/delete", handlers::clearSquad},
    {Get, "item/user_item", itemTable},
    {Post, "item/upgrade_morph_material", handlers::combineMaterials},
    {Get, "goal/user_goal", goalTable},
    {Post, "goal/user_goal", handlers::claimGoalReward},

    {Get, "quest/user_quest", questProgress},
    {Get, "quest/user_quest_ally", allyTable},
    {Post, "quest/unlock_event", handlers::unlockEvent},
    {Get, "quest/ally", handlers::allies},
    {Post, "quest/stage_attempt", handlers::attemptStage},
    {Post, "quest/stage_attempt_without_stamina", handlers::attemptStageAsGuest},
    {Get, "quest/stage_battle", handlers::stageBattle},
    {Post, "quest/stage_host", handlers::changeHost},
    {Post, "quest/continue", handlers::continueBattle},
    {Post, "quest/stage_complete", handlers::completeStage},
    {Post, "tracking/quest_stage", handlers::trackStage},

    {Get, "multiplayer/lobby", lobby::find},
    {Post, "multiplayer/lobby", lobby::open},
    {Post, "multiplayer/join_private", lobby::joinPrivate},
    {Post, "multiplayer/join_public", lobby::joinPublic},
    {Post, "multiplayer/close_lobby", lobby::close},

    {Post, "shop/summon", handlers::summon},
    {Post, "shop/stamina_recover", handlers::recoverStamina},
    {Post, "shop/expand_inventory", handlers::expandInventory},
    {Post, "shop/sale_item_purchase", handlers::buyOffer},
    {Post, "shop/start_sale_item_real_money_purchase", handlers::startRealMoneyOffer},
    {Post, "shop/end_sale_item_real_money_purchase", handlers::endRealMoneyOffer},
    {Post, "shop/limited_time_purchase", handlers::buyOffer},
    {Post, "shop/start_limited_time_purchase_real_money", handlers::startRealMoneyOffer},
    {Post, "shop/end_limited_time_purchase_real_money", handlers::endRealMoneyOffer},
    {Post, "shop/limited_time_viewed", handlers::viewOffer},
    {Post, "purchase/fulfill", handlers::fulfil},

    {Get, "friend/friends", handlers::friends},
    {Get, "friend/search", handlers::searchFriend},
    {Post, "friend/send_invite", handlers::sendFriendRequest},
    {Post, "friend/respond_invite", handlers::respondToFriendRequest},
    {Post, "friend/decline_all", handlers::declineAllFriendRequests},
    {Post, "friend/unfriend", handlers::unfriend},
    {Get, "delivery/deliveries", handlers::deliveries},
    {Post, "delivery/claim", handlers::claimDelivery},
    {Post, "delivery/seen", handlers::seeDeliveries},
    {Post, "delivery/lock", handlers::lockDelivery},
    {Post, "delivery/delete", handlers::deleteDelivery},
    {Post, "delivery/delete_all", handlers::deleteAllDeliveries},
    {Get, "invite/invites", handlers::invites},
    {Get, "invite/invited_histories", handlers::invitedHistories},
    {Post, "invite/redeem_invite", handlers::redeemInvite},
    {Get, "news/articles", handlers::articles},

    {Post, "debug/gacha_point", handlers::debug::addSummonPoints, Access::Developer},
    {Post, "debug/wallet_point", handlers::debug::addPrism, Access::Developer},
    {Post, "debug/credit", handlers::debug::addCredits, Access::Developer},
    {Post, "debug/stamina", handlers::debug::setStamina, Access::Developer},
    {Post, "debug/user_level", handlers::debug::addLevels, Access::Developer},
    {Post, "debug/user_unit", handlers::debug::addUnits, Access::Developer},
    {Post, "debug/delete_user_unit", handlers::debug::deleteUnits, Access::Developer},
    {Post, "debug/morph_material", handlers::debug::addMaterials, Access::Developer},
    {Post, "debug/complete_all_quest", handlers::debug::completeQuests, Access::Developer},
    {Post, "debug/delete_user_quest", handlers::debug::deleteQuests, Access::Developer},
    {Post, "debug/complete_all_goal", handlers::debug::completeGoals, Access::Developer},
    {Post, "debug/delete_user_goal", handlers::debug::deleteGoals, Access::Developer},
};

} // namespace

// Gives a view of the table, not a copy, in the order in which the rows are written. The array
// lives as long as the program, so the span and pointers to its rows stay valid.
std::span<const Route> routes()
{
    // The span takes its length from the array, so there is no separate count to keep up when a
    // row is added.
    return kRoutes;
}

// The path must come without the "/web/api/" prefix and without a query, since the comparison is
// exact: "access/login" is found, but "access/login/" and "Access/Login" are not. Access is not
// judged here; the caller has to check the row's `access` before it runs the handler. The result
// points into the table, so nobody may delete it.
const Route* findRoute(Method method, std::string_view path)
{
    // Walks the rows from the top and stops at the first match, so a second row with the same
    // method and path would never be reached. GET "multiplayer/lobby" stops at the row of
    // lobby::find, while POST passes that row and stops at lobby::open. POST "quest/ally" matches
    // nothing, because that path has only a GET row.
    const auto found =
        std::ranges::find_if(kRoutes, [&](const Route& route) { return route.method == method && route.path == path; });
    // A failed search ends one past the last row, which must not be read. Null replaces it, and
    // Api::answer turns that into a 404.
    return found == std::end(kRoutes) ? nullptr : found;
}

} // namespace server
