// What the morph details show, from the top: the unit as it is, the cost, its next form and the buttons.
#include "units/morph/MorphDetailScene.h"

#include "data/item/ItemManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/popups/Popup.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Telop.h"
#include "frame/widgets/Widgets.h"
#include "units/detail/SkillBoxes.h"
#include "units/detail/UnitDetail.h"
#include "units/morph/MorphRequirements.h"
#include "units/morph/MorphStatsPanelLayer.h"
#include "units/morph/MorphWidgets.h"
#include "units/widgets/UnitSprite.h"
#include "units/widgets/UnitUtil.h"

using namespace eng;

namespace {

constexpr Size kViewSize{300, 300};
constexpr Size kCostSize{300, 70};
constexpr Size kMorphedSize{300, 135};
constexpr int kViewZ = 1500;
// Within the view the arrows lie beneath the current unit's icon. kOverIconZ applies inside an
// icon, to keep its level label on top.
constexpr int kArrowZ = 1;
constexpr int kIconZ = 2;
constexpr int kOverIconZ = 4;
constexpr int kCostColumns = 3;
constexpr const char* kPurpose = "morph detail view";

/// The unit, or the empty record with a line in the log.
UserUnit findUnit(int userUnitId)
{
    const UserUnit unit = unitManager().getUserUnitById(userUnitId);
    if (unit.userUnitId == -1)
        Util::log("can't find user unit id:" + std::to_string(userUnitId) + " - for " + kPurpose);
    return unit;
}

Color3 redUnless(bool enough)
{
    return enough ? Colors::White : Colors::Red;
}

// The box takes its size from the content, so the content must have its final size by now. `top`
// is measured upwards from the view's bottom edge, and the title tag sits across the box's top
// edge, at four fifths of its width.
Node* addBox(Node* view, Node* content, float top, const std::string& title, float tagWidth)
{
    Node* box = view->add(MorphWidgets::box(content->getContentSize()), Anchor::TopMiddle, at(0.5f, 0) + Vec2(0, top));
    box->add(content, Anchor::Middle, centred);
    box->add(MorphWidgets::tag(title, tagWidth), Anchor::Middle, at(0.8f, 1));
    return box;
}

// The picture is centred in the left 20 of the plate and is made no wider than the plate is high.
// The owned number ends at x 60 and the required one starts at 63, so both keep their place
// however many digits they have. Owning 3 of 5 shows the 3 in red; 5 of 5 is white.
Node* createMaterialPlate(int itemId, int owned, int required)
{
    Node* plate = NineSlice::create("stat_backing.png", Size{90, 20});
    if (auto* picture = plate->add(Sprite::create(itemManager().getItemById(itemId).img), Anchor::Middle, {10, 10}))
        shrinkToWidth(picture, heightOf(plate));
    plate->add(plainLabel(std::to_string(owned), 12, redUnless(owned >= required)), Anchor::MiddleRight, {60, 10});
    plate->add(plainLabel("/ " + std::to_string(required), 12), Anchor::MiddleLeft, {63, 10});
    return plate;
}

Node* createMorphedIcon(const UnitInfo& morphed, int loot)
{
    UnitSprite* icon = UnitSprite::create(morphed.id);
    // Drops the sprite's own handlers, as this form is only a preview and not a unit the player
    // owns.
    icon->clearHandlers();
    icon->setScale(0.75f);
    icon->add(outlinedLabel(Util::LS("Lv") + "1/" + std::to_string(morphed.maxLevel), 16), Anchor::Middle, at(0.5f, 0),
              kOverIconZ);
    const Node* launchType =
        icon->add(UnitUtil::getLaunchTypeSprite(morphed.id), Anchor::TopRight, at(1, 0) - Vec2(0, 10));
    // Stacked under the launch type, which starts 10 below the top: the 15 is that offset plus a
    // gap of 5. With a launch type 20 high, the loot icon starts 35 below the top.
    icon->add(UnitUtil::createLootIcon(loot), Anchor::TopRight, at(1, 0) - Vec2(0, 15 + heightOf(launchType)));
    return icon;
}

Node* addSkillTag(Node* view, const char* titleKey, float width, Vec2 corner, float titleShift = 0)
{
    return view->add(SkillBoxes::caption(Util::LS(titleKey), {width, 14}, 12, SkillBoxes::kTitleColor, titleShift),
                     Anchor::TopLeft, corner);
}

void addPassive(Node* view, const UnitInfo& info, Vec2 corner)
{
    constexpr float kRoom = 140;
    const Node* tag = addSkillTag(view, "PASSIVE", 60, corner);
    const std::string ability = unitManager().getAbilityStr(info.abilityId);
    GameLabel* label = plainLabel(ability, 12);
    // An ability text wider than the 140 to the right of the tag goes into a Telop 145 wide, level
    // with the tag's top. One of exactly 140 or less is added directly and centred on the tag's
    // height. The label is handed to just one parent either way.
    if (widthOf(label) > kRoom)
        view->add(Telop::createWithNode(label, kRoom + 5, 15), Anchor::TopLeft, {rightOf(tag) + 5, topOf(tag)});
    else
        view->add(label, Anchor::MiddleLeft, {rightOf(tag) + 5, topOf(tag) - heightOf(tag) / 2});
}

void addPowers(Node* view, const UnitInfo& info, Vec2 corner)
{
    const Node* super = addSkillTag(view, "Super Power", 100, corner);
    view->add(SkillBoxes::turnsLabel(info.turns, 10), Anchor::TopMiddle,
              {leftOf(super) + widthOf(super) / 2, bottomOf(super) + 1});
    // Clear of the turns.
    const float namesTop = bottomOf(super) - 12;
    // Both skill names hang from the same height, so they line up although only the super power
    // has a turns label above its name. With 14 high tags at y 100, the names start at 74.
    view->add(SkillBoxes::skillName(info.superPowerId, 12), Anchor::TopLeft, {leftOf(super) + 8, namesTop});

    // The title is shifted by -5 because the combo picture takes the right end of this tag.
    Node* bump = addSkillTag(view, "BUMP", 100, {rightOf(super) + 10, corner.y}, -5);
    if (auto* picture = bump->add(unitManager().getUnitComboImg(info.id), Anchor::MiddleRight, at(1, 0.5f)))
        picture->setScale(0.6f);
    view->add(SkillBoxes::skillName(info.powerId, 12), Anchor::TopLeft, {leftOf(bump) + 8, namesTop});
}

} // namespace

// Builds from the top down, each box placed from the bottom edge of what stands above it, so a
// change in the height of the cost box moves the morphed box along. The buttons must come after
// the cost view: addButtons reads canMorph_ and cost_, which createMorphCostView sets.
void MorphDetailScene::createMorphDetailView()
{
    const UserUnit unit = unitManager().getUserUnitById(userUnitId_);
    Node* view = fluidLayer->add(Node::create(kViewSize), Anchor::TopMiddle, at(0.5f, 1), kViewZ);
    const Node* arrow =
        view->add(Sprite::create("morph_detail_box_arrow.png"), Anchor::Middle, at(0.775f, 1) - Vec2(5, 20), kArrowZ);
    addCurrentUnit(view, unit);

    const Node* cost = addBox(view, createMorphCostView(userUnitId_), bottomOf(arrow) + 5, Util::LS("MORPH COST"), 110);
    view->add(Sprite::create("morph_vertical_down_arrow.png"), Anchor::Middle,
              at(0.5f, 0) + Vec2(0, bottomOf(cost) - 10), kArrowZ);
    addBox(view, createMorphedUnitView(userUnitId_), bottomOf(cost) - 15, Util::LS("MORPHED"), 100);
    addButtons(view, unit);
}

void MorphDetailScene::addCurrentUnit(Node* view, const UserUnit& unit)
{
    UnitSprite* icon = view->add(unitManager().getUnitSpriteByUserUnitId(userUnitId_), Anchor::BottomLeft,
                                 at(0.776f, 1) - Vec2(6, 35), kIconZ);
    icon->setOnLongPressed([this] {
        playSound(Sfx::ButtonPositive);
        slideOutAndPush([this] { return UnitDetail::createSceneWithUserUnitId(userUnitId_); });
    });
    // The level is measured against the maximum of the unit's present form, not of the next one.
    // At 39 of 40 the label is red, at 40 white. addButtons compares the same two values to choose
    // what a tap does.
    const bool ripe = unit.level >= unitManager().getUnitInfoByUnitId(unit.unitId).maxLevel;
    icon->add(outlinedLabel(Util::LS("Lv") + std::to_string(unit.level), 16, redUnless(ripe)), Anchor::Middle,
              at(0.5f, 0), kOverIconZ);
}

void MorphDetailScene::addButtons(Node* view, const UserUnit& unit)
{
    auto* cancel = view->add(textButton(ButtonType::Cancel, Util::LS("CANCEL"), {80, 0}), Anchor::TopMiddle,
                             at(0.15f, 0) + Vec2(0, 15));
    onTap(cancel, [this] { slideBackAndPop(); });

    morphButton_ = view->add(textButton(ButtonType::Normal, "", {200, heightOf(cancel)}), Anchor::TopMiddle,
                             at(0.65f, 0) + Vec2(0, 15));
    morphButton_->setName("morphButton");
    // The button is made with an empty label, and its name, price and credit icon are added by
    // hand at that label's z-order, so they are drawn where its own text would be.
    const int z = morphButton_->getLabel()->getZOrder();
    morphButton_->add(outlinedLabel(Util::LS("MORPH"), 14), Anchor::Middle, at(0.2f, 0.5f) + Vec2(0, 3), z);
    const Node* price = morphButton_->add(
        outlinedLabel(std::to_string(cost_), 12, redUnless(userManager().getUserData().credit >= cost_)),
        Anchor::MiddleLeft, centred + Vec2(0, 3), z);
    // Placed from the price's left edge, so the price has to be added first; a longer price pushes
    // the icon further left.
    morphButton_
        ->add(Sprite::create("icon_credits.png"), Anchor::MiddleRight, at(0, 0.5f) + Vec2(leftOf(price) - 3, 2), z)
        ->setScale(0.72f);

    // Materials and credits are looked at before the level. A unit at 39 of 40 with a material
    // missing gets a dead button; with everything paid for, its tap opens the level popup; only at
    // 40 does a tap start the morph.
    if (!canMorph_) {
        morphButton_->setActive(false);
    } else if (unit.level < unitManager().getUnitInfoByUnitId(unit.unitId).maxLevel) {
        onTap(morphButton_, [this] { openPopup(needLevelupPopup_, {}, MorphWidgets::kPopupZ); });
    } else {
        morphButton_->setSound(Sfx::PurchaseConfirm);
        onTap(morphButton_, [this] {
            if (inTutorial_)
                endGuidance();
            onMorphTouched();
        });
    }
}

Node* MorphDetailScene::createMorphCostView(int userUnitId)
{
    Node* view = Node::create(kCostSize);
    const auto requirements = morphRequirementsOf(findUnit(userUnitId).unitId, kPurpose);
    // Starts true only if there is something to pay, so a unit without requirements cannot morph.
    // The loop can only take the permission away, so one entry that falls short is enough.
    canMorph_ = !requirements.empty();

    int place = 0;
    for (const auto& [item, required] : requirements) {
        // An id of -1 marks an empty item record. Its type is then ignored, and it ends in the
        // last branch, which forbids the morph.
        const GameItemType type = item.itemId == -1 ? GameItemType::None : item.itemType;
        if (type == GameItemType::MorphMaterial) {
            const int owned = itemManager().getUserItemById(item.itemId).quantity;
            // Plates fill rows of three from the top left: place 0 is at (50, 46), place 2 at
            // (250, 46) and place 3 at (50, 15). Only materials advance `place`, so a credit entry
            // between them leaves no gap.
            view->add(createMaterialPlate(item.itemId, owned, required), Anchor::Middle,
                      {50 + 100 * (place % kCostColumns), 46 - 31 * (place / kCostColumns)});
            ++place;
            canMorph_ &= owned >= required;
        } else if (type == GameItemType::Credit) {
            cost_ = required;
            canMorph_ &= userManager().getUserData().credit >= required;
        } else {
            canMorph_ = false;
        }
    }
    return view;
}

Node* MorphDetailScene::createMorphedUnitView(int userUnitId)
{
    Node* view = Node::create(kMorphedSize);
    const UserUnit unit = findUnit(userUnitId);
    const int resultUnitId = unitManager().getUnitEvolutionByUnitId(unit.unitId).resultUnitId;
    const UnitInfo morphed = unitManager().getUnitInfoByUnitId(resultUnitId);
    // Without a next form the view comes back empty but at its full size, so the box around it and
    // the layout stay the same.
    if (morphed.id == -1) {
        Util::log("can't find next unit data for id:" + std::to_string(resultUnitId) + " - for " + kPurpose);
        return view;
    }

    Node* icon = createMorphedIcon(morphed, unit.loot);
    const Vec2 half = icon->getContentSize().centre();
    view->add(icon, Anchor::Middle, at(0, 1) + Vec2(8 + half.x, -3 - half.y));
    const Node* stats =
        view->add(MorphStatsPanelLayer::create(unit, morphed), Anchor::TopLeft, {rightOf(icon) + 8, topOf(icon)});
    // The passive and the powers hang from the stats panel, 3 and 23 below it. The 20 between them
    // hold the passive's 14 high tag.
    addPassive(view, morphed, {leftOf(stats), bottomOf(stats) - 3});
    addPowers(view, morphed, {leftOf(stats), bottomOf(stats) - 23});
    return view;
}
