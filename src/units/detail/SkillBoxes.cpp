/*
 * Assembles the boxes and labels that describe a unit's skills and traits. Every box is a
 * background squashed to half its height, so coordinates inside it are in the taller, unsquashed
 * space and texts are stretched to look normal again. The two skill boxes share one builder that
 * sizes the box to its description, then add their own extras to the plate it returns; the trait
 * box has a fixed height.
 */
#include "units/detail/SkillBoxes.h"

#include "data/unit/UnitManager.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"

#include <algorithm>

using namespace eng;

namespace SkillBoxes {

namespace {

// A box is laid out at twice its height and then squashed, which thins its edges; what is in it is stretched back.
constexpr float kSquash = 0.5f;
// Before squashing, so the smallest box appears 36 high.
constexpr float kBoxHeight = 72;
// The height a description may take before the box has to grow.
constexpr float kDescriptionRoom = 37;
constexpr float kPadding = 8;
constexpr float kPlateHeight = 24;
constexpr float kTraitPlateWidth = 52;
constexpr float kSkillPlateWidth = 80;
constexpr float kFontSize = 12;
constexpr float kLineHeight = 12.5f;

template <class T>
T* stretched(T* node)
{
    // Divides the present scale instead of setting a fixed one, so a node already at 0.6 goes to
    // 1.2 and keeps its proportions. Any setScale() has to come before this call.
    node->setScaleY(node->getScaleY() / kSquash);
    return node;
}

Node* createBox(float height)
{
    Node* box = NineSlice::create("stats_bg.png", {kBoxWidth, height});
    box->setScaleY(kSquash);
    return box;
}

Node* addPlate(Node* box, const char* titleKey, float width, Vec2 corner, float titleShift = 0)
{
    Node* plate = caption(Util::LS(titleKey), {width, kPlateHeight}, kFontSize, kTitleColor, titleShift);
    // The plate keeps its squash and appears 12 high; just its title is stretched. The title is
    // the first child because caption() adds nothing else.
    stretched(plate->getChildren().front().get());
    return box->add(plate, Anchor::TopLeft, corner);
}

Node* addTrait(Node* box, const char* titleKey, const std::string& value, Vec2 corner)
{
    Node* plate = addPlate(box, titleKey, kTraitPlateWidth, corner);
    box->add(stretched(plainLabel(value, kFontSize)), Anchor::MiddleLeft,
             {rightOf(plate) + 3, corner.y - kPlateHeight / 2});
    return plate;
}

// The plate is returned along with the box because the callers place the turns or the picture by
// it.
struct SkillBox {
    Node* box;
    Node* plate;
};

SkillBox createSkillBox(const char* titleKey, float titleShift, const std::string& name, const std::string& description)
{
    // The text is made before the box, since its height decides how high the box is, and positions
    // inside are counted from the bottom. A text measuring 60 gives 72 + (60 + 4 - 37) = 99; one
    // of 33 or less leaves the box at 72.
    GameLabel* text = stretched(wrappedLabel(description, 10, 0.6f * kBoxWidth, HAlign::Left));
    text->setLineHeight(kLineHeight);
    // A little air keeps the last line off the box's edge.
    const float height = kBoxHeight + std::max(0.f, heightOf(text) + 4 - kDescriptionRoom);

    Node* box = createBox(height);
    Node* plate = addPlate(box, titleKey, kSkillPlateWidth, {kPadding, height - kPadding}, titleShift);
    const float left = rightOf(plate) + 6;
    box->add(stretched(plainLabel(name, kFontSize)), Anchor::TopLeft, {left, topOf(plate) + 6});
    box->add(text, Anchor::TopLeft, {left, bottomOf(plate) - 2});
    return {box, plate};
}

} // namespace

NineSlice* caption(const std::string& title, Size size, float fontSize, Color3 color, float titleShift)
{
    NineSlice* plate = NineSlice::create("stat_backing.png", size);
    auto* label = plate->add(plainLabel(title, fontSize, color), Anchor::Middle, centred + Vec2(titleShift, 0));
    // A shift costs room on both sides of the label. On a plate 80 wide with a shift of -15, 80 -
    // 30 - 4 = 46 remains: the label is centred at 25 and reaches from 2 to 48.
    shrinkToWidth(label, size.width - 2 * std::abs(titleShift) - 4);
    return plate;
}

GameLabel* skillName(int skillId, float fontSize)
{
    GameLabel* label = wrappedLabel(unitManager().getSkillDataById(skillId).name, fontSize, 100, HAlign::Left);
    label->setLineHeight(kLineHeight);
    return label;
}

GameLabel* turnsLabel(int turns, float fontSize)
{
    return outlinedLabel(std::to_string(turns) + " " + Util::LS("Turns"), fontSize, kTurnsColor, 1,
                         FontType::BoldItalic);
}

Node* traitsBox(const UnitInfo& info)
{
    constexpr float top = kBoxHeight - kPadding;
    Node* box = createBox(kBoxHeight);
    const Node* type = addTrait(box, "TYPE", UnitManager::getSpecialtyStr(info.specialty), {kPadding, top});
    addTrait(box, "GROUP", UnitManager::getGroupStr(info.group), {kBoxWidth / 2 + kPadding, top});
    addTrait(box, "PASSIVE", unitManager().getAbilityStr(info.abilityId), {kPadding, bottomOf(type) - 10});
    return box;
}

Node* superPowerBox(const UnitInfo& info, bool hasUnit)
{
    // Without a unit the ids in info are not looked up; an empty skill leaves the title standing
    // alone.
    const SkillData skill = hasUnit ? unitManager().getSkillDataById(info.superPowerId) : SkillData();
    const auto [box, plate] = createSkillBox("Super Power", 0, skill.name, skill.description);
    if (hasUnit)
        box->add(stretched(turnsLabel(info.turns, kFontSize)), Anchor::TopLeft, {leftOf(plate), bottomOf(plate) - 2});
    return box;
}

Node* bumpBox(const UnitInfo& info, bool hasUnit)
{
    const SkillData skill = hasUnit ? unitManager().getSkillDataById(info.powerId) : SkillData();
    Sprite* picture = hasUnit ? unitManager().getUnitComboImg(info.id) : nullptr;
    // The title moves 15 to the left to make room for the picture. When there is no picture the
    // name stays blank as well, while the description is still taken from the skill.
    const auto [box, plate] = createSkillBox("BUMP", -15, picture ? skill.name : "", skill.description);
    if (picture) {
        // The offset uses the width before scaling: a picture 40 wide is centred 20 from the
        // plate's right edge and, at 0.6, ends 8 short of it. Scaling comes before stretched(),
        // which builds on it.
        plate->add(picture, Anchor::Middle, at(1, 0.5f) - Vec2(widthOf(picture) / 2, 0))->setScale(0.6f);
        stretched(picture);
    }
    return box;
}

} // namespace SkillBoxes
