// How the summon machine is put together, and the hint that shows how to work it.

#include "shop/summon/GachaAnimation.h"

#include "data/unit/UnitManager.h"
#include "engine/action/Actions.h"
#include "engine/media/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/widgets/FluidLayer.h"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {

constexpr int kMachineLayerZ = 1000;
constexpr int kMovieZ = 100;
/// The share of the width at which the machine's moving parts stand.
constexpr float kAxis = 0.505f;
constexpr float kFirstHintDelay = 1;
constexpr float kHintPause = 2.5f;

std::string byLook(PriceType type, const char* premium, const char* basic)
{
    // Every type other than WalletPoint gets the basic look, including None.
    return type == PriceType::WalletPoint ? premium : basic;
}

} // namespace

std::string GachaAnimation::getAnimationLwf(PriceType type)
{
    return byLook(type, "lwf/premium_gacha.lwf", "lwf/basic_gacha.lwf");
}

std::string GachaAnimation::getAnimationBg(PriceType type)
{
    return byLook(type, "premium_bg.png", "basic_bg.png");
}

std::string GachaAnimation::getAnimationGachaItem(PriceType type)
{
    return byLook(type, "lwf/premium_gacha_hard_currency.png", "lwf/basic_gacha_key.png");
}

std::string GachaAnimation::getAnimationPodCover(PriceType type)
{
    return byLook(type, "premium_front.png", "basic_front.png");
}

std::string GachaAnimation::getAnimationClamp(PriceType type)
{
    return byLook(type, "lwf/premium_gacha_out.png", "lwf/basic_gacha_out.png");
}

std::string GachaAnimation::getAnimationParticle(PriceType type)
{
    return byLook(type, "premium_gacha.plist", "basic_gacha.plist");
}

void GachaAnimation::setupScene()
{
    fluidLayer->setContentSize(getContentSize());
    add(fluidLayer.get(), Anchor::Middle, centred, kMachineLayerZ);
    auto* background = Sprite::create(getAnimationBg(priceType_));
    // As large as the background picture, so that the fractions used below refer to points on the
    // picture, whatever the size of the screen.
    container_ = fluidLayer->add(Node::create(background->getContentSize()), Anchor::Middle, centred);
    container_->add(background, Anchor::Middle, centred);
    setupMachineMovie();

    // Both nodes share a centre, so half the difference in height is where the screen's lower edge
    // cuts the container: 1136 against 960 gives 88. On a screen taller than the picture the
    // result would be negative, and 0 is used.
    itemRestY_ = std::max(0.f, std::trunc((heightOf(container_) - heightOf(fluidLayer)) / 2));
    // Anchored at the foot, because dragItem() reads and sets the item's y as the height of its
    // foot.
    item_ = container_->add(Sprite::create(getAnimationGachaItem(priceType_)), Anchor::BottomMiddle,
                            at(kAxis, 0) + Vec2(0, itemRestY_));
    item_->setScale(0.8f);
    clamp_ = container_->add(Sprite::create(getAnimationClamp(priceType_)), Anchor::Middle,
                             at(kAxis, priceType_ == PriceType::GachaPoint ? 0.3284f : 0.33f));
    // Pods go in before the cover and so are drawn behind it until they fly out.
    loadPods();
    container_->add(Sprite::create(getAnimationPodCover(priceType_)), Anchor::Middle, at(kAxis, 0.465f));
    particles_ =
        container_->add(ParticleSystem::create(getAnimationParticle(priceType_)), Anchor::Middle, at(kAxis, 0.52f));
    particles_->setVisible(false);

    // Must follow the creation of item_, since the hint is placed by the item's top edge.
    setupTapAndSwipe();
    SoundManager::getInstance()->preloadSound(SoundGroup::Gacha);
}

void GachaAnimation::setupMachineMovie()
{
    Movie::preload(getAnimationLwf(priceType_));
    machine_ = Util::getNodeLWF(getAnimationLwf(priceType_));
    container_->add(machine_.node.get(), Anchor::Middle,
                    at(priceType_ == PriceType::GachaPoint ? 0.506f : 0.503f, 0.5f), kMovieZ);
    // Hidden until startOpening() shows and plays it in place of the item and the clamp.
    machine_.node->setVisible(false);
    // The movie sets the pace: the pods and the particles wait for these events from it. The way
    // on is started by the pods' launch, or earlier by a tap.
    machine_.on("start_pod", [this] { playPodAnimation([this] { leaveAfterPods(); }); });
    machine_.on("start_particles", [this] { particles_->setVisible(true); });
}

void GachaAnimation::loadPods()
{
    for (const ResultUnit& result : results_) {
        // A unit without a pod picture is passed over, so there may be fewer pods than results.
        // The result screen still receives them all.
        if (Sprite* pod = unitManager().getUnitPodImg(result.unitId)) {
            pod->setScale(0.65f);
            pods_.emplace_back(container_->add(pod, {0.505f, 0.5f}, at(0.5f, 0.454f)));
        }
    }
}

void GachaAnimation::setupTapAndSwipe()
{
    hint_ = Util::getNodeLWF("lwf/tap_tutorial_gachca.lwf");
    container_->add(hint_.node.get(), Anchor::Middle,
                    at(0.5885f, 0) + Vec2(0, topOf(item_) + heightOf(hint_.node) / 4));
    hint_.node->setVisible(false);
    // Keeps the hint going round: at the end of a run it fades, rests for 2.5 s and starts again.
    // The loop ends when startTapAndSwipe() finds that the item has been touched.
    hint_.on("end_done", [this] {
        stopTapAndSwipe();
        after(kHintPause, [this] { startTapAndSwipe(); });
    });
    stopTapAndSwipe();
    after(kFirstHintDelay, [this] { startTapAndSwipe(); });
}

void GachaAnimation::startTapAndSwipe()
{
    // Timers already set are not cancelled, so the check is made when they fire.
    if (itemTouched_)
        return;
    hint_.node->setVisible(true);
    hint_.movie->setOpacity(0);
    hint_.movie->runAction(act::fadeIn(0.2f));
    hint_.play("start");
}

void GachaAnimation::stopTapAndSwipe()
{
    Movie* movie = hint_.movie;
    // A grab can come during the fade-in, which would otherwise work against the fade-out.
    movie->stopAllActions();
    // The movie is rewound only once it is invisible, so the jump is not seen. The fade takes 0.5
    // s, less than the waits of 1 s and 2.5 s before a start, so the rewind does not cut into a
    // new run.
    movie->runAction(act::sequence(act::fadeOut(0.5f), act::call([movie] { movie->stopAt("start"); })));
}

void GachaAnimation::fadeOutElements()
{
    // The movie gets a fade of its own besides the one its node receives below as a child of the
    // container.
    machine_.movie->runAction(act::fadeOut(0.25f));
    for (Node* part : container_->getChildren())
        part->runAction(act::fadeOut(kSlideTime));
}
