/*
 * Takes friendships and invitations through the screens behind the friend hub, with checks on both
 * the client's managers and the server's request counts. Where two players are needed, one
 * Installation is run several times: a run stores the accounts with remember, and a later one logs
 * in as either player with playAs. The runs build on each other, so their order matters. The other
 * tests use a single Journey and put the second player's part directly on the server.
 */
#include "data/goal/GoalManager.h"
#include "data/social/FriendManager.h"
#include "data/social/InviteManager.h"
#include "data/user/UserManager.h"
#include "engine/core/Json.h"
#include "engine/ui/EditBox.h"
#include "frame/BaseScene.h"
#include "frame/Navigation.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/widgets/Button.h"
#include "menus/social/friends/FriendList.h"
#include "menus/social/friends/FriendRequest.h"
#include "server/rules/Friends.h"
#include "tests/support/game/Installation.h"
#include "tests/support/game/QuestSteps.h"
#include "tests/support/game/TitleSteps.h"
#include "units/widgets/UnitSprite.h"

#include <gmock/gmock.h>

using namespace eng;
using quest::arriveAt;
using testing::HasSubstr;
using title::answer;

namespace {

constexpr const char* kBanner = "INVITE_BANNER_NAME";
// Goal ids: the first is reached by sending a request, the second by gaining a friend.
constexpr int kFirstRequestGoal = 61;
constexpr int kFirstFriendGoal = 66;

void openHub(Journey& game)
{
    game.startAt();
    game.tap("footerFriend");
    arriveAt(game, Screen::Friend);
}

// The row is a localization key, and the screen is the one that its tap must lead to.
void open(Journey& game, const std::string& row, Screen screen)
{
    game.tap(Util::LS(row));
    arriveAt(game, screen);
}

void goBack(Journey& game)
{
    game.pressBack();
    arriveAt(game, Screen::Friend);
}

void enterCode(Journey& game, const std::string& code)
{
    auto* box = game.first<EditBox>();
    // Typing adds to what the box holds, so the code of an earlier attempt has to go first.
    box->setText("");
    game.tap(box);
    game.type(code);
    // The Return key sends the code, so callers must not tap a button as well.
    game.pressReturn();
}

/// Taps a button of the dialog that shows the text, and waits for what follows.
void choose(Journey& game, const std::string& text, const std::string& button)
{
    // The button is given as a localization key, but the text as it is shown. Callers therefore
    // translate the text themselves.
    answer(game, text, Util::LS(button));
    game.wait(0.5f);
}

// Only the uuid and the password are kept, since they are all that playAs needs to log in. The
// name is just a prefix for the two entries.
void remember(const Installation& installation, const std::string& name, const server::Account& account)
{
    installation.remember(name + "-uuid", account.uuid);
    installation.remember(name + "-password", account.password);
}

void playAs(Journey& game, const Installation& installation, const std::string& name)
{
    server::Account account;
    account.uuid = installation.recall(name + "-uuid");
    account.password = installation.recall(name + "-password");
    // The account has to be set before openHub starts the game, or the game would start as
    // somebody else.
    game.useAccount(account);
    openHub(game);
}

} // namespace

TEST(FriendsJourney, TwoPlayersFindBefriendAndUnfriendEachOther)
{
    Installation installation;
    // Later runs need what this one leaves behind, so a failed run ends the test here. The last
    // run has no successor and goes unchecked.
    ASSERT_TRUE(installation.run([&](Journey& game) {
        const server::Account vega = game.server().createAccount({.name = "Vega", .leaderUnitId = 114, .level = 7});
        remember(installation, "vega", vega);
        remember(installation, "nova", game.signUp({.name = "Nova"}));
        openHub(game);
        game.screenshot("friends-hub");
        open(game, "SEARCH FRIEND", Screen::FriendSearch);
        game.screenshot("friends-search");
        // One character too many must not matter: the search still finds Vega.
        enterCode(game, vega.inviteId + "X");
        arriveAt(game, Screen::FriendSearchResult);
        game.waitFor("Vega");
        game.screenshot("friends-search-result");

        game.server().refuseNext("friend/send_invite", "Not now.");
        game.tap(Util::LS("INVITE"));
        choose(game, "Not now.", "OK");
        // The refusal leaves the search result open, so the same button can be tapped again.
        game.tap(Util::LS("INVITE"));
        game.wait(0.5f);
        game.screenshot("friends-request-sent");
        choose(game, localized("invite_request_sent", {{"%name%", "Vega"}}), "OK");
        EXPECT_TRUE(isScreenRunning(Screen::Friend));
        EXPECT_TRUE(goalManager().getUserGoalByGoalId(kFirstRequestGoal).isClaimable());
    }));
    ASSERT_TRUE(installation.run([&](Journey& game) {
        playAs(game, installation, "vega");
        open(game, "FRIEND REQUESTS", Screen::FriendRequest);
        game.screenshot("friends-requests");
        game.tap("Nova");
        game.wait(0.3f);
        game.screenshot("friends-request-dialog");
        choose(game, Util::LS("ACCEPT FRIEND REQUEST?"), "ACCEPT");
        game.screenshot("friends-added");
        choose(game, localized("friend_added", {{"%name%", "Nova"}}), "CONTINUE");
        EXPECT_FALSE(game.sees("Nova"));
        // Accepting counts for the goal of the player who accepts, as sending did for Nova's in
        // the first run.
        EXPECT_TRUE(goalManager().getUserGoalByGoalId(kFirstFriendGoal).isClaimable());
        goBack(game);
        open(game, "FRIENDS LIST", Screen::FriendList);
        EXPECT_TRUE(game.sees("Nova"));
    }));
    ASSERT_TRUE(installation.run([&](Journey& game) {
        playAs(game, installation, "nova");
        open(game, "FRIENDS LIST", Screen::FriendList);
        game.screenshot("friends-list");
        EXPECT_TRUE(game.sees("1/10"));
        game.hold(game.first<UnitSprite>());
        arriveAt(game, Screen::UnitDetail);
        game.tap(Vec2(160, 300));
        arriveAt(game, Screen::FriendList);

        game.tap("Vega");
        game.wait(0.3f);
        game.screenshot("friends-details");
        choose(game, Util::LS("LEADER UNIT DETAILS"), "UNFRIEND");
        game.screenshot("friends-unfriend");
        // The first UNFRIEND only opens this question, and the second one ends the friendship.
        choose(game, localized("remove message", {{"%userName%", "Vega"}}), "UNFRIEND");
        EXPECT_TRUE(game.sees("0/10"));
        EXPECT_FALSE(game.sees("Vega"));
    }));
    installation.run([&](Journey& game) {
        playAs(game, installation, "vega");
        open(game, "FRIENDS LIST", Screen::FriendList);
        // Nova ended the friendship, yet it must be gone from Vega's list as well.
        EXPECT_FALSE(game.sees("Nova"));
    });
}

TEST(FriendsJourney, ASearchThatFindsNobodyReturnsToTheCode)
{
    Journey game;
    openHub(game);
    open(game, "SEARCH FRIEND", Screen::FriendSearch);
    // With no code entered, the tap gives the negative sound and sends nothing.
    game.tap(Util::LS("SEARCH"));
    EXPECT_EQ(game.soundsPlayed().back(), "sfx_button_negative.mp3");

    // Set before the loop, although the first search is for the player's own code. That one is
    // answered without a request, so the refusal is still there for "juniper1".
    game.server().refuseNext("friend/search", "Not now.");
    const std::pair<std::string, std::string> searches[] = {{game.account().inviteId, Util::LS("It's you")},
                                                            {"juniper1", "Not now."},
                                                            {"nobody", Util::LS("Friend not found")}};
    for (const auto& [code, message] : searches) {
        enterCode(game, code);
        choose(game, message, "OK");
        arriveAt(game, Screen::FriendSearch);
    }
    // Only "juniper1" and "nobody" reached the server.
    EXPECT_EQ(game.server().requestCount("friend/search"), 2);

    // The same code as the refused one. The refusal held for one request, so this time Juniper is
    // found.
    enterCode(game, "juniper1");
    choose(game, "Juniper", "CANCEL");
    EXPECT_TRUE(isScreenRunning(Screen::FriendSearch));
}

TEST(FriendsJourney, RequestsAreReloadedAndDeclinedSinglyOrAllAtOnce)
{
    Journey game;
    openHub(game);
    open(game, "FRIEND REQUESTS", Screen::FriendRequest);
    const int vega = game.server().createAccount({.name = "Vega"}).uid;
    // The request arrives while the screen is already open, so it takes a reload to show it. The
    // first reload is refused, and the second brings Vega in.
    game.server().edit(game.uid(), [&](const auto& ctx) { server::receiveFriendRequest(ctx, vega); });
    game.server().refuseNext("friend/friends", "Not now.");
    game.tap("reloadButton");
    choose(game, "Not now.", "OK");
    game.tap("reloadButton");
    game.wait(0.6f);

    game.tap("Vega");
    choose(game, Util::LS("ACCEPT FRIEND REQUEST?"), "DECLINE");
    choose(game, localized("invite_declined", {{"%name%", "Vega"}}), "CONTINUE");
    game.tap(Util::LS("DECLINE ALL"));
    game.wait(0.3f);
    game.screenshot("friends-decline-all");
    // Vega's request is already declined, so the two counted here are others that the account had
    // before.
    choose(game, localized("decline all messages", {{"%requestNum%", 2}}), "DECLINE ALL");
    EXPECT_TRUE(friendManager().getRequests().empty());
    EXPECT_TRUE(friendManager().getFriends().empty());
    // The text is a label inside the button, hence the step to the parent. With no requests left,
    // the button must be off.
    EXPECT_FALSE(dynamic_cast<Button&>(*game.find(Util::LS("DECLINE ALL"))->getParent()).isTouchEnabled());
}

TEST(FriendsJourney, NoAnswerIsSentWithAFullListOrForARequestWithoutAnId)
{
    Journey game;
    game.signUp();
    // Fills the list to the limit the server gives this account, with a fresh account for each
    // place.
    for (int friends = 0; friends < game.serverUser()["max_friend"].asInt(); ++friends) {
        const int uid = game.server().createAccount().uid;
        game.server().edit(game.uid(), [&](const auto& ctx) { server::makeFriends(ctx, uid); });
    }
    game.startAt(&FriendRequest::createScene);
    game.tap("Juniper");
    choose(game, Util::LS("ACCEPT FRIEND REQUEST?"), "ACCEPT");
    choose(game, "The number of friends reaches max.", "OK");

    // Put directly into the client's data, with -1 as the request's id. The scene has to be shown
    // anew afterwards, so that its list is built from this data.
    friendManager().setFriendMap(parseJson(R"({"request": [{"uid": 9, "name": "Ghost", "invite_idx": -1,
        "user_unit": {"unit_id": 3, "unit_level": 1}}]})")
                                     .value());
    game.show(FriendRequest::createScene());
    arriveAt(game, Screen::FriendRequest);
    game.tap("Ghost");
    choose(game, Util::LS("ACCEPT FRIEND REQUEST?"), "DECLINE");
    EXPECT_FALSE(runningScreen()->getBacking());
    // Neither the acceptance with a full list nor the answer to Ghost may reach the server.
    EXPECT_EQ(game.server().requestCount("friend/respond_invite"), 0);
}

TEST(FriendsJourney, ALeaderCannotBeLookedAtDuringTheTutorial)
{
    Journey game;
    game.signUp({.tutorialStep = server::TutorialStep::SquadEdit});
    const int vega = game.server().createAccount({.name = "Vega"}).uid;
    game.server().edit(game.uid(), [&](const auto& ctx) { server::makeFriends(ctx, vega); });
    game.startAt();
    game.show(FriendList::createScene());
    arriveAt(game, Screen::FriendList);
    // Outside the tutorial the same hold opens the unit's details, as the first test shows.
    game.hold(game.first<UnitSprite>());
    game.wait(1);
    EXPECT_TRUE(isScreenRunning(Screen::FriendList));
}

TEST(FriendsJourney, AnInviteIsSharedAndRedeemedAndBothPlayersClaimAGift)
{
    // Reads the balance first and expects it to grow by exactly the gift. It goes by way of the
    // home screen, so it can be called from any screen that has the footer.
    const auto claim = [](Journey& game, const std::string& gift, int prism) {
        const int before = userManager().getUserData().walletPoint;
        game.tap("footerHome");
        arriveAt(game, Screen::Home);
        game.tap("giftsButton");
        arriveAt(game, Screen::GiftBox);
        game.tap(gift);
        choose(game, gift, "CLAIM GIFT");
        EXPECT_EQ(userManager().getUserData().walletPoint, before + prism);
    };

    Installation installation;
    ASSERT_TRUE(installation.run([&](Journey& game) {
        remember(installation, "vega", game.server().createAccount({.name = "Vega"}));
        remember(installation, "nova", game.signUp({.name = "Nova"}));
        game.startAt();
        // The home screen has room for its banner on a wide screen only.
        game.tap(Util::isWideScreen() ? kBanner : "footerFriend");
        arriveAt(game, Screen::Friend);
        const std::string code = "FLY-" + game.account().inviteId;
        installation.remember("code", code);
        for (const std::string& way : {std::string(kBanner), Util::LS("INVITE FRIENDS")}) {
            // Emptied before each way, so that the second cannot pass on the text the first one
            // left.
            game.desktop().clipboard.clear();
            game.tap(way);
            EXPECT_THAT(game.desktop().clipboard, HasSubstr(code));
        }
    }));
    ASSERT_TRUE(installation.run([&](Journey& game) {
        playAs(game, installation, "vega");
        open(game, "REDEEM INVITATION BONUS", Screen::RedeemInvite);
        game.screenshot("friends-redeem");
        enterCode(game, "fly-nobody");
        game.wait(0.5f);
        game.screenshot("friends-redeem-refused");
        choose(game, "That invite code is not valid.", "OK");
        // Entered on the same screen after the refusal, again with one character too many, which
        // must do no harm.
        enterCode(game, installation.recall("code") + "X");
        game.wait(0.5f);
        game.screenshot("friends-redeem-done");
        choose(game, Util::LS("You've received invitation bonus"), "OK");
        // Each code went once, sent by the Return key.
        EXPECT_EQ(game.server().requestCount("invite/redeem_invite"), 2);
        arriveAt(game, Screen::Friend);
        game.screenshot("friends-hub-redeemed");
        EXPECT_TRUE(game.sees(Util::LS("Already redeemed")));
        EXPECT_FALSE(game.sees(Util::LS("REDEEM INVITATION BONUS")));
        // Both sides gain, but not alike: the player who redeems gets 10, and the one who invited
        // gets 5 in the next run.
        claim(game, "A wingmate vouched for you", 10);
    }));
    installation.run([&](Journey& game) {
        playAs(game, installation, "nova");
        claim(game, "Your invitation was accepted", 5);

        // An empty invite list must take both the banner and the row off the hub. It is loaded
        // before the hub is opened, so that the screen is built without them.
        inviteManager().loadMaster(parseJson(R"({"invite": []})").value());
        game.tap("footerFriend");
        arriveAt(game, Screen::Friend);
        EXPECT_FALSE(game.sees(kBanner));
        EXPECT_FALSE(game.sees(Util::LS("INVITE FRIENDS")));
    });
}
