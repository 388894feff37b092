/*
 * Shows a pick-up as a movie that is replaced whenever its level changes. The movie plays its
 * start, then alternates between a rest and its idle part until the pick-up is collected, when its
 * end part plays and the node is removed. Timers run on the node and reach the current movie
 * through the member, so both upgrading and collecting must stop them first.
 */
#include "battle/nodes/PowerUp.h"

#include "battle/nodes/Flourishes.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"

#include <iterator>

using namespace eng;

namespace {

enum MovieChildTag { kSparklesTag = 1, kHealLabelTag = 2 };

constexpr int kParticlesZ = -10;
constexpr float kRestSeconds = 5;
constexpr Color3 kHealColor{107, 255, 144};
constexpr const char* kHealTexts[] = {"20%", "45%", "75%"};

/// Such as "time02/time02".
std::string fileStem(PowerUpType type, int level)
{
    // File numbers count from 1, so level 0 of a medpack gives "medpack01/medpack01".
    const std::string name = PowerUp::getName(type);
    return format("%s%02d/%s%02d", name.c_str(), level + 1, name.c_str(), level + 1);
}

/// Those that can grow sparkle once they have reached their best.
bool sparkles(PowerUpType type, int level)
{
    // A medpack is at its best at level 2, the other two at level 1. The remaining types never
    // sparkle.
    if (type == PowerUpType::Medpack)
        return level >= 2;
    return (type == PowerUpType::Time || type == PowerUpType::AimGuide) && level >= 1;
}

} // namespace

PowerUp* PowerUp::create(PowerUpType type, int level)
{
    return make<PowerUp>(type, level);
}

PowerUp::PowerUp(PowerUpType type, int level) : type_(type)
{
    // A new pick-up is built the same way as one that grows.
    upgrade(level);
}

std::string PowerUp::getName(PowerUpType type)
{
    switch (type) {
    case PowerUpType::Medpack:
        return "medpack";
    case PowerUpType::SpeedBoost:
        return "speedboost";
    case PowerUpType::Time:
        return "time";
    case PowerUpType::AimGuide:
        return "aimguide";
    case PowerUpType::AttackUp:
        return "attackup";
    default:
        return "";
    }
}

Sprite* PowerUp::iconForType(PowerUpType type, int level)
{
    const std::string file = fileStem(type, level) + "_icon.png";
    Util::log(file);
    return Sprite::create(file);
}

void PowerUp::upgrade(int level)
{
    // A rest left over from the old level would otherwise start "idle" on the new movie.
    stopAllActions();
    removeAllChildren();
    movie_ = Util::getNodeLWF(fileStem(type_, level) + ".lwf");
    // The node takes the movie's size as drawn: 100 wide at scale 0.5 gives 50.
    setContentSize(movie_.node->getContentSize() * movie_.node->getScale());
    add(movie_.node.get(), Anchor::Middle, centred);

    const auto restThenIdle = [this] { after(kRestSeconds, [this] { movie_.play("idle"); }); };
    movie_.on("start_done", restThenIdle);
    movie_.on("idle_done", restThenIdle);
    movie_.play("start");

    if (type_ == PowerUpType::Medpack)
        addHealLabel(level);
    if (sparkles(type_, level))
        addParticles("powerup_particles/" + getName(type_) + ".plist", movie_.node, centred, kParticlesZ, kSparklesTag);
}

void PowerUp::addHealLabel(int level)
{
    // A level outside 0 to 2 gets an empty label.
    const bool known = level >= 0 && level < std::ssize(kHealTexts);
    auto* label = outlinedLabel(known ? kHealTexts[level] : "", 15, kHealColor, 1, FontType::BoldItalic);
    label->setScale(2);
    label->setTag(kHealLabelTag);
    movie_.node->add(label, Anchor::BottomMiddle, at(0.5f, 0.05f));
}

void PowerUp::collected(int /*level*/)
{
    movie_.node->removeChildByTag(kSparklesTag);
    movie_.node->removeChildByTag(kHealLabelTag);

    const std::string file = "powerup_particles_collection/" + getName(type_) + ".plist";
    // The burst emits for a quarter of a second, then has two more for its last particles to fade.
    // It is done well before the node goes, which is at least five seconds away.
    if (auto* burst = addParticles(file, this, movie_.node->getPosition(), kParticlesZ)) {
        burst->setScale(0.75f);
        burst->runAction(
            act::sequence(act::delay(0.25f), act::call([burst] { burst->stop(); }), act::delay(2), act::removeSelf()));
    }

    movie_.on("end_done",
              [this] { runAction(act::sequence(act::delay(kRestSeconds), act::removeSelf(), act::hide())); });
    // A pending rest would cut into the end part with "idle".
    stopAllActions();
    movie_.play("end");
}
