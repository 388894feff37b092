/*
 * Exercises the user manager against scripted server replies, stored identities and a chosen time.
 * Most tests feed it user or master data as JSON, call one operation and read the result back
 * through its getters. Where a server call is involved, the reply for its path is set first with
 * server.answer or server.fail, and settle() runs before results that arrive through a callback
 * are checked.
 */
#include "data/user/UserManager.h"

#include "data/tutorial/TutorialManager.h"
#include "frame/NativeBridge.h"
#include "tests/data/ManagerTest.h"

using eng::Value;
using eng::ValueMap;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

using UserManagerTest = ManagerTest;

// The step map chains 8000 to 9000 to 99999, and 99999 leads to itself. The chosen step is stored
// as text, so the manager has to read numbers from strings here.
Value userAtStep(int step)
{
    Value user = json(R"({"tutorial_step_map": {"a": {"completed_step": 8000, "next_step": 9000},
                                                "b": {"completed_step": 9000, "next_step": 99999},
                                                "c": {"completed_step": 99999, "next_step": 99999}}})");
    user.set("tutorial_step", std::to_string(step));
    return user;
}

} // namespace

TEST_F(UserManagerTest, ReconcilesTheIdentityAndKeepsThePasswordOnlyInTheAccountStore)
{
    // A property uuid wins over the stored one, and a missing half is filled from the store: the
    // last row keeps uuid "p" but takes password "sp", although the store held it for "s". The
    // outcome is written back to both places, except that the password property ends up empty.
    const struct {
        std::string propertyUuid, propertyPassword, storeUuid, storePassword, uuid, password;
    } cases[] = {
        {"", "", "", "", "", ""},          {"", "", "s", "sp", "s", "sp"},  {"p", "pp", "", "", "p", "pp"},
        {"p", "pp", "s", "sp", "p", "pp"}, {"p", "", "s", "sp", "p", "sp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        NativeBridge::setNativeUserProperty("uuid", c.propertyUuid);
        NativeBridge::setNativeUserProperty("uupw", c.propertyPassword);
        NativeBridge::saveUUIDAndPassword(c.storeUuid, c.storePassword);

        // A fresh manager per row makes it read the values just planted, not the state of an
        // earlier row.
        const UserData user = UserManager().getUserData();
        EXPECT_EQ(user.uuid, c.uuid);
        EXPECT_EQ(user.uupw, c.password);
        EXPECT_EQ(NativeBridge::getNativeUserProperty("uuid"), c.uuid);
        EXPECT_EQ(NativeBridge::getNativeUserProperty("uupw"), "");
        EXPECT_EQ(NativeBridge::getSavedUUID(), c.uuid);
        EXPECT_EQ(NativeBridge::getSavedPassword(), c.password);
    }
}

TEST_F(UserManagerTest, LogInReadsTheVersionActionOfARefusalButAnUpdateOnlyOfASuccess)
{
    const Value data = json(R"({"version_action": "generate_uuid", "message": "Update!", "update_url": "u"})");
    std::vector<UpdateInfo> infos;
    const auto logIn = [&] { userManager().logIn([&](const auto& answer) { infos.push_back(answer.value); }); };
    // Both replies carry the same data. The refused login passes on the version action alone,
    // leaving the message and URL empty, while the successful one passes on all three. Each reply
    // belongs to the login made right after it was set, so the order of these lines matters.
    server.fail("access/login", Error::refusal(data));
    logIn();
    server.answer("access/login", data);
    logIn();
    settle();

    EXPECT_THAT(pluck(infos, &UpdateInfo::versionAction), ElementsAre("generate_uuid", "generate_uuid"));
    EXPECT_THAT(pluck(infos, &UpdateInfo::updateUrl), ElementsAre("", "u"));
    EXPECT_THAT(pluck(infos, &UpdateInfo::message), ElementsAre("", "Update!"));
}

TEST_F(UserManagerTest, EnergyComesBackByWholePeriodsOfServerTime)
{
    const int serverNow = kNoon + 5000;
    // One point returns every 180 seconds, up to 10. With 7 points and 400 seconds gone, two
    // periods give 9, the timestamp moves on by 360, and the 40 seconds left over leave 140 to
    // wait. With 9 points and 900 seconds, all five periods are used up although one fills the
    // bar. At or above the maximum, neither the points nor the timestamp change.
    const struct {
        int stamina, elapsed, recovered, advanced, next, full;
    } cases[] = {
        {7, 179, 7, 0, 1, 361},  {7, 180, 8, 180, 180, 360}, {7, 400, 9, 360, 140, 140}, {9, 359, 10, 180, 0, 0},
        {9, 900, 10, 900, 0, 0}, {10, 900, 10, 0, 0, 0},     {14, 900, 14, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        userManager().setUserData(ValueMap{{"stamina", c.stamina},
                                           {"stamina_max", 10},
                                           {"server_time", std::to_string(serverNow)},
                                           {"stamina_updated", std::to_string(serverNow - c.elapsed)}});
        userManager().recoverStamina();
        EXPECT_EQ(userManager().getUserData().stamina, c.recovered);
        EXPECT_EQ(userManager().getUserData().staminaUpdated, serverNow - c.elapsed + c.advanced);
        EXPECT_EQ(userManager().getStaminaRecoveryTimeCountDown(), c.next);
        EXPECT_EQ(userManager().getFullStaminaRecoveryTimeCountDown(), c.full);
    }
}

TEST_F(UserManagerTest, ALoginDayRunsFromTheStartHour)
{
    // The day starts at 5:00, so 3:00 still belongs to the day before: 4:59:59 is the same login
    // day and 5:00 a new one. The last pair sets the clock back. One second before the previous
    // login's day began also counts as a new day, so the test is for a different day, not a later
    // one.
    const struct {
        int previous, now;
        bool isNew;
    } cases[] = {
        {3 * kHour, 5 * kHour - 1, false},        {3 * kHour, 5 * kHour, true},
        {5 * kHour, kDay + 5 * kHour - 1, false}, {5 * kHour, kDay + 5 * kHour, true},
        {3 * kHour, -kDay + 5 * kHour, false},    {3 * kHour, -kDay + 5 * kHour - 1, true},
    };
    for (const auto& c : cases) {
        userManager().setUserData(
            ValueMap{{"daily_login_start_hour", 5}, {"previous_daily_login_timestamp", kMidnight + c.previous}});
        eng::Clock::freezeAt(kMidnight + c.now);
        EXPECT_EQ(userManager().isNewLoginDate(), c.isNew) << "case " << &c - cases;
    }
}

TEST_F(UserManagerTest, TheDailyLoginIsAskedForUntilTheServerAnswers)
{
    // No reply is set yet, so this request fails and the day must stay open.
    userManager().checkDailyLogin(nullptr);
    EXPECT_TRUE(userManager().isNewLoginDate());

    Value answer = json(R"({"action": "received_consecutive_login_reward", "consecutive_login_counter": 2,
        "user": {"credit": 500, "consecutive_login_reward_map":
            {"0": {"credit": 1}, "2": {"premium": 3, "credit": 100}, "8": {"credit": 1}}}})");
    answer.set("previous_daily_login_timestamp", kNoon);
    server.answer("mydata/daily_login_info", answer);
    userManager().checkDailyLogin(nullptr);
    // The answer above brought a login timestamp, so this third check sends nothing and the count
    // stays at two.
    userManager().checkDailyLogin(nullptr);

    EXPECT_EQ(server.countCalls("mydata/daily_login_info"), 2);
    EXPECT_EQ(userManager().getUserData().credit, 500);
    EXPECT_EQ(userManager().getUserData().consecutiveLoginCounter, 2);
    // Days count from 0 but the reward map from 1, so day 1 reads key "2". Days -1 and 7 would hit
    // the existing keys "0" and "8", yet give nothing because they lie outside the week.
    EXPECT_THAT(userManager().getConsecutiveLoginReward(1), ElementsAre(Pair("credit", 100), Pair("premium", 3)));
    for (const int day : {-1, 0, 6, 7})
        EXPECT_THAT(userManager().getConsecutiveLoginReward(day), IsEmpty());
}

TEST_F(UserManagerTest, ANewDataVersionReplacesLevelsAndRateTriggers)
{
    UserManager& users = userManager();
    users.loadMaster(json(R"({"user_level": [{"level": 1}, {"level": 2, "exp": 50}, {"level": 3, "exp": 99}],
                              "rate_trigger": [{"level": 3}]})"));
    // Level 3 and its trigger must vanish with the new data. Level 2 appears twice and the first
    // entry counts: going up from level 1 takes 80 - 10 = 70, and a total of 95 at level 2 leaves
    // 15.
    users.loadMaster(json(R"({"user_level": [{"level": 1, "exp": 10}, {"level": 2, "exp": 80}, {"level": 2, "exp": 1}],
                              "rate_trigger": [{"level": 2}]})"));

    EXPECT_EQ(users.getMaxLevel(), 2);
    EXPECT_EQ(users.getRequiredLevelUpExp(1), 70);
    EXPECT_EQ(users.getCurrentExp(2, 95), 15);
    EXPECT_FALSE(users.isRateUsTriggered(3));
    EXPECT_TRUE(users.isRateUsTriggered(2));

    users.loadUserMasterData(json(R"({"user_rate": {"id": 1, "rated": 1}})"));
    EXPECT_FALSE(users.isRateUsTriggered(2));
}

TEST_F(UserManagerTest, EachAccountReportsTheEndOfItsTutorialOnce)
{
    const auto arriveAt = [](int step) {
        userManager().setUserData(userAtStep(step));
        settle();
        return tutorialManager().isForcedTutorialComplete();
    };
    EXPECT_FALSE(arriveAt(9000)) << "the server is out of reach";

    server.answer("mydata/forced_tutorial", ValueMap{});
    EXPECT_FALSE(arriveAt(8000));
    EXPECT_TRUE(arriveAt(9000));
    arriveAt(9000);
    // The failed attempt and the later success make two calls. Step 8000 sends nothing, and
    // neither does coming back to 9000 after the success.
    EXPECT_EQ(server.countCalls("mydata/forced_tutorial"), 2);

    server.answer("access/register", ValueMap{});
    userManager().createAccount("id", "password", "Second", 110, [](const auto&) {});
    settle();
    EXPECT_TRUE(arriveAt(9000));
}
