/*
 * Checks which picture files UnitManager picks for unit icons, balls and pods. The test fills a
 * temporary asset folder, loads three units and one owned unit from JSON, then compares each
 * sprite's texture with that of the expected file.
 */
#include "data/unit/UnitManager.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Stage.h"

#include <gtest/gtest.h>

namespace {

TEST(UnitPictures, AreChosenByUnitWithAPlaceholderForTheRest)
{
    const Stage stage;
    const TempDir assets;
    // Pictures are recognised by their content, and a portable pixmap is the simplest to spell out.
    for (const char* name :
         {"icon-0.png", "icon-1.png", "ball-0.png", "ball-1.png", "pod_white.png", "pod_gold.png", "pod_black.png"})
        assets.write(name, "P6 1 1 255 rgb");
    eng::Files::setAssetRoot(assets.path());

    UnitManager units;
    units.setUnitMasterData(*eng::parseJson(R"({"unit_bonus": [{"unit_id": 3}],
        "unit": [{"id": 1, "rarity": 3}, {"id": 2, "rarity": 4}, {"id": 3, "rarity": 6}]})"));
    units.setUserUnits(*eng::parseJson(R"([{"id": 101, "unit_id": 1}])"));

    // User unit 101 leads to unit 1, which has its own icon. There is no user unit 1, and unit 2
    // has no icon-2.png, so both fall back to icon-0.png.
    const std::pair<eng::Sprite*, std::string> cases[] = {
        {units.getUnitIconSpriteByUserUnitId(101), "icon-1.png"},
        {units.getUnitIconSpriteByUserUnitId(1), "icon-0.png"},
        {UnitManager::getUnitIconSpriteByUnitId(2), "icon-0.png"},
        {units.getUnitPodImg(1), "pod_white.png"},
        {units.getUnitPodImg(2), "pod_gold.png"},
        {units.getUnitPodImg(3), "pod_black.png"},
    };
    for (const auto& [sprite, file] : cases) {
        ASSERT_NE(sprite, nullptr) << file;
        EXPECT_EQ(sprite->getTexture(), eng::Sprite::create(file)->getTexture()) << file;
    }
    // Unit 1 has ball-1.png and is shown scaled down, while unit 2 has no ball picture of its own
    // and keeps a scale of 1.
    EXPECT_FLOAT_EQ(UnitManager::getUnitBallSpriteByUnitId(1)->getScale(), 0.5925926f);
    EXPECT_FLOAT_EQ(UnitManager::getUnitBallSpriteByUnitId(2)->getScale(), 1);
    EXPECT_EQ(units.getUnitComboImg(1), nullptr);
}

} // namespace
