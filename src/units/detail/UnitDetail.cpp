/*
 * Builds the full-screen card of one unit, either a unit passed in or looked up by its user-unit
 * id, or a catalogue entry, and closes it again. The factories fill whichever record they have,
 * and init() looks up a missing catalogue entry before drawing, since the avatar, heading and
 * description read from it. An area as large as the scene takes taps and long presses, and the
 * back button lets its touches through to it. Those and the hardware back button end in
 * backToPrevScene(), which fades the card out and pops the scene.
 */
#include "units/detail/UnitDetail.h"

#include "data/tutorial/TutorialManager.h"
#include "data/unit/UnitManager.h"
#include "engine/core/Text.h"
#include "engine/input/Listener.h"
#include "engine/media/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/IconButton.h"
#include "frame/widgets/TouchNode.h"
#include "frame/widgets/Widgets.h"
#include "units/detail/UnitDescriptionLayer.h"

using namespace eng;

namespace {

constexpr int kAvatarZ = 200;
/// A long description grows over the avatar's feet, and must stay readable there.
constexpr int kDescriptionZ = kAvatarZ + 1;
constexpr int kStarZ = 5100;
constexpr int kPointerZ = 1800;
// From the left edge of one star to that of the next: the third star starts 24 to the right of the
// first.
constexpr float kStarPitch = 12;
constexpr float kMargin = 10;

} // namespace

UnitDetail* UnitDetail::createWithUserUnitId(int userUnitId)
{
    return make<UnitDetail>(Mode::UserUnitId, unitManager().getUserUnitById(userUnitId), UnitInfo());
}

UnitDetail* UnitDetail::createWithUserUnit(const UserUnit& unit)
{
    return make<UnitDetail>(Mode::UserUnit, unit, UnitInfo());
}

UnitDetail* UnitDetail::createWithUnitId(int unitId)
{
    return make<UnitDetail>(Mode::UnitId, UserUnit(), unitManager().getUnitInfoByUnitId(unitId));
}

Scene* UnitDetail::createSceneWithUserUnitId(int userUnitId)
{
    return sceneOf(createWithUserUnitId(userUnitId), Screen::UnitDetail);
}

Scene* UnitDetail::createSceneWithUserUnit(const UserUnit& unit)
{
    return sceneOf(createWithUserUnit(unit), Screen::UnitDetail);
}

Scene* UnitDetail::createSceneWithUnitId(int unitId)
{
    return sceneOf(createWithUnitId(unitId), Screen::UnitDetail);
}

UnitDetail::UnitDetail(Mode mode, UserUnit unit, UnitInfo info)
    : mode_(mode), unit_(std::move(unit)), info_(std::move(info))
{
}

bool UnitDetail::init()
{
    if (!MenuScene::init())
        return false;
    // The factories that start from a user unit leave info_ default-constructed, and a negative id
    // marks it as not yet filled. This has to come before the calls below, which read info_.
    if (unit_.unitId > 0 && info_.id < 0)
        info_ = unitManager().getUnitInfoByUnitId(unit_.unitId);

    addBackArea();
    addBackgroundImage("bg_unit_description.png");
    addUnitAvatar(info_.id);
    // Must precede setupHeading(), which adds its labels to the sub-header made here and places
    // them by the back button's edges.
    addBackButton();
    setupHeading(info_.id, info_.name, info_.rarity);
    add(createDescription(), Anchor::BottomMiddle, at(0.5f, 0) + Vec2(0, 2), kDescriptionZ);
    return true;
}

void UnitDetail::addBackArea()
{
    onHarwWareBackButtonPressed = [this] { backToPrevScene(); };
    TouchNode* area = add(TouchNode::create(getContentSize()), Anchor::BottomLeft, {0, 0});
    area->onTouch = [this] {
        Util::log("Tap detected. Back to previous scene");
        backToPrevScene();
    };
    // A long press has a handler of its own, so that holding a finger down closes the card just as
    // a tap does.
    area->onLongPressed = [this] {
        Util::log("Long touch detected. Back to previous scene");
        backToPrevScene();
    };
}

void UnitDetail::addUnitAvatar(int unitId)
{
    // Raised above the middle, because the description stands on the bottom edge and grows
    // upwards. The particles share this place but get no depth of their own, while the avatar is
    // lifted to kAvatarZ.
    const Place place = centred + Vec2(0, 75);
    if (info_.element != Element::None)
        add(UnitManager::getFrameParticleByElement(info_.element), Anchor::Middle, place);
    add(UnitManager::getUnitAvatarSpriteByUnitId(unitId), Anchor::Middle, place, kAvatarZ);
}

void UnitDetail::addBackButton()
{
    addSubHeader();
    IconButton* back = createBackButton();
    // The height follows the button, with a margin above and below: a button 40 high gives a
    // sub-header of 60.
    subHeader->setContentSize({getContentSize().width - 2 * kMargin, heightOf(back) + 2 * kMargin});
    subHeader->add(back, Anchor::MiddleLeft, at(0, 0.5f) + Vec2(kMargin, 0));
    // It is only a sign: its touches go on to the area that covers the screen.
    back->setOnTouch({});
    back->getListener()->swallows = false;
}

// The parts hang on one another: the title starts from the back button, the number from the title
// and the stars from the number. Moving one moves those after it.
void UnitDetail::setupHeading(int unitId, const std::string& name, int stars)
{
    const Node* back = getBackButton();
    auto* title = subHeader->add(shadowLabel(name, 14), Anchor::TopLeft, {rightOf(back) + 30, topOf(back)});
    auto* number = subHeader->add(shadowLabel("No." + std::to_string(unitId), 12), Anchor::TopLeft,
                                  {title->getPositionX(), bottomOf(title) - 5});

    const auto [current, whole] = unitManager().getEvolutionStepByUnitId(unitId);
    if (whole >= 1)
        Util::log(format("Morph Step: current: %d, whole: %d", current, whole));
    // The first `stars` are filled, and one empty star follows for each evolution step still
    // ahead. With a rarity of 3 at step 1 of 3, the loop runs 3 + 3 - 1 = 5 times: three filled
    // stars, then two empty ones. At the last step no empty star is left.
    for (int i = 0; i < stars + whole - current; ++i)
        subHeader->add(Sprite::create(i < stars ? "icon_star.png" : "icon_star_empty.png"), Anchor::TopLeft,
                       {rightOf(number) + 5 + kStarPitch * static_cast<float>(i), number->getPositionY()}, kStarZ);
}

// Each branch asks for the full view with the lock. The choice of factory is what tells the layer
// which kind of unit it shows.
UnitDescriptionLayer* UnitDetail::createDescription() const
{
    if (mode_ == Mode::UserUnitId)
        return UnitDescriptionLayer::createWithUserUnitId(unit_.userUnitId, false, true);
    if (mode_ == Mode::UserUnit)
        return UnitDescriptionLayer::createWithUserUnit(unit_, false, true);
    return UnitDescriptionLayer::createWithUnitId(info_.id, false, true);
}

void UnitDetail::onEnter()
{
    BaseScene::onEnter(); // NOLINT(bugprone-parent-virtual-call): nothing slides in here
    // Read on entering and not in init(), so that the state is fresh each time the scene comes to
    // the front.
    checkTutorialStatus();
    if (inTutorial_)
        tutorialNavigateToBack();
}

void UnitDetail::checkTutorialStatus()
{
    inTutorial_ = tutorialManager().isNextStep(ForcedTutorialId::Summon);
}

void UnitDetail::tutorialNavigateToBack()
{
    IconButton* back = getBackButton();
    showTouchBlocker(true, back);
    // Half the button's width across and its full height down, so that the upward pointer sits
    // below it.
    pointAt(back, {widthOf(back) / 2, -heightOf(back)}, Pointing::Up, kPointerZ);
}

void UnitDetail::backToPrevScene()
{
    // Blocked first, since a second tap during the fade would schedule another pop and take the
    // scene beneath away as well. The pop at 0.2 seconds leaves the fade of 0.1 time to end.
    blockEvent(true, true);
    playSound(Sfx::ButtonPositive);
    runFadeOutAction(this, {}, 0.1f);
    after(0.2f, [] { director().popScene(); });
}
