/*
 * Keeps a vector of label and action pairs and shows it as rows of wide buttons. Subclasses append
 * entries, the base list asks for a count and for a cell by index, and a tap runs the entry's
 * action.
 */
#include "menus/settings/ButtonListScene.h"

#include "engine/input/Listener.h"
#include "frame/SoundManager.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

bool ButtonListScene::init(const std::string& title, bool withBackButton)
{
    if (!MenuListScene::init())
        return false;
    addBackgroundImage("bg.png");
    addSubHeader(title, withBackButton, /*withBacking=*/false);
    return true;
}

void ButtonListScene::addRow(std::string label, Callback action)
{
    entries_.push_back({std::move(label), std::move(action)});
}

Node* ButtonListScene::cellForIndex(int index)
{
    // at() throws on an index outside the entries instead of reading past their end.
    const Entry& entry = entries_.at(index);
    Node* row = Node::create(rowSize());
    Button* button = row->add(textButton(ButtonType::Panel, entry.label, rowSize()), Anchor::BottomLeft, {0, 0});
    // The list must hear the touch too, or it could not be scrolled by its rows.
    button->getListener()->swallows = false;
    onTap(button, entry.action);
    return row;
}

void ButtonListScene::fadeOutElements()
{
    const float width = getContentSize().width;
    runFadeOutAction(subHeader, {width + 2, 0}, kSlideTime);
    runFadeOutAction(fluidLayer, {-width / 2, 0}, kSlideTime);
}

void ButtonListScene::goTo(SceneFactory createScene)
{
    // The listeners go before the slide starts, so that a second tap cannot push another screen.
    cleanUpEventListeners();
    playSound(Sfx::ButtonPositive);
    slideOutAndPush(std::move(createScene));
}
