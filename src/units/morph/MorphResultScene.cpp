/*
 * Plays the morph animation as soon as it is initialised, then gives way to the detail screen of
 * the new unit. The two ids are of different kinds: the old one names a kind of unit, by which the
 * stage and the materials are looked up, while the new one names a unit that the player owns.
 */
#include "units/morph/MorphResultScene.h"

#include "data/item/ItemManager.h"
#include "engine/scene/Director.h"
#include "frame/Util.h"
#include "units/detail/UnitDetail.h"
#include "units/enhance/AbsorptionStage.h"
#include "units/morph/MorphMaterials.h"
#include "units/morph/MorphRequirements.h"

using namespace eng;

namespace {

constexpr AbsorptionStage::Script kScript{.materialSound = Sfx::Enhancement,
                                          .finalSound = Sfx::Morph,
                                          .appearLog = "Show morph material  ",
                                          .hitLog = "Show morph target unit effect ",
                                          .vanishLog = "Hide morph material  ",
                                          .endLog = "End morph animation",
                                          .skipLog = "Tap to skip morph animation",
                                          .hideLog = "Hide morph animation"};

} // namespace

MorphResultScene* MorphResultScene::create(int oldUnitId, int newUserUnitId)
{
    return make<MorphResultScene>(oldUnitId, newUserUnitId);
}

Scene* MorphResultScene::createScene(int oldUnitId, int newUserUnitId)
{
    return sceneOf(create(oldUnitId, newUserUnitId), Screen::MorphResult);
}

bool MorphResultScene::init(int oldUnitId, int newUserUnitId)
{
    // Both ids are stored before the animation is built, because showMorphAnimation reads them
    // from the members.
    oldUnitId_ = oldUnitId;
    newUserUnitId_ = newUserUnitId;
    if (!MenuScene::init())
        return false;
    addBackgroundImage("bg.png");
    addSubHeader(Util::LS("MORTH"), true, false);
    showMorphAnimation();
    return true;
}

void MorphResultScene::showMorphAnimation()
{
    AbsorptionStage* stage = AbsorptionStage::create(oldUnitId_, kScript);
    addChild(stage, AbsorptionStage::kZ);
    stage->loadMovie("morph.lwf", {"morph_flare.png", "morph_flash.png", "morph_glow.png", "morph_shockwave.png",
                                   "morph_streak.png"});

    const auto requirements = morphRequirementsOf(oldUnitId_, "morph animation");
    if (requirements.empty())
        return;
    for (const MorphRequirement& requirement : requirements) {
        // A morph may also require items of other types, which have no part in the animation.
        if (requirement.item.itemType != GameItemType::MorphMaterial)
            continue;
        const int material = requirement.item.itemId;
        if (Sprite* picture = Sprite::create(itemManager().getItemById(material).img)) {
            // Gems and the mega orb, ids 9 to 14, are drawn at 1.5 and the others at 2: crystal 8
            // gets 2, gem 9 gets 1.5.
            picture->setScale(material >= MorphMaterials::kFirstGem && material <= MorphMaterials::kMegaOrb ? 1.5f : 2);
            stage->addMaterial(picture);
        }
    }
    // Comes after the loop, because countName goes into the name of the starting clip and the
    // stage must have its materials by then. The scene is replaced, not pushed, so that going back
    // from the details does not return to the animation.
    stage->play("start_instance" + stage->countName(), "end_particles",
                [this] { director().replaceScene(UnitDetail::createSceneWithUserUnitId(newUserUnitId_)); });
}
