/*
 * Keeps one starter selected and animated, and hands its unit id and element to the next screen.
 * `setupUnits` creates a `LeaderUnit` for each entry of the starter table, then the advantage line
 * and the button, and ends by selecting Fire. From then on a tap goes through `select`, which
 * moves the animation to the tapped unit and rewrites the advantage line.
 */
#include "units/leader/LeaderSelect.h"

#include "engine/scene/Director.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/Arrangement.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"
#include "menus/title/Enroll.h"
#include "units/leader/LeaderUnit.h"
#include "units/leader/Starters.h"

using namespace eng;

namespace {

constexpr int kContentZ = 1000;
constexpr int kTitleZ = 10;
constexpr float kAdvantageTextSize = 14;
constexpr float kWordGap = 5;

} // namespace

Scene* LeaderSelect::createScene()
{
    return sceneOf(create(), Screen::LeaderSelect);
}

LeaderSelect* LeaderSelect::create()
{
    return make<LeaderSelect>();
}

bool LeaderSelect::init()
{
    if (!MenuScene::init())
        return false;
    addBackgroundImage("bg.png");
    add(fluidLayer.get(), Anchor::Middle, centred, kContentZ);

    auto* title = fluidLayer->add(plainLabel(Util::LS("Choose Your Leader"), 20), Anchor::TopMiddle,
                                  at(0.5f, 1) - Vec2(0, 5), kTitleZ);
    fluidLayer->add(plainLabel(Util::LS("You may change your leader at any time."), 12), Anchor::TopMiddle,
                    at(0.5f, 0) + Vec2(0, bottomOf(title) + 5), kTitleZ);
    setupScene();
    SoundManager::getInstance()->playBgm(Bgm::Menu);
    return true;
}

void LeaderSelect::setupScene()
{
    container_ = fluidLayer->add(pictureNode("bg_leader_select.png"), Anchor::Middle, centred);
    setupUnits();
}

void LeaderSelect::setupUnits()
{
    // The map is keyed by element, so no two starters may share one: the later would replace the
    // earlier, which `select` could then no longer stop.
    for (const Starter& starter : kStarters) {
        auto* unit = LeaderUnit::create(starter.unitId, starter.element);
        units_[starter.element] = container_->add(unit, Anchor::Middle, at(starter.place.x, starter.place.y));
        setOnTouch(unit);
    }
    // Has to exist before the first `select` below, which writes into its labels.
    advantageLine_ = container_->add(createAdvantageText(), Anchor::Middle, at(0.5f, 0.187f));

    auto* confirm =
        container_->add(textButton(ButtonType::Confirm, Util::LS("SELECT")), Anchor::Middle, at(0.5f, 0.11f));
    // `selected_` is read at the tap, so the button follows later choices.
    onTap(confirm,
          [this] { director().pushScene(Enroll::createScene(selected_->getUnitId(), selected_->getElement())); });
    // `at` throws if the starter table has no Fire entry. Calling `select` directly leaves out the
    // sound of a tap.
    select(units_.at(Element::Fire));
}

void LeaderSelect::setOnTouch(LeaderUnit* unit)
{
    Util::addTouch(unit, [this, unit] {
        select(unit);
        playSound(Sfx::ButtonPositive);
    });
}

// Stops every unit, the tapped one included, before it starts the new animation. That animation
// scales relative to the current size, so a second tap on the same unit would otherwise make it
// grow further.
void LeaderSelect::select(LeaderUnit* unit)
{
    for (const auto& [element, other] : units_)
        other->stopAnimation();
    selected_ = unit;
    updateAdvantageText(unit->getElement());
    unit->playAnimation();
}

Node* LeaderSelect::createAdvantageText()
{
    ownElementLabel_ = plainLabel("", kAdvantageTextSize);
    beatenElementLabel_ = plainLabel("", kAdvantageTextSize);
    auto* words = plainLabel(Util::LS("units are strong against"), kAdvantageTextSize);
    return rowOf({ownElementLabel_, words, beatenElementLabel_}, kWordGap);
}

void LeaderSelect::updateAdvantageText(Element element)
{
    updateAdvantageLabel(ownElementLabel_, element);
    updateAdvantageLabel(beatenElementLabel_, starterOf(element).beats);
    // Comes last, because the new words change the widths that the row is laid out by.
    updateAdvantageLabelPosition();
}

void LeaderSelect::updateAdvantageLabel(GameLabel* label, Element element)
{
    // The lookup falls back to Fire's entry, so a miss shows only as an element that differs from
    // the one asked for.
    const Starter& starter = starterOf(element);
    if (starter.element != element)
        return label->setString("Unknown element");
    label->setString(Util::LS(starter.elementName));
    label->setTextColor(starter.color);
}

void LeaderSelect::updateAdvantageLabelPosition()
{
    lineUp(advantageLine_, kWordGap);
}
