/*
 * Answers the requests for logging in, creating an account, fetching game data, the daily log-in
 * and a player's own settings. Logging in and creating an account both find out the uid during the
 * request, so they continue with ctx.as(uid) and leave the new session in
 * ctx.services.openedSession. The remaining handlers work on the context as it comes, mostly
 * reading parameters, calling a rule and answering with freshly read records.
 */
#include "server/handlers/AccountHandlers.h"

#include "server/api/Services.h"
#include "server/core/Secrets.h"
#include "server/rules/Accounts.h"
#include "server/rules/DailyLogin.h"
#include "server/rules/Goals.h"
#include "server/rules/PlayerData.h"
#include "server/rules/Profile.h"
#include "server/rules/Squads.h"
#include "server/rules/Tutorial.h"
#include "server/world/World.h"

#include <algorithm>

namespace server::handlers {
namespace {

// The message in faultOfName() spells this number out, so the two must change together.
constexpr std::ptrdiff_t kMaxNameCharacters = 9;
constexpr const char* kWrongPassword = "The account's password is not correct.";

// The signature is the SHA-1 of uuid, uupw and the server's account key, joined in that order with
// nothing in between. It must be sent in lower-case hex, as the texts are compared byte by byte.
void requireSignature(const Context& ctx)
{
    const std::string expected = sha1Hex(ctx.params.text("uuid") + ctx.params.text("uupw") + ctx.services.accountKey);
    require(sameSecret(ctx.params.text("signature"), expected), "The game's settings do not belong to this server.");
}

/// What is wrong with a name; null when nothing is.
const char* faultOfName(const std::string& name)
{
    // UTF-8 continuation bytes look like 10xxxxxx, so counting the other bytes counts code points:
    // "é" is two bytes but one character. This relies on text() having refused malformed UTF-8.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    // The parameter is unsigned because, as a signed char, the bytes of non-ASCII letters would be
    // negative and pass for control characters.
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == '\x7F'; };
    // An empty name ends up here too, since nothing is found in it.
    if (name.find_first_not_of(' ') == std::string::npos)
        return "A name needs at least one letter.";
    if (std::ranges::count_if(name, startsCharacter) > kMaxNameCharacters)
        return "A name can have at most 9 characters.";
    return std::ranges::any_of(name, isControl) ? "That name has characters that cannot be shown." : nullptr;
}

} // namespace

// The checks run from the general to the particular: signature, client version, uuid, account,
// password. A session is opened only after the last of them, and the version answers come before
// the account is looked up.
Json logIn(const Context& ctx)
{
    const std::string& uuid = ctx.params.text("uuid");
    const std::string& password = ctx.params.text("uupw");
    // The log-in that follows an expired session is not signed.
    if (ctx.params.has("signature"))
        requireSignature(ctx);

    // An outdated client gets an ordinary answer with the update address, not a Refusal. One that
    // is too new is refused, unless it came by way of staging.
    if (ctx.services.clientVersion == ClientVersion::TooOld) {
        return Json::object({{"version_action", "client_version_out_of_date"},
                             {"message", "A new version of Tolvane is out. Please update to keep playing."},
                             {"update_url", ctx.world.rules.appUrl}});
    }
    if (ctx.services.clientVersion == ClientVersion::TooNew && !ctx.services.viaStaging) {
        throw Refusal("This version of the game is newer than the server.", "",
                      Json::object({{"version_action", "client_version_too_new"}}));
    }

    // The last argument tells the client how to go on: an empty uuid leads to "generate_uuid", an
    // unknown one to "redirect_leader_select". A uid of 0 stands for no account.
    require(!uuid.empty(), "This device has no account yet.", "generate_uuid");
    const int uid = uidOfAccount(ctx, uuid);
    require(uid != 0, "This account does not exist yet.", "redirect_leader_select");
    require(isPasswordOf(ctx, uuid, password), kWrongPassword);
    ctx.services.openedSession = openSession(ctx.as(uid));
    return Json::object({{"action", "complete"}, {"uid", uid}});
}

// Unlike logIn(), this needs a signature: requireSignature() reads it with text(), which refuses
// the request if it is missing.
Json createAccount(const Context& ctx)
{
    const std::string& uuid = ctx.params.text("uuid");
    const std::string& password = ctx.params.text("uupw");
    const std::string& name = ctx.params.text("name");
    const int leaderUnitId = ctx.params.integer("unit_id");
    requireSignature(ctx);
    require(!uuid.empty() && !password.empty(), "This device has no identity yet.");
    if (const char* fault = faultOfName(name))
        return Json::object({{"action", "invalid_name"}, {"message", fault}});

    // A client whose answer was lost asks again.
    int uid = uidOfAccount(ctx, uuid);
    // On a repeated request the account exists already, so the password has to match, and the name
    // and leader sent this time are not used. The client still gets a session and the same kind of
    // answer.
    if (uid == 0)
        uid = registerAccount(ctx, uuid, password, name, leaderUnitId);
    else
        require(isPasswordOf(ctx, uuid, password), kWrongPassword);
    ctx.services.openedSession = openSession(ctx.as(uid));
    return Json::object({{"action", "completed_user_creation"}, {"restore_id", userRecord(ctx.as(uid))["restore_id"]}});
}

Json checkMaintenance(const Context& ctx)
{
    require(!ctx.services.maintenance, "The server is still under maintenance.");
    return Json::object();
}

Json dataVersion(const Context& ctx)
{
    return Json::object({{"version", ctx.services.masterVersions.at(ctx.now)}});
}

Json master(const Context& ctx)
{
    // The client would file the answer under the version that it asked for.
    require(ctx.params.integer("version") == ctx.services.masterVersions.at(ctx.now),
            "The game's data has just been updated.");
    Json data = masterData(ctx.world, weekNumber(ctx.now));
    data.set("server", serverData(ctx));
    return data;
}

Json dailyLogin(const Context& ctx)
{
    // The day is counted before the user record is read, so the counters copied from it below
    // include this log-in.
    const bool isNewDay = countLoginDay(ctx);
    const Json user = userRecord(ctx);
    Json answer = Json::object({{"action", isNewDay ? "received_consecutive_login_reward" : "no_login_reward"},
                                {"user", user},
                                {"user_goals", goalTable(ctx)}});
    for (const char* key : {"consecutive_login_counter", "cumulative_login_counter", "previous_daily_login_timestamp"})
        answer.set(key, user[key]);
    return answer;
}

Json chooseSquad(const Context& ctx)
{
    useSquad(ctx, ctx.params.integer("deckOrder", 0, kSquadCount - 1));
    return userRecord(ctx);
}

Json rate(const Context& ctx)
{
    recordRating(ctx, ctx.params.flag("rate_later"));
    return Json::object({{"user_rate", ratingRecord(ctx)}});
}

Json completeTutorialStep(const Context& ctx)
{
    // Every other step is moved by the request that performs it, and can only be confirmed here.
    const TutorialStep step{ctx.params.integer("step", static_cast<int>(TutorialStep::Registered))};
    if (step == TutorialStep::Complete)
        advanceTutorial(ctx, step);
    // Checked after the advance above, so Complete is compared with the new progress. An earlier
    // step passes without changing anything; one beyond the player's progress is refused.
    require(step <= tutorialStep(ctx), "That part of the tutorial has not been played yet.");
    return Json::object({{"user", userRecord(ctx)}});
}

Json completeLesson(const Context& ctx)
{
    markLessonSeen(ctx, ctx.params.integer("tutorial_id"));
    return Json::object({{"triggered_tutorial", lessonTable(ctx)}});
}

} // namespace server::handlers
