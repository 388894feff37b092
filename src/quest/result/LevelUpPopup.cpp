/*
 * Plays the level-up celebration as a loop. A repeating timer fills the meter in small steps; when
 * it is full the level goes up by one, the music drops, and the new number swells and flies home,
 * after which playAnimation() starts the next round. In the level finally reached the meter stops
 * at the new experience, or does not run at all if that is the highest level. shownLevel_ and
 * shownExp_ hold what is on screen and decide each round.
 */
#include "quest/result/LevelUpPopup.h"

#include "data/user/UserManager.h"
#include "frame/SoundManager.h"
#include "frame/widgets/GameLabel.h"
#include "quest/result/Reveal.h"

#include <algorithm>
#include <utility>

using namespace eng;

namespace {

constexpr float kStartDelay = 0.8f;
constexpr const char* kExpTimer = "exp";
constexpr float kExpInterval = 0.01f;
/// The share of a whole level, or in the last one of what remains, that a tick adds.
constexpr float kStepFactor = 0.01f;
constexpr float kQuietVolume = 0.2f;
constexpr float kQuietTime = 1.5f;
constexpr float kEaseRate = 0.5f;

// The way back goes to scale 1, not to the scale the node had before, so this suits only nodes
// that rest at 1.
Action swell(float factor)
{
    return act::sequence(act::easeOut(act::scaleBy(0.1f, factor), kEaseRate),
                         act::easeIn(act::scaleTo(0.1f, 1), kEaseRate));
}

} // namespace

LevelUpPopup* LevelUpPopup::create(int oldLevel, int newLevel, int oldExp, int newExp)
{
    return make<LevelUpPopup>(oldLevel, newLevel, oldExp, newExp);
}

bool LevelUpPopup::init(int oldLevel, int newLevel, int oldExp, int newExp)
{
    if (!Popup::init())
        return false;
    oldLevel_ = shownLevel_ = oldLevel;
    newLevel_ = newLevel;
    shownExp_ = oldExp;
    newExp_ = newExp;
    SoundManager::getInstance()->preloadSound(SoundGroup::PlayerLevelUp);
    // Read here so that restoreMusic(), which onExit() calls in any case, has a valid volume even
    // when no level was gained.
    savedVolume_ = SoundManager::getInstance()->getBgmVolume();
    setupPopup();
    return true;
}

void LevelUpPopup::open()
{
    Popup::open();
    after(kStartDelay, [this] { playAnimation(); });
}

void LevelUpPopup::onExit()
{
    Popup::onExit();
    restoreMusic();
}

void LevelUpPopup::playAnimation()
{
    setupBarAnimation([this] { setupLevelAnimation([this] { playAnimation(); }); });
}

void LevelUpPopup::setupBarAnimation(const Callback& onLevelUp)
{
    const int required = userManager().getRequiredLevelUpExp(shownLevel_);
    showExp(shownExp_, required);
    // From level 5 to 7 the meter fills to the requirement of 5, then to that of 6, and in 7 stops
    // at newExp_. Only the first two rounds set pendingLevelUp_, so the third ends the loop.
    if (shownLevel_ < newLevel_) {
        targetExp_ = required;
        pendingLevelUp_ = [this, onLevelUp] {
            gainLevel();
            onLevelUp();
        };
    } else if (shownLevel_ < userManager().getMaxLevel()) {
        targetExp_ = newExp_;
    } else {
        return;
    }
    schedule(kExpTimer, kExpInterval, [this](float dt) { updateExp(dt); });
}

void LevelUpPopup::updateExp(float)
{
    // The test comes before the step, so a full meter stays on show for one tick. Taking the
    // callback out also clears it, or the last round would raise the level again.
    if (shownExp_ >= targetExp_) {
        unschedule(kExpTimer);
        if (const Callback levelUp = std::exchange(pendingLevelUp_, {}))
            levelUp();
        return;
    }
    const int required = userManager().getRequiredLevelUpExp(shownLevel_);
    const int distance = shownLevel_ < newLevel_ ? required : targetExp_ - shownExp_;
    // A level of 550 gains 5 a tick and is full after 110 ticks. In the last level the steps
    // shrink with what remains, and the minimum of 1 keeps the meter moving until it meets the
    // target.
    const int step = std::max(1, static_cast<int>(static_cast<float>(distance) * kStepFactor));
    shownExp_ = std::min(shownExp_ + step, targetExp_);
    showExp(shownExp_, required);
}

void LevelUpPopup::gainLevel()
{
    SoundManager* sound = SoundManager::getInstance();
    // The music returns after 1.5 seconds, while the number's animation takes about 2.7 before the
    // next round, so this does not pick up the lowered volume of the level before.
    savedVolume_ = sound->getBgmVolume();
    sound->setBgmVolume(std::min(savedVolume_, kQuietVolume));
    playSound(Sfx::PlayerLevelUp);
    after(kQuietTime, [this] { restoreMusic(); });
    ++shownLevel_;
    shownExp_ = 0;
}

void LevelUpPopup::restoreMusic() const
{
    SoundManager::getInstance()->setBgmVolume(savedVolume_);
}

void LevelUpPopup::setupLevelAnimation(const Callback& onDone)
{
    const std::string level = std::to_string(shownLevel_);
    const Vec2 toMiddle{-0.3f * getContentSize().width, 0};
    const Action flyHome = act::easeIn(act::spawn(act::scaleBy(0.5f, 0.1f), act::moveBy(0.5f, -toMiddle)), kEaseRate);
    const Action land = act::call([this, level] { meterLevelLabel_->setString(level); });

    bigLevelLabel_->setString(level);
    // The two moves cancel out, and the last step brings the hidden label from a tenth of its size
    // back to full for the next round. The meter's own label changes only when the number lands on
    // it.
    bigLevelLabel_->runAction(act::sequence(
        act::moveBy(kInstant, toMiddle), act::show(), act::call([this] { updateStatLabel(); }), swell(1.5f),
        act::delay(2), flyHome, land, act::hide(), act::call(onDone), act::easeIn(act::scaleTo(0.1f, 1), kEaseRate)));
    shine_->runAction(act::sequence(act::delay(0.11f), act::show(), act::rotateBy(2, 360), act::hide()));
}

void LevelUpPopup::updateStatLabel()
{
    const auto showRise = [](GameLabel* label, int rise, const std::string& text) {
        if (!label || rise <= 0)
            return;
        label->setString(text);
        setupScaleUpAnimation(label);
    };
    // Rises are measured from oldLevel_ and so add up: with energy limits of 20, 22 and 25 over
    // three levels, the row shows +2 and then +5.
    const UserLevel before = userManager().getUserLevelByLevel(oldLevel_);
    const UserLevel now = userManager().getUserLevelByLevel(shownLevel_);
    const int energy = now.staminaMax - before.staminaMax;
    const int friends = now.friendMax - before.friendMax;
    showRise(reachedLabel_, shownLevel_ - oldLevel_, std::to_string(shownLevel_) + "!");
    showRise(energyLabel_, energy, "+" + std::to_string(energy));
    showRise(friendsLabel_, friends, "+" + std::to_string(friends));
}

void LevelUpPopup::setupScaleUpAnimation(Node* node)
{
    node->runAction(swell(2));
}
