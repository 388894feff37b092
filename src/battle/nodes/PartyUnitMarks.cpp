// What tells a party unit's standing: its backlights, its co-op marks and the icons of its effects.
#include "battle/nodes/PartyUnit.h"
#include "frame/Util.h"
#include "frame/widgets/GameLabel.h"

#include <algorithm>
#include <iterator>

using namespace eng;

namespace {

constexpr int kBacklightZ = -1;
constexpr int kPlayerTagTag = 4123;
constexpr int kCoopTurnSeconds = 20;
constexpr float kEffectIconOverlap = 5;

constexpr const char* kPlayerTags[] = {"tags/tag_p1.png", "tags/tag_p2.png", "tags/tag_p3.png", "tags/tag_p4.png",
                                       "tags/tag_host.png"};

// Cancels a switch that is still waiting for its loop to end. Without a movie there are no
// handlers to clear.
void clearHandlers(const NodeLWF& backlight)
{
    if (!backlight.movie)
        return;
    backlight.movie->clearEventHandlers("intro_done");
    backlight.movie->clearEventHandlers("main_done");
}

/// At the end of the loop that `from` is playing, `to` takes its place, starting with the given label.
void switchAtLoopEnd(const NodeLWF& from, const NodeLWF& to, const char* firstLabel)
{
    // Both records are members of the unit that owns the movies, so they outlive the handlers.
    from.on("main_done", [&from, &to, firstLabel] {
        // This matters when `to` starts with its intro: once that is over, its main part follows.
        // A light that starts with "main" skips this step.
        to.on("intro_done", [&to] { to.play(); });
        to.loop();
        to.play(firstLabel);
        to.node->setVisible(true);
        from.stop();
        from.node->setVisible(false);
    });
}

} // namespace

// All three lights are made up front and hidden, then the idle one is shown. Later switches only
// change which of them plays and is visible.
void PartyUnit::addBacklights()
{
    idleBacklight_ = addBacklight("backlight_idle/backlight_idle.lwf");
    selectedBacklight_ = addBacklight("backlight_selected/backlight_selected.lwf");
    allyBacklight_ = addBacklight("backlight_ally/backlight_ally.lwf");
    idleBacklight_.node->setVisible(true);
    idleBacklight_.loop();
}

NodeLWF PartyUnit::addBacklight(const std::string& file)
{
    const NodeLWF backlight = Util::getNodeLWF(file);
    // The light is a child of the ball and inherits its scale, so this cancels it: at a ball scale
    // of 0.25 the light gets 2 and is drawn at 0.5.
    backlight.node->setScale(0.5f / ball_->getScaleX(), 0.5f / ball_->getScaleY());
    backlight.node->setVisible(false);
    ball_->add(backlight.node.get(), Anchor::Middle, getContentSize().at(1, 1) - Vec2(4, 4), kBacklightZ);
    return backlight;
}

// Replaces any pending switch with a new one. The change hangs on the idle light's "main_done", so
// the idle loop has to be the one running. The player's own unit gets an intro first, while an
// ally's light goes straight to its loop.
void PartyUnit::becameActive(bool own)
{
    clearHandlers(idleBacklight_);
    clearHandlers(selectedBacklight_);
    if (own) {
        switchAtLoopEnd(idleBacklight_, selectedBacklight_, "intro");
    } else {
        clearHandlers(allyBacklight_);
        switchAtLoopEnd(idleBacklight_, allyBacklight_, "main");
    }
}

void PartyUnit::setIdleBacklight()
{
    // The pointers lead to members, so the references that the handlers keep remain valid after
    // this loop. If neither active light shows, nothing changes.
    for (const NodeLWF* active : {&selectedBacklight_, &allyBacklight_}) {
        if (!active->node->isVisible())
            continue;
        // The idle light still carries the handler that switched away from it. Left in place, it
        // would bring the active light back at the end of the first idle loop.
        for (const NodeLWF* backlight : {&idleBacklight_, &selectedBacklight_, &allyBacklight_})
            clearHandlers(*backlight);
        // An intro that is still playing has to lead on to the loop whose end is awaited.
        active->on("intro_done", [active] { active->play(); });
        switchAtLoopEnd(*active, idleBacklight_, "main");
    }
}

void PartyUnit::setCountDown(int elapsedSeconds)
{
    // After 5 seconds the label shows 15; from 20 on it is empty.
    const int left = kCoopTurnSeconds - elapsedSeconds;
    countDown_->setString(left > 0 ? std::to_string(left) : "");
}

void PartyUnit::setPlayerTag(int playerIndex)
{
    // The old marker goes even when the index is out of range, so -1 simply clears it.
    removeChildByTag(kPlayerTagTag);
    if (playerIndex < 0 || playerIndex >= std::ssize(kPlayerTags))
        return;
    if (auto* marker = add(Sprite::create(kPlayerTags[playerIndex]), Anchor::Middle, at(1, 0)))
        marker->setTag(kPlayerTagTag);
}

Sprite* PartyUnit::getEffectIcon(EffectType type)
{
    static const std::map<EffectType, const char*> pictures = {
        {EffectType::AttackUp, "attackup01/attackup01_icon.png"},
        {EffectType::SpeedUp, "speedboost01/speedboost01_icon.png"},
        {EffectType::AimGuide, "aimguide01/aimguide01_icon.png"},
    };
    const auto found = pictures.find(type);
    if (found == pictures.end())
        return nullptr;
    Util::log(std::string("icon name: : ") + found->second, false);
    auto* icon = Sprite::create(found->second);
    if (icon)
        icon->setScale(0.25f);
    return icon;
}

void PartyUnit::addEffectIcon(const Effect& effect)
{
    // Each effect type has at most one icon, so a second effect of a type already shown adds
    // nothing. The check comes first to avoid creating a sprite for nothing.
    if (auto* icon = effectIcons_.contains(effect.type) ? nullptr : getEffectIcon(effect.type)) {
        effectIcons_[effect.type] = icon;
        addChild(icon);
    }
    repositionEffectIcon();
}

void PartyUnit::cleanEffectIcon(const std::vector<Effect>& effects)
{
    std::erase_if(effectIcons_, [&](const auto& entry) {
        // An icon stays as long as at least one effect of its type is left.
        const bool ended = std::ranges::find(effects, entry.first, &Effect::type) == effects.end();
        // The icon has to leave the node before its map entry goes, or it would stay on screen
        // with nothing here to find it by.
        if (ended)
            entry.second->removeFromParent();
        return ended;
    });
    repositionEffectIcon();
}

void PartyUnit::repositionEffectIcon()
{
    float x = 0;
    // The order is that of the enum values, not of arrival. Three icons 20 wide stand at 0, 15 and
    // 30, each overlapping the last by 5.
    for (const auto& [type, icon] : effectIcons_) {
        icon->setPositionX(x);
        x += widthOf(icon) - kEffectIconOverlap;
    }
}
