/*
 * Turns a list of summon results into a scrolling grid of pods and animates it. Setup sorts each
 * result into a pod that is open from the start or one kept in closedPods_, then lays all of them
 * out in rows. A chain of animation steps walks closedPods_ through two shared indices, and a tap
 * takes one extra step from the same indices, so chain and taps never handle the same pod twice in
 * one phase.
 */
#include "shop/summon/GachaResult.h"

#include "engine/scene/Sprite.h"
#include "frame/Navigation.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"
#include "quest/result/PodUnit.h"
#include "shop/summon/Gacha.h"

#include <cmath>

using namespace eng;

namespace {

constexpr float kGap = 10;

} // namespace

GachaResult* GachaResult::create(std::vector<ResultUnit> results)
{
    return make<GachaResult>(std::move(results));
}

Scene* GachaResult::createScene(std::vector<ResultUnit> results)
{
    return sceneOf(create(std::move(results)), Screen::Gacha);
}

bool GachaResult::init(std::vector<ResultUnit> results)
{
    if (!MenuScrollScene::init())
        return false;
    // Must be stored before setupScene(), which builds the pods from results_ and asks
    // haveNewUnits() about them.
    results_ = std::move(results);
    setupScene();
    return true;
}

void GachaResult::setupScene()
{
    add(Sprite::create("bg_platform.png"), Anchor::Middle, centred)->setColor(Util::COLOR_GREY_OUT);
    addSubHeader(Util::LS("POD WARP RESULT"), false, false);
    okButton_ = add(textButton(ButtonType::Normal, Util::LS("OK")), Anchor::BottomMiddle,
                    at(0.5f, 0) + Vec2(0, footerHeight() + kGap));
    onTap(okButton_, [] { resetSceneStack(Gacha::createScene()); });

    // addScrollView() measures against okButton_, so the button has to exist by now;
    // playAnimation() in turn needs the pods collected here.
    setupUnitList();
    playAnimation();
}

PodUnit* GachaResult::createPod(const ResultUnit& result)
{
    auto* pod = PodUnit::create(result.unitId, false);
    if (result.isNew) {
        pod->showIcon();
        return pod;
    }
    // With new units in the list the showing phase is skipped, so the closed pods have to be made
    // visible here.
    if (haveNewUnits())
        pod->showPod();
    closedPods_.emplace_back(pod);
    return pod;
}

void GachaResult::setupUnitList()
{
    std::vector<PodUnit*> pods;
    for (const ResultUnit& result : results_)
        pods.push_back(createPod(result));

    const float width = getContentSize().width;
    const Size pitch = (pods.empty() ? Size() : pods.front()->getContentSize()) + Size(kGap, kGap);
    // With pods 50 wide and a width of 320 the pitch is 60: five fit, 20 is left over, and the gap
    // after the last pod is given back, so the margin is (20 + 10) / 2 = 15.
    const float margin = (width - std::floor(width / pitch.width) * pitch.width + kGap) / 2;
    const float columns = std::floor((width + kGap) / pitch.width);
    const float height = std::ceil(static_cast<float>(pods.size()) / columns) * pitch.height - kGap;

    auto* grid = Layer::create();
    grid->setContentSize({width, height});
    Vec2 corner{margin, height};
    for (PodUnit* pod : pods) {
        grid->add(pod, Anchor::TopLeft, corner);
        corner.x += pitch.width;
        if (corner.x + pitch.width - kGap > width)
            corner = {margin, corner.y - pitch.height};
    }
    addScrollView(grid);
    // The empty callback ends after its one step. Passing the repeating one would start a second
    // chain beside the first.
    Util::addTouch(this, [this] { playAnimation([] {}); });
}

void GachaResult::addScrollView(Layer* content)
{
    MenuScrollScene::addScrollView(content);
    // The list ends above the OK button.
    const float height = std::trunc(scrollView->getPositionY() - topOf(okButton_) - 3);
    scrollView->setViewSize({getContentSize().width, height});
    // Lines up the top of the list with the top of the view: a view of 300 over content of 500
    // starts at -200.
    scrollView->setContentOffset({0, height - content->getContentSize().height});
}

void GachaResult::onEnter()
{
    MenuScrollScene::onEnter();
    // A touch that opened a unit's details never ended here.
    Util::log("--------- touch view is not empty", false);
    scrollView->setTouchEnabled(false);
    scrollView->setTouchEnabled(true);
}

bool GachaResult::haveNewUnits() const
{
    return !results_.empty() && results_.front().isNew;
}

void GachaResult::playAnimation()
{
    playAnimation(whileAlive(this, [this] { playAnimation(); }));
}

void GachaResult::playAnimation(const Callback& onStepDone)
{
    // Two closed pods and no new unit give show 0, show 1, open 0, open 1; a further call does
    // nothing, which ends the chain. The index moves on before the animation is done, so a tap in
    // the middle of it starts the next pod.
    if (!haveNewUnits() && nextToShow_ < closedPods_.size()) {
        playSound(Sfx::CrateAppear);
        closedPods_[nextToShow_++]->playShowPodAnimation(onStepDone);
    } else if (nextToOpen_ < closedPods_.size()) {
        closedPods_[nextToOpen_++]->playAnimation(onStepDone);
    }
}
