/*
 * Loads one game item and one reward for each picture type and checks the scale of the icons made
 * from them, then checks that an unknown id gives no icon.
 */
#include "data/item/GameManager.h"

#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "tests/data/ManagerTest.h"
#include "tests/support/Stage.h"

using eng::ValueList;
using eng::ValueMap;
using GameIconsTest = ManagerTest;

TEST_F(GameIconsTest, EachKindOfPictureHasItsScaleAndAnUnknownIdHasNoIcon)
{
    Stage stage;
    Util::setupAssetsDirectory();
    // The same picture type can need a different scale in each place: type 5 is 0.72 as an item,
    // 0.4 as a reward and 0.8 as a large reward.
    const struct {
        int type;
        float item, reward, largeReward;
    } cases[] = {{1, 0.25f, 0.25f, 0.7f}, {2, 1, 0.5f, 1},        {3, 0.72f, 0.72f, 1},
                 {4, 0.72f, 1, 1},        {5, 0.72f, 0.4f, 0.8f}, {6, 1, 1, 1}};
    GameManager game;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Carries the type under both keys, so one row serves both tables.
        const ValueList rows{
            ValueMap{{"id", 1}, {"img", "icon_currency.png"}, {"item_type", c.type}, {"img_type_int", c.type}}};
        // Id 1 is loaded again for each type, so the new row has to replace the old one.
        game.loadMaster(ValueMap{{"game_item", rows}, {"game_reward", rows}});
        ASSERT_TRUE(game.getGameItemIconImgById(1));
        EXPECT_EQ(game.getGameItemIconImgById(1)->getScaleX(), c.item);
        EXPECT_EQ(game.getGameRewardIconImgById(1)->getScaleX(), c.reward);
        EXPECT_EQ(game.getGameRewardIconImgLargeById(1)->getScaleX(), c.largeReward);
    }
    EXPECT_FALSE(game.getGameItemIconImgById(2) || game.getGameItemCrateIconImgById(2));
    EXPECT_FALSE(game.getGameRewardIconImgById(2) || game.getGameRewardIconImgLargeById(2));
}
