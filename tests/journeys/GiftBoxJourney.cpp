/*
 * Plays the gift box screen through a running game and checks both what the player sees and what
 * the server was asked. A test first prepares the server's records or the client's data, then
 * brings up the screen, and only then taps, since the rows are built from what is there at that
 * moment. The small helpers pair a tap with the wait its dialog needs, so that the next step does
 * not meet a half-opened one. No state passes from one test to the next, because each makes its
 * own Journey.
 */
#include "data/item/GameManager.h"
#include "data/social/GiftboxManager.h"
#include "data/user/UserManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "frame/Navigation.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/widgets/Button.h"
#include "menus/social/gifts/GiftBox.h"
#include "menus/social/gifts/GiftBoxUtil.h"
#include "menus/social/goals/RewardUtil.h"
#include "server/rules/Gifts.h"
#include "tests/support/game/Journey.h"
#include "tests/support/game/QuestSteps.h"
#include "tests/support/game/TitleSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

using namespace eng;
using quest::arriveAt;

namespace {

constexpr const char* kWelcome = "Welcome aboard";
constexpr const char* kKit = "From the quartermaster";
// A tap here does different things by gift: the dialog of a claimed gift stays open, while that of
// an unclaimed one closes.
constexpr Vec2 kBesideTheDialog{160, 70};

// The label's parent has to be a Button. The cast is to a reference, so another kind of parent
// throws std::bad_cast and fails the test instead of passing for a disabled button.
bool isActive(Journey& game, const std::string& key)
{
    return dynamic_cast<Button&>(*game.waitFor(Util::LS(key))->getParent()).isTouchEnabled();
}

// Takes the title as it stands on the row, whereas tapAndWait takes a text key and looks it up.
void openGift(Journey& game, const std::string& title)
{
    game.tap(title);
    game.wait(0.4f);
}

// World coordinates, so that nodes with different parents can be compared.
Rect boxOf(const Node* node)
{
    return node->getWorldBoundingBox();
}

void tapAndWait(Journey& game, const std::string& key)
{
    game.tap(Util::LS(key));
    game.wait(0.6f);
}

} // namespace

TEST(GiftBoxJourney, GiftsAreClaimedAndThenDeleted)
{
    Journey game;
    game.startAt(&GiftBox::createScene);
    // Read before the first claim, as the check after both claims expects exactly 15 more than
    // this.
    const int prism = userManager().getUserData().walletPoint;
    game.screenshot("gifts-new");
    // Neither gift is claimed yet, so there is nothing the button could delete.
    EXPECT_FALSE(isActive(game, "DELETE ALL"));
    // A row's title stands a little above the middle of its strip.
    const Node* title = game.find(kKit);
    EXPECT_FLOAT_EQ(boxOf(title).midY(), boxOf(title->getParent()).midY() + 2);

    // Set before the dialog opens, so that the first claim is the one refused. The gift must stay
    // claimable afterwards, because the loop below claims it again.
    game.server().refuseNext("delivery/claim", "Not now.");
    openGift(game, kKit);
    game.screenshot("gifts-claim");
    // The reward's name stands beside its icons, the two tops in line.
    const std::vector<GiftItem> gifts = giftboxManager().getGiftboxItems();
    // Looks the gift up by its title to reach its reward id. The assertion has to stop the test on
    // a miss, since the iterator is dereferenced right after it.
    const auto kit = std::ranges::find(gifts, std::string(kKit), &GiftItem::title);
    ASSERT_NE(kit, gifts.end());
    const Node* name = game.find(gameManager().getGameRewardById(kit->gameRewardId).name);
    // A plain layer, where the message's backing is a coloured one.
    const auto icons = std::ranges::find_if(name->getParent()->getChildren(),
                                            [](const Node* child) { return typeid(*child) == typeid(Layer); });
    // The typeid comparison matches Layer itself and passes over classes derived from it, which a
    // dynamic_cast would also accept. Without a match the iterator must not be dereferenced below.
    ASSERT_NE(icons, name->getParent()->getChildren().end());
    EXPECT_FLOAT_EQ(boxOf(name).maxY(), boxOf(*icons).maxY());
    EXPECT_FLOAT_EQ(boxOf(name).minX(), boxOf(*icons).maxX() + 2);
    tapAndWait(game, "CLAIM GIFT");
    title::answer(game, "Not now.");
    // For the first gift this is the second attempt, after the refusal; for the other it is the
    // first.
    for (const char* gift : {kKit, kWelcome}) {
        openGift(game, gift);
        tapAndWait(game, "CLAIM GIFT");
    }
    // Both rows now carry the mark, and the 15 is what the two gifts pay together.
    EXPECT_EQ(game.findAll(Util::LS("CLAIMED")).size(), 2u);
    EXPECT_TRUE(game.sees(std::to_string(prism + 15)));

    openGift(game, kWelcome);
    game.screenshot("gifts-delete");
    // A single gift goes with one tap, but DELETE ALL needs a second tap on the same caption
    // before the list is empty.
    tapAndWait(game, "DELETE");
    EXPECT_FALSE(game.sees(kWelcome));
    tapAndWait(game, "DELETE ALL");
    game.screenshot("gifts-delete-all");
    tapAndWait(game, "DELETE ALL");
    game.screenshot("gifts-empty");
    EXPECT_TRUE(game.sees(localized("empty gift message")));
    EXPECT_FALSE(isActive(game, "DELETE ALL"));
}

TEST(GiftBoxJourney, OnlyNewGiftsThatWereOpenedAreReportedAsSeenAndALockedOneStays)
{
    Journey game;
    game.signUp();
    // Changes the server's records before the client starts, so that the screen opens with one
    // gift already claimed and locked and the other still new.
    game.server().edit(game.uid(), [](const server::Context& ctx) {
        const int kit = ctx.db.value("SELECT id FROM gifts WHERE uid = ? AND title = ?", {ctx.uid, kKit}).asInt();
        server::claimGift(ctx, kit);
        server::lockGift(ctx, kit, true);
    });
    game.skipTime(3 * 3600);
    game.startAt(&GiftBox::createScene);
    game.screenshot("gifts-locked");
    // The claimed gift is locked and the other is unclaimed, so again nothing can be deleted.
    EXPECT_FALSE(isActive(game, "DELETE ALL"));

    openGift(game, kKit);
    game.tap(kBesideTheDialog);
    // Finding DELETE also shows that the tap beside the dialog did not close it, and so CLOSE is
    // needed next.
    EXPECT_FALSE(isActive(game, "DELETE"));
    tapAndWait(game, "CLOSE");
    // Opens the same gift twice in one visit, to show that it is still reported once.
    for (int time = 0; time < 2; ++time) {
        openGift(game, kWelcome);
        game.tap(kBesideTheDialog);
        game.wait(0.6f);
        EXPECT_FALSE(game.sees(Util::LS("CLAIM GIFT")));
    }
    game.pressBack();
    arriveAt(game, Screen::Home);
    // Relies on the welcome gift standing first in the list. The reported id must be its id alone:
    // the other gift was opened too, but was not new.
    const GiftItem welcome = giftboxManager().getGiftboxItems().front();
    EXPECT_EQ(game.server().lastParams("delivery/seen").text("gift_item_id"), std::to_string(welcome.id));

    game.tap("giftsButton");
    arriveAt(game, Screen::GiftBox);
    // On the second visit the gift is no longer new. The screen is then replaced outright instead
    // of left by the back button, and the count must still be 1.
    openGift(game, kWelcome);
    game.show(Scene::create());
    EXPECT_EQ(game.server().requestCount("delivery/seen"), 1);
}

TEST(GiftBoxJourney, AGiftsAgeIsToldInItsLargestUnit)
{
    Journey game({.language = "en"});
    game.startAt();
    // Pairs on either side of a change of unit: 59 and 60 seconds, 3599 and 3600, 86399 and 86400.
    // Units are cut, not rounded, so 3599 seconds are 59 minutes. A time in the future, here -5,
    // counts as now.
    const std::pair<int, const char*> ages[] = {{-5, "NOW"},       {59, "NOW"},      {60, "1m ago"},
                                                {3599, "59m ago"}, {3600, "1h ago"}, {86399, "23h ago"},
                                                {86400, "1d ago"}};
    for (const auto& [seconds, text] : ages) {
        // Counts back from the game's clock. The buffer that std::gmtime returns is shared, so it
        // is used at once.
        const std::time_t created = Clock::now() - seconds;
        EXPECT_EQ(GiftBox::getLapseTimeStr(Util::getCurrentTime(std::gmtime(&created))), text);
    }
    // Text that is not a date gives an empty string.
    EXPECT_EQ(GiftBox::getLapseTimeStr("soon"), "");
}

TEST(GiftBoxJourney, RewardsWithLostPicturesOrItemsAreShownWithoutThem)
{
    Journey game;
    game.expectMissing("gone.png");
    game.startAt();
    // Reward 2 has five package rows: three name the item with a picture, one an item whose
    // picture is lost, and one the item 99, which does not exist. Reward 3 has a type of 7 and no
    // package rows at all.
    gameManager().loadMaster(parseJson(R"({
        "game_item": [{"id": 1, "item_type": 2, "item_id": 14, "img": "morph6.png"},
                      {"id": 2, "item_type": 2, "item_id": 14, "img": "gone.png"}],
        "game_reward": [{"id": 1, "type_int": 1, "name": "Lost", "img": "gone.png"},
                        {"id": 2, "type_int": 2, "name": "Mixed"}, {"id": 3, "type_int": 7, "name": "Odd"}],
        "game_reward_package": [{"reward_id": 2, "game_item_id": 1, "quantity": 2},
                                {"reward_id": 2, "game_item_id": 2, "quantity": 1},
                                {"reward_id": 2, "game_item_id": 99, "quantity": 1},
                                {"reward_id": 2, "game_item_id": 1, "quantity": 1},
                                {"reward_id": 2, "game_item_id": 1, "quantity": 5}]})")
                                 .value());
    giftboxManager().setGiftbox(parseJson(R"([{"id": 1, "title": "A", "game_reward_id": 1, "delivery_status": 3},
        {"id": 2, "title": "B", "game_reward_id": 2}, {"id": 3, "title": "C", "game_reward_id": 3}])")
                                    .value());
    game.show(GiftBox::createScene());
    arriveAt(game, Screen::GiftBox);
    for (const char* name : {"Lost", "Mixed", "Odd"})
        EXPECT_TRUE(game.sees(name));
    // Only the rows with quantities 2, 1 and 5 can draw this picture.
    EXPECT_EQ(game.findAll("morph6.png").size(), 3u);
    openGift(game, "C");
    EXPECT_TRUE(game.sees(Util::LS("CLAIM GIFT")));

    // As a goal shows them: no more than four, and counts multiplied.
    game.show(RewardUtil::createRewardIconNode(2, 3, 4))->setPosition(50, 50);
    // The limit of four counts package rows, not pictures drawn. The first four name items 1, 2,
    // 99 and 1, which leaves two pictures. Their counts are multiplied by 3, so 2 becomes 6; the
    // fifth row would have shown 5 times 3, or 15, but is cut off.
    EXPECT_EQ(game.findAll("morph6.png").size(), 2u);
    EXPECT_TRUE(game.sees("6"));
    EXPECT_FALSE(game.sees("15"));
    game.show(RewardUtil::createRewardIconNode(1, 1, 4))->setPosition(50, 50);
    // A reward whose own picture is lost still gets its frame, and a count of one is not written.
    EXPECT_TRUE(game.sees("morph_material_frame_1.png"));
    EXPECT_FALSE(game.sees("1"));
}
