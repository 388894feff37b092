/*
 * Covers the arena with a black layer that fades in, and presents a unit's super power on it with
 * a sound and burst by element, the avatar, a headline and the power's name. init() starts all of
 * these together, and each is timed by its own actions. The layer's removal takes its children
 * along, so the endless burst needs no stop of its own.
 */
#include "battle/arena/SuperPowerCutIn.h"

#include "battle/nodes/Flourishes.h"
#include "battle/nodes/PartyUnit.h"
#include "data/unit/UnitManager.h"
#include "engine/action/Actions.h"
#include "frame/SoundManager.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

namespace {

constexpr float kFadeInTime = 0.375f;
constexpr int kHeadlineZ = 503;

/// By element, from 1.
constexpr Sfx kSounds[] = {Sfx::SuperPowerFire, Sfx::SuperPowerWater, Sfx::SuperPowerEarth, Sfx::SuperPowerLight,
                           Sfx::SuperPowerShadow};

} // namespace

SuperPowerCutIn* SuperPowerCutIn::create(const PartyUnit& unit, Size arena)
{
    return make<SuperPowerCutIn>(unit, arena);
}

bool SuperPowerCutIn::init(const PartyUnit& unit, Size arena)
{
    setContentSize(arena);
    // A little larger than the arena, to cover its walls.
    setScale(1.05f);
    setColor(Colors::Black);
    setOpacity(0);
    // The fade is taken off the delay, so that the whole cut-in lasts kSeconds.
    runAction(act::sequence(act::fadeIn(kFadeInTime), act::delay(kSeconds - kFadeInTime), act::removeSelf()));

    addBlaze(unit);
    addAvatar(unit.getUnitId());
    playMovieOnce("text/text_superpower/text_superpower.lwf", this, at(0.5f, 0.9f), kHeadlineZ);
    addName(unit.getSuperPowerName());
    return true;
}

void SuperPowerCutIn::addBlaze(const PartyUnit& unit)
{
    // The number is checked before it becomes an index: 1 to 5 select entries 0 to 4. Another
    // value gets no sound or burst, but the movie below still plays.
    if (const int element = static_cast<int>(unit.getElement()); element >= 1 && element <= std::ssize(kSounds)) {
        playSound(kSounds[element - 1]);
        const std::string file = "superpower/superpower_burst_" + std::to_string(element) + ".plist";
        if (ParticleSystem* burst = addParticles(file, this, centred))
            burst->setDuration(ParticleSystem::kEndless);
    }
    playMovieOnce("superpower/superpower.lwf", this, centred);
}

void SuperPowerCutIn::addAvatar(int unitId)
{
    if (Sprite* avatar = add(UnitManager::getUnitAvatarSpriteByUnitId(unitId), Anchor::Middle, centred)) {
        avatar->setScale(1.5f);
        avatar->setOpacity(0);
        // The avatar reaches its final size halfway through its fade.
        avatar->runAction(act::spawn(act::scaleTo(0.75f, 1), act::fadeIn(1.5f)));
    }
}

void SuperPowerCutIn::addName(const std::string& name)
{
    const float width = getContentSize().width;
    auto* label =
        add(outlinedLabel(name, 30, Colors::White, 1, FontType::BoldItalic), Anchor::TopMiddle, at(1.5f, 0.25f));
    shrinkToWidth(label, 0.9f * width);
    // Each slide is one width long: the name goes from 1.5 widths to the middle at 0.5, rests for
    // a second and leaves to -0.5. Being at most 0.9 wide, it starts wholly outside the layer.
    const Action slide = act::moveBy(0.5f, {-width, 0});
    label->runAction(act::sequence(slide, act::delay(1), slide));
}
