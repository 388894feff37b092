/*
 * Shows the turns left on a chest that starts at scale 0 and grows when the first number arrives.
 * The empty label marks that moment, so a count that follows a blank one plays the entrance again.
 */
#include "battle/hud/ParChest.h"

#include "battle/nodes/Flourishes.h"
#include "battle/nodes/UnitLooks.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

namespace {

constexpr int kFlareZ = 10000;
constexpr int kWarningPar = 5;

} // namespace

ParChest* ParChest::create()
{
    return make<ParChest>();
}

bool ParChest::init()
{
    setTexture("chest_blue.png");
    setScale(0);
    label_ = add(outlinedLabel("", 13), Anchor::Middle, centred);
    return true;
}

void ParChest::setPar(int par)
{
    if (par <= 0) {
        label_->setString("");
        return;
    }

    const auto showNumber = [this, par] { label_->setString(std::to_string(par)); };
    if (label_->getString().empty()) {
        runAction(act::scaleTo(0.5f, 1));
        showFlare(getParent(), getPosition() - Vec2(5, 0), kFlareZ, 0.5f);
        after(1, showNumber);
    } else {
        showNumber();
    }

    // A par of 5 to 2 pulses yellow and 1 pulses red. The old pulse is stopped first, so that
    // pulses do not pile up.
    if (par <= kWarningPar) {
        label_->stopAllActions();
        label_->runAction(UnitLooks::warningPulse(par == 1 ? Colors::Red : Colors::Yellow));
    }
}
