/*
 * Shows materials being absorbed by a unit, timed by the events of a movie. The caller creates the
 * stage, loads the movie, adds the materials and then calls play(), which hooks up handlers for
 * the materials present at that moment; a later one would never appear. The movie's end event and
 * a tap both lead to finish(), which takes the stage off the screen and calls back.
 */
#include "units/enhance/AbsorptionStage.h"

#include "data/unit/UnitManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/render/Texture.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/TouchNode.h"
#include "frame/widgets/Widgets.h"

#include <array>
#include <utility>

using namespace eng;

namespace {

/// Across the screen, and up from its middle. The movies draw their light at the same places.
constexpr std::array<Vec2, 5> kPlaces{{{259, 12}, {239, -118}, {82, -118}, {58, 12}, {159, 107}}};
constexpr float kSqueezedScale = 0.7f;
constexpr float kSwollenScale = 1.15f;
constexpr float kSqueezeSeconds = 0.04f;
constexpr float kReboundSeconds = 0.1f;
constexpr float kLingerSeconds = 0.5f;
constexpr int kSilhouetteZ = 1;

// Pads with a zero to match the cue names: 1 becomes "01", and 10 stays "10".
std::string twoDigits(std::size_t number)
{
    return format("%02zu", number);
}

void playAlone(Sfx effect)
{
    SoundManager::getInstance()->stopAllSfx();
    playSound(effect);
}

} // namespace

AbsorptionStage* AbsorptionStage::create(int unitId, const Script& script)
{
    return make<AbsorptionStage>(unitId, script);
}

bool AbsorptionStage::init(int unitId, const Script& script)
{
    script_ = script;
    add(Sprite::create("bg_platform.png"), Anchor::Middle, centred);
    avatar_ = add(UnitManager::getUnitAvatarSpriteByUnitId(unitId), Anchor::Middle, centred);
    silhouette_ = add(Util::getSilhouette(avatar_), Anchor::Middle, centred, kSilhouetteZ);
    silhouette_->setOpacity(0);
    // The silhouette shows only from the moment the avatar is at its smallest, so it keeps that
    // scale throughout.
    silhouette_->setScale(kSqueezedScale);
    return true;
}

void AbsorptionStage::onExit()
{
    // Done here and not in finish(), so that the cache is also released when the whole scene is
    // left during the show.
    Layer::onExit();
    Movie::unloadCache();
}

void AbsorptionStage::loadMovie(const std::string& file, const std::vector<std::string>& pictures)
{
    for (const std::string& picture : pictures)
        TextureCache::load(picture);
    movie_ = Util::getNodeLWF(file);
    add(movie_.node.get(), Anchor::Middle, centred);
}

void AbsorptionStage::addMaterial(Node* picture)
{
    if (materials_.size() == kMaxMaterials)
        return;
    // The index is the count before this picture joins, so the picture must be placed before it is
    // stored. The places repeat after five: the sixth material has index 5, and 5 % 5 = 0 puts it
    // where the first one stands.
    add(picture, Anchor::Middle, at(0, 0.5f) + kPlaces[materials_.size() % kPlaces.size()])->setOpacity(0);
    materials_.emplace_back(picture);
}

std::string AbsorptionStage::countName() const
{
    return twoDigits(materials_.size());
}

void AbsorptionStage::play(const std::string& label, const std::string& endEvent, std::function<void()> onFinished)
{
    onFinished_ = std::move(onFinished);
    // The handlers are registered before the movie starts, so that no early cue is missed.
    for (std::size_t index = 0; index < materials_.size(); ++index)
        listenToCues(index);
    movie_.on(endEvent, [this] {
        Util::log(script_.endLog);
        movie_.stop();
        after(kLingerSeconds, [this] { finish(); });
    });
    movie_.play(label);

    onTap(swallowTouches(this), [this] {
        Util::log(script_.skipLog);
        finish();
    });
}

void AbsorptionStage::listenToCues(std::size_t index)
{
    // Cues count from 1, so index 0 listens to "start_unit01". Both `name` and `last` are fixed
    // here and copied into the handlers, while materials_ keeps the node behind the raw pointer
    // alive.
    const std::string name = twoDigits(index + 1);
    const bool last = index + 1 == materials_.size();
    Node* material = materials_[index];

    movie_.on("start_unit" + name, [=, this] {
        Util::log(script_.appearLog + name);
        material->runAction(act::fadeIn(0.1f));
        playAlone(script_.materialSound);
    });
    movie_.on("start_hit" + name, [=, this] {
        Util::log(script_.hitLog + name);
        hitUnit(last);
    });
    movie_.on("end_unit" + name, [=, this] {
        Util::log(script_.vanishLog + name);
        material->runAction(act::fadeOut(0.4f));
        if (last)
            playAlone(script_.finalSound);
    });
}

// The avatar shrinks for 0.04 seconds and then rebounds for 0.1, to its normal size or, after the
// last material, to a swollen one. The silhouette waits out the shrinking, appears at a stroke and
// fades during the rebound.
void AbsorptionStage::hitUnit(bool last)
{
    avatar_->runAction(act::sequence(act::scaleTo(kSqueezeSeconds, kSqueezedScale),
                                     act::scaleTo(kReboundSeconds, last ? kSwollenScale : 1)));
    silhouette_->runAction(act::sequence(act::delay(kSqueezeSeconds), act::fadeIn(0), act::fadeOut(kReboundSeconds)));
}

void AbsorptionStage::finish()
{
    Util::log(script_.hideLog);
    movie_.stop();
    removeFromParent();
    // The callback is taken out of the member before it runs, so reaching finish() a second time,
    // as with a tap while the end lingers, does not call it again.
    if (const auto onFinished = std::exchange(onFinished_, nullptr))
        onFinished();
}
